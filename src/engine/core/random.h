#pragma once

#include <cstdint>

/// The one random sequence of the process. Main thread only.
namespace Engine::Random
{

/// Starts a repeatable sequence; without a seed every run differs.
void Seed(uint64_t seed);

uint64_t Bits();

/// In [0, 1].
float Value();

/// From `from` up to but not including `to`; `from` when the two are equal.
int Range(int from, int to);

/// Both ends included.
float Range(float from, float to);

}
