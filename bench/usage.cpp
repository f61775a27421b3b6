/*
 * Replaces the program's global operator new and delete to count heap allocations, and reads the
 * CPU clocks. The forms of new count first and then take memory from malloc or aligned_alloc; the
 * forms of delete hand it to free, which accepts both. Freeing does not lower the count, so
 * callers measure a stretch of work by subtracting two readings.
 */
#include "usage.h"

#include <sys/resource.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <new>

namespace
{

// Initialised at compile time, so it is ready even for allocations made while other statics are
// being constructed.
std::atomic<std::uint64_t> allocations{0};

double Seconds(const timeval& time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

void* Allocate(std::size_t size)
{
    // Relaxed order is enough, as no other data depends on the count. A request that then fails
    // has been counted too.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may return null for zero bytes, which would look like a failure here, so one byte is
    // asked for.
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    // The size is rounded up to a multiple of the alignment, as aligned_alloc expects: 100 bytes
    // at 64 become 128.
    if (void* memory = std::aligned_alloc(align, (size + align - 1) / align * align))
        return memory;
    throw std::bad_alloc();
}

}

void* operator new(std::size_t size)
{
    return Allocate(size);
}

void* operator new[](std::size_t size)
{
    return Allocate(size);
}

// Does not go through Allocate, whose exception would end the program in a noexcept function;
// failure gives null instead.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new(std::size_t size, std::align_val_t alignment)
{
    return AllocateAligned(size, alignment);
}

void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return AllocateAligned(size, alignment);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}

CpuTime CpuTime::Now()
{
    timespec thread{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &thread);
    rusage process{};
    getrusage(RUSAGE_SELF, &process);
    // The process figure adds user and system time.
    return {static_cast<double>(thread.tv_sec) + static_cast<double>(thread.tv_nsec) / 1e9,
            Seconds(process.ru_utime) + Seconds(process.ru_stime)};
}

std::uint64_t HeapAllocations()
{
    return allocations.load(std::memory_order_relaxed);
}
