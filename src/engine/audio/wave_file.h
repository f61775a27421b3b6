#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine
{

/// A 16-bit wave file. Opening reads only its header, and throws `IoError` if
/// that is not one.
struct WaveFile
{
    explicit WaveFile(std::filesystem::path file);

    float Seconds() const { return static_cast<float>(Frames) / static_cast<float>(SampleRate); }

    /// The channels come interleaved.
    std::vector<int16_t> ReadSamples() const;
    /// At most `count` frames from `first` on: fewer at the end.
    std::vector<int16_t> ReadSamples(size_t first, size_t count) const;

    int Channels = 0;
    int SampleRate = 0;
    size_t Frames = 0;

private:
    std::filesystem::path path;
    std::streamoff samplesStart = 0;
};

} // namespace Engine
