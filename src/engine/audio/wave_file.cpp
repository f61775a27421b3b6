/*
 * Walks the chunks of a RIFF file until it meets samples it can use, and fetches them later on
 * demand. The constructor keeps the path, the format and the offset of the first sample but not
 * the stream, so each `ReadSamples` opens the file again and seeks from that offset.
 */
#include "engine/audio/wave_file.h"

#include "engine/core/errors.h"

#include <algorithm>
#include <fstream>
#include <string>

namespace Engine
{
namespace
{

std::string ReadTag(std::istream& stream)
{
    std::string tag(4, '\0');
    stream.read(tag.data(), 4);
    return tag;
}

// Lowest byte first: the bytes 44 AC give 0xAC44, which is 44100.
uint32_t ReadInteger(std::istream& stream, int size)
{
    uint32_t value = 0;
    for (int byte = 0; byte < size; ++byte)
        value |= static_cast<uint32_t>(stream.get() & 0xFF) << (8 * byte);
    return value;
}

} // namespace

WaveFile::WaveFile(std::filesystem::path file) : path(std::move(file))
{
    std::ifstream stream(path, std::ios::binary);
    const bool isRiff = ReadTag(stream) == "RIFF";
    stream.ignore(4);
    const bool isWave = isRiff && ReadTag(stream) == "WAVE";
    uint32_t bits = 0;
    // `bits` starts at 0, so a "data" chunk counts only once a "fmt " chunk has come before it.
    // Without a match the stream runs out and the throw below is reached.
    while (isWave && stream)
    {
        const std::string tag = ReadTag(stream);
        const uint32_t size = ReadInteger(stream, 4);
        const std::streamoff start = stream.tellg();
        if (tag == "fmt ")
        {
            stream.ignore(2);
            Channels = static_cast<int>(ReadInteger(stream, 2));
            SampleRate = static_cast<int>(ReadInteger(stream, 4));
            stream.ignore(6);
            bits = ReadInteger(stream, 2);
        }
        else if (tag == "data" && stream && bits == 16 && (Channels == 1 || Channels == 2) && SampleRate > 0)
        {
            samplesStart = start;
            // The size in the header may exceed what the file holds, so the smaller one counts:
            // 400 bytes of stereo make 100 frames.
            const size_t present = std::filesystem::file_size(path) - static_cast<size_t>(start);
            Frames = std::min<size_t>(size, present) / (sizeof(int16_t) * static_cast<size_t>(Channels));
            return;
        }
        stream.seekg(start + size);
    }
    throw IoError(path.string() + " is not a 16-bit mono or stereo wave file");
}

std::vector<int16_t> WaveFile::ReadSamples() const
{
    return ReadSamples(0, Frames);
}

std::vector<int16_t> WaveFile::ReadSamples(size_t first, size_t count) const
{
    // Testing `first` before subtracting keeps the unsigned difference from wrapping. Of 100
    // frames, asking for 20 from 90 gives 10.
    const size_t frames = first < Frames ? std::min(count, Frames - first) : 0;
    std::vector<int16_t> samples(frames * static_cast<size_t>(Channels));
    std::ifstream stream(path, std::ios::binary);
    stream.seekg(samplesStart + static_cast<std::streamoff>(first * sizeof(int16_t) * static_cast<size_t>(Channels)));
    if (!stream.read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * 2))
        throw IoError("cannot read " + path.string());
    return samples;
}

} // namespace Engine
