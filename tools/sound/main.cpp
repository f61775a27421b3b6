// Turns one recipe or score of assets/sounds/ into a 16-bit wave file. The
// build runs it for each of them.

#include "score.h"
#include "synthesizer.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>

namespace
{

using namespace SoundTool;

// Writes the lowest byte first, as wave files store numbers: 0x1234 with size 2 becomes 0x34,
// 0x12. Bytes of the value beyond `size` are dropped.
void Append(std::string& bytes, size_t value, int size)
{
    for (int byte = 0; byte < size; ++byte)
        bytes += static_cast<char>(value >> (8 * byte));
}

// The first channel sets the length of the data, so there must be at least one channel and the
// others must be as long.
void WriteWave(const std::filesystem::path& file, const std::vector<Samples>& channels)
{
    const size_t frameSize = 2 * channels.size();
    const size_t dataSize = frameSize * channels.front().size();
    std::string bytes = "RIFF";
    // 36 bytes lie between this field and the samples: 8 for "WAVEfmt ", 20 for the format block
    // with its size, 8 for "data" and its size.
    Append(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    Append(bytes, 16, 4); // size of the format block
    Append(bytes, 1, 2);  // plain samples
    Append(bytes, channels.size(), 2);
    Append(bytes, SampleRate, 4);
    Append(bytes, SampleRate * frameSize, 4);
    Append(bytes, frameSize, 2);
    Append(bytes, 16, 2); // bits in a sample
    bytes += "data";
    Append(bytes, dataSize, 4);
    for (size_t index = 0; index < channels.front().size(); ++index)
    {
        // Channels are interleaved, left before right. The cast keeps the bits of a negative
        // number: -1 is stored as 0xFFFF.
        for (const Samples& channel : channels)
            Append(bytes, static_cast<uint16_t>(std::lround(channel[index] * 32767)), 2);
    }

    // Made absolute first, because a bare file name has an empty parent path.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushed before the test, so that a full disk is noticed here and not lost in the destructor.
    if (!(stream << bytes).flush())
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace

int main(int count, char** arguments)
{
    if (count != 4)
    {
        std::cerr << "usage: harbourdale-sound INSTRUMENTS.yaml SCORE.yaml OUTPUT.wav\n";
        return 2;
    }
    // Names the input in hand for the error message, so it must move on before the score is read.
    const char* reading = arguments[1];
    try
    {
        const Instruments instruments = ReadInstruments(reading);
        reading = arguments[2];
        WriteWave(arguments[3], Perform(ReadScore(reading, instruments)));
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << reading << ": " << error.what() << '\n';
        return 1;
    }
}
