#pragma once

#include "score.h"

#include <vector>

namespace SoundTool
{

constexpr int SampleRate = 32000;

using Samples = std::vector<float>;

/// One or two channels of equal length that start and end at silence and reach
/// the score's peak.
std::vector<Samples> Perform(const Score& score);

} // namespace SoundTool
