/*
 * Renders a score into samples: notes are built one by one, mixed into the channels, given
 * reverberation and then mastered. Until the last stage samples may go far beyond 1, because only
 * `Master` knows the loudest one and scales to it. The room must therefore come before it, and
 * after all voices are mixed. The channels grow together throughout, which keeps them equally
 * long.
 */
#include "synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace SoundTool
{
namespace
{

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Tick = 1.0f / SampleRate;
constexpr float RoomTail = 1.5f;           // seconds
constexpr float Inaudible = 0.002f;        // of the peak
constexpr float VibratoRate = 5.4f;        // Hz
constexpr float HighestPartial = 13000.0f; // Hz; anything near half the sample rate would fold back

size_t Count(float seconds)
{
    return static_cast<size_t>(std::lround(seconds * SampleRate));
}

/// Rises from 0 to 1 without a corner at either end.
float Ease(float progress)
{
    progress = std::clamp(progress, 0.0f, 1.0f);
    return progress * progress * (3 - 2 * progress);
}

// Adds up cycles sample by sample, because the pitch moves: frequency times elapsed time would
// make the phase jump with bend and vibrato. A double keeps the fraction exact in long notes.
void AddTone(Samples& note, const Instrument& instrument, int key)
{
    double cycles = 0;
    for (size_t index = 0; index < note.size(); ++index)
    {
        const float time = static_cast<float>(index) * Tick;
        // Starts at the full bend and dies away; about 37% is left after `BendTime`.
        const float bend = instrument.Bend * std::exp(-time / instrument.BendTime);
        const float vibrato = instrument.Vibrato * Ease(time / 0.35f) * std::sin(2 * Pi * VibratoRate * time);
        // Twelve semitones double the frequency: key 81 gives 440 * 2 = 880 Hz.
        const float frequency = 440 * std::exp2((static_cast<float>(key - 69) + bend + vibrato) / 12);
        for (const Partial& partial : instrument.Partials)
        {
            // Also skips a partial that has faded below e^-10, about 0.00005 of its gain.
            if (frequency * partial.Ratio > HighestPartial || partial.Fade * time > 10)
                continue;
            const double phase = cycles * partial.Ratio;
            // Only the fraction of a turn matters to the sine, and taking it before the cast saves
            // the float's precision.
            const auto turn = static_cast<float>(phase - std::floor(phase));
            note[index] += partial.Gain * std::exp(-partial.Fade * time) * std::sin(2 * Pi * turn);
        }
        cycles += frequency * Tick;
    }
}

// A state-variable filter whose band output is added to the note. `low` and `band` carry its state
// from sample to sample, and both updates need the `passed` of the current one.
void AddNoise(Samples& note, const Noise& noise)
{
    std::minstd_rand random(1); // a fixed seed: every build makes the same file
    float low = 0;
    float band = 0;
    for (size_t index = 0; index < note.size(); ++index)
    {
        const float progress = static_cast<float>(index) / static_cast<float>(note.size());
        // The glide is even in pitch, not in Hz: from 500 to 2000 Hz it passes 1000 Hz halfway.
        const float tuning = std::tan(Pi * noise.From * std::pow(noise.To / noise.From, progress) * Tick);
        const float white = static_cast<float>(random() % 2001) / 1000 - 1;
        const float passed = (band + tuning * (white - low)) / (1 + tuning * (tuning + 1 / noise.Resonance));
        band = 2 * passed - band;
        low += 2 * tuning * passed;
        note[index] += noise.Gain * passed;
    }
}

// The release comes on top of the length. Tone and noise are summed first, so that one envelope
// shapes both.
Samples RenderNote(const Instrument& instrument, int key, float length)
{
    Samples note(Count(length + instrument.Release));
    AddTone(note, instrument, key);
    if (instrument.Breath.Gain > 0)
        AddNoise(note, instrument.Breath);
    for (size_t index = 0; index < note.size(); ++index)
    {
        const float time = static_cast<float>(index) * Tick;
        // Stays 1 through the attack, then falls towards 0, which takes the level from 1 to
        // `Sustain`. With a sustain of 0.5, one `Decay` after the attack the level is 0.5 + 0.5 *
        // 0.37, about 0.68.
        const float fall = std::exp(-std::max(0.0f, time - instrument.Attack) / instrument.Decay);
        note[index] *= Ease(time / instrument.Attack) * std::lerp(instrument.Sustain, 1.0f, fall) *
                       (1 - Ease((time - length) / instrument.Release));
    }
    return note;
}

void Mix(std::vector<Samples>& channels, const Voice& voice)
{
    // A piece repeats few distinct notes, so each is rendered once.
    std::map<std::pair<int, long>, Samples> rendered;
    for (const Note& note : voice.Notes)
    {
        // Lengths are compared in hundredths of a second: 0.301 and 0.304 s share the first one's
        // rendering. The instrument is not in the key, so the store must not outlive its voice.
        Samples& samples = rendered[{note.Key, std::lround(note.Length * 100)}];
        if (samples.empty())
            samples = RenderNote(voice.Sound, note.Key, note.Length);
        const size_t start = Count(note.Start);
        for (size_t side = 0; side < channels.size(); ++side)
        {
            // The squares of both sides' gains add up to the same at any pan, so loudness holds as
            // a sound moves: 0.71 each in the middle, 0 and 1 at the far right.
            const float gain = note.Gain * std::sqrt((1 + (side == 0 ? -voice.Pan : voice.Pan)) / 2);
            Samples& channel = channels[side];
            channel.resize(std::max(channel.size(), start + samples.size()));
            for (size_t index = 0; index < samples.size(); ++index)
                channel[start + index] += gain * samples[index];
        }
    }
}

/// Damped echoes side by side, then smeared. `spread` lengthens them so that
/// left and right differ.
void AddRoom(Samples& channel, float share, size_t spread)
{
    channel.resize(channel.size() + Count(RoomTail));
    Samples wet(channel.size());
    // Delays in samples, from about 25 to 34 ms. Their unequal lengths keep the echoes from
    // falling together.
    for (const size_t length : {809, 863, 929, 983, 1031, 1087})
    {
        Samples line(length + spread);
        float damped = 0;
        for (size_t index = 0, at = 0; index < channel.size(); ++index, at = at + 1 == line.size() ? 0 : at + 1)
        {
            wet[index] += line[at];
            // A low-pass in the feedback, so high sounds die first. The factor 0.78 below makes
            // each round quieter than the last.
            damped = 0.6f * line[at] + 0.4f * damped + 1e-12f; // the trace keeps clear of slow denormal numbers
            line[at] = channel[index] + 0.78f * damped;
        }
    }
    // All-pass filters: they spread the echoes in time without favouring any frequency.
    for (const size_t length : {401, 317, 163})
    {
        Samples line(length + spread);
        for (size_t index = 0, at = 0; index < wet.size(); ++index, at = at + 1 == line.size() ? 0 : at + 1)
        {
            const float fed = wet[index] + 0.5f * line[at];
            wet[index] = line[at] - 0.5f * fed;
            line[at] = fed;
        }
    }
    for (size_t index = 0; index < channel.size(); ++index)
        channel[index] += share * wet[index] / 4;
}

/// Scales to the peak, drops the inaudible tail and fades what is left of it.
void Master(std::vector<Samples>& channels, float peak)
{
    float loudest = 0;
    for (const Samples& channel : channels)
    {
        for (const float sample : channel)
            loudest = std::max(loudest, std::abs(sample));
    }
    // Keeps the scaling below from dividing by nearly 0. A score without voices also ends here,
    // before the last sample of an empty channel is read.
    if (loudest < 1e-6f)
        throw std::runtime_error("the score is silent");

    size_t length = channels.front().size();
    // The cut stops at the loudest sample at the latest, so `length` cannot reach 0. A sound on
    // either side keeps both channels.
    const auto quietAtEnd = [&](const Samples& channel) { return std::abs(channel[length - 1]) < Inaudible * loudest; };
    while (std::ranges::all_of(channels, quietAtEnd))
        --length;
    for (Samples& channel : channels)
    {
        channel.resize(length);
        // The fade covers the last 0.01 s and is exactly 0 at the final sample.
        for (size_t index = 0; index < length; ++index)
            channel[index] *= peak / loudest * Ease(static_cast<float>(length - 1 - index) * Tick / 0.01f);
    }
}

} // namespace

std::vector<Samples> Perform(const Score& score)
{
    std::vector<Samples> channels(score.Stereo ? 2 : 1);
    for (const Voice& voice : score.Voices)
        Mix(channels, voice);
    // The left side gets a spread of 0, the right one of 19 samples. A dry score skips the room
    // and its tail.
    for (size_t side = 0; side < channels.size() && score.Room > 0; ++side)
        AddRoom(channels[side], score.Room, side * 19);
    Master(channels, score.Peak);
    return channels;
}

} // namespace SoundTool
