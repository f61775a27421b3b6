#pragma once

#include <cstdint>

/// Seconds of CPU so far: the calling thread's, and the whole process's (every thread, the driver's among them).
struct CpuTime
{
    double Thread = 0;
    double Process = 0;

    static CpuTime Now();
};

/// Heap allocations so far through operator new, on any thread.
std::uint64_t HeapAllocations();
