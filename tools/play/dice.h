#pragma once

#include "play/state.h"

#include <random>

namespace Play
{

/// The driver's own randomness, apart from the game's. It follows from the script's seed and from how many dice the
/// run has thrown before, not from the clock: a launch takes as many frames as its loading does, so a run by the clock
/// would draw other numbers from there on. So a run is repeated by its seed, and no two throws of one run are alike.
class Dice
{
public:
    explicit Dice(State& state)
    {
        std::seed_seq seeds{static_cast<uint64_t>(state.Seed), state.Throws++};
        generator.seed(seeds);
    }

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
