#pragma once

#include "engine/core/random.h"

namespace Fennowick
{

/// Pairs a timed generator's model with its object in the scene. It is made anew whenever the scene loads, and never
/// saved.
struct TimedGeneratorId
{
    uint64_t High = 0;
    uint64_t Low = 0;

    static TimedGeneratorId New() { return {Engine::Random::Bits(), Engine::Random::Bits()}; }

    bool operator==(const TimedGeneratorId&) const = default;
};

}
