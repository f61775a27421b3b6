#pragma once

#include "play/state.h"

#include <random>

namespace Play
{

/// The driver's own randomness, apart from the game's. It follows from the script's seed and its clock, so a run can be
/// repeated, and no two launches of one run are alike.
class Dice
{
public:
    explicit Dice(const State& state) : generator(static_cast<uint64_t>(state.ClockMicroseconds) * 31 + state.Seed) {}

    /// From 0 up to but not including `count`.
    size_t Below(size_t count) { return generator() % count; }
    float Between(float from, float to) { return std::uniform_real_distribution(from, to)(generator); }
    bool Chance(float share) { return Between(0, 1) < share; }

    template <class List>
    auto& Among(List& list)
    {
        return list[Below(std::size(list))];
    }

private:
    std::mt19937_64 generator;
};

}
