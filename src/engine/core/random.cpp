/*
 * Draws every number from one Mersenne Twister, seeded at first use, so reseeding it restarts the
 * sequence behind all the draws.
 */
#include "engine/core/random.h"

#include <cmath>
#include <random>

namespace Engine::Random
{
namespace
{

std::mt19937_64& Generator()
{
    static std::mt19937_64 generator(std::random_device{}());
    return generator;
}

}

void Seed(uint64_t seed)
{
    Generator().seed(seed);
}

uint64_t Bits()
{
    return Generator()();
}

float Value()
{
    constexpr uint64_t Steps = (1 << 24) - 1;
    return static_cast<float>(Bits() & Steps) / Steps;
}

int Range(int from, int to)
{
    if (from == to)
        return from;
    // The 64-bit difference cannot overflow; Range(5, 2) takes an offset of 0 to 2.
    const auto offset = static_cast<int64_t>(Bits() % static_cast<uint64_t>(std::abs(int64_t{to} - from)));
    return static_cast<int>(from < to ? from + offset : from - offset);
}

float Range(float from, float to)
{
    return std::lerp(from, to, Value());
}

}
