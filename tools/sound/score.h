#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace SoundTool
{

/// One sine of an instrument's tone.
struct Partial
{
    float Ratio = 1; ///< of the note's frequency
    float Gain = 1;
    float Fade = 0; ///< extra dying away, per second; struck things lose their
                    ///< high partials first
};

/// Band-passed noise whose centre glides over the length of the note: breath,
/// shakers, wind.
struct Noise
{
    float Gain = 0;
    float From = 1000; ///< Hz
    float To = 1000;   ///< Hz
    float Resonance = 1;
};

/// How one note sounds. Times are in seconds.
struct Instrument
{
    std::vector<Partial> Partials;
    Noise Breath;
    float Attack = 0.003f;
    float Decay = 0.3f; ///< time constant of the fall from the peak to `Sustain`
    float Sustain = 0;
    float Release = 0.08f;
    float Bend = 0; ///< semitones away from the note at which it starts
    float BendTime = 0.03f;
    float Vibrato = 0; ///< semitones
};

struct Note
{
    float Start = 0;  ///< seconds
    float Length = 0; ///< seconds until the release
    int Key = 69;     ///< semitones; 69 is A4, 440 Hz
    float Gain = 1;
};

/// Everything that one instrument plays in a score.
struct Voice
{
    Instrument Sound;
    std::vector<Note> Notes;
    float Pan = 0; ///< -1 left, 1 right
};

/// An effect or a piece of music, with its phrases already laid out as timed
/// notes.
struct Score
{
    std::vector<Voice> Voices;
    bool Stereo = false; ///< only mono sounds can be placed in the city
    float Room = 0;      ///< share of reverberation
    float Peak = 0.6f;   ///< the loudest sample after mixing; full scale is 1
};

using Instruments = std::map<std::string, Instrument>;

/// Both throw `std::runtime_error` naming the line of a mistake.
Instruments ReadInstruments(const std::filesystem::path& file);
Score ReadScore(const std::filesystem::path& file, const Instruments& instruments);

} // namespace SoundTool
