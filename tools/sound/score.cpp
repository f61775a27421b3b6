/*
 * Turns the YAML of instruments and scores into the plain structures that the synthesizer plays.
 * Instruments are read first, because a score looks its voices up in them and copies what it
 * finds. Each voice gets a Performer of its own, which expands phrases and repeats recursively
 * while a single step position runs on through all of them. Notes get their start at once, but
 * their length only as the following steps pass. Mistakes found here go through `Fail`, which puts
 * the line in front of the message.
 */
#include "score.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include <yaml-cpp/yaml.h>

namespace SoundTool
{
namespace
{

// yaml-cpp counts lines from 0 and editors from 1, hence the addition.
[[noreturn]] void Fail(const YAML::Node& where, const std::string& what)
{
    throw std::runtime_error("line " + std::to_string(where.Mark().line + 1) + ": " + what);
}

// Without this check a misspelt field would go unnoticed, since `Read` would quietly use its
// fallback.
void AllowOnly(const YAML::Node& map, std::initializer_list<std::string_view> fields)
{
    for (const auto& entry : map)
    {
        if (std::ranges::find(fields, entry.first.Scalar()) == fields.end())
            Fail(entry.first, "unknown field '" + entry.first.Scalar() + "'");
    }
}

// The fallback also picks the type: 0.1f reads a float, 8 an int. Only an absent field falls back;
// one that cannot be converted throws.
template <typename T>
T Read(const YAML::Node& map, const char* field, T fallback)
{
    return map[field] ? map[field].as<T>() : fallback;
}

// Reading by words skips runs of blanks and line breaks, so the result holds no empty words.
std::vector<std::string> Split(std::string text, char separator)
{
    std::ranges::replace(text, separator, ' ');
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

/// "C4", "F#5", "Bb2"; "x" strikes an instrument whose pitch does not matter.
int KeyOf(const std::string& name, const YAML::Node& where)
{
    if (name == "x")
        return Note{}.Key;
    // The position in this string is the semitone above C: C is 0, E 4, F 5, B 11. The blanks
    // stand for the black keys.
    const size_t semitone = std::string_view("C D EF G A B").find(name.front());
    // Whatever stands between the letter and the last character, which is taken as the octave:
    // "F#5" gives "#", "A4" nothing.
    const std::string accidental = name.size() > 2 ? name.substr(1, name.size() - 2) : "";
    const int octave = name.back() - '0';
    const bool knownAccidental = accidental.empty() || accidental == "#" || accidental == "b";
    if (semitone == std::string_view::npos || !knownAccidental || octave < 0 || octave > 9)
        Fail(where, "'" + name + "' is neither a note nor a phrase");
    // A4 gives 12 * 5 + 9 = 69, and Bb2 gives 12 * 3 + 11 - 1 = 46.
    return 12 * (octave + 1) + static_cast<int>(semitone) + (accidental == "#") - (accidental == "b");
}

/// Walks through a voice's text step by step and writes down the notes.
class Performer
{
public:
    // A voice's own step wins over the score's. Without phrases an empty map stands in, so that
    // looking a word up simply finds nothing.
    Performer(const YAML::Node& score, const YAML::Node& voice)
        : phrases(score["phrases"] ? score["phrases"] : YAML::Node(YAML::NodeType::Map)),
          step(Read(voice, "step", Read(score, "step", 0.1f))), swing(Read(score, "swing", 0.0f)),
          delay(Read(voice, "delay", 0.0f)), strum(Read(voice, "strum", 0.0f)), gain(Read(voice, "gain", 1.0f)),
          transpose(Read(voice, "transpose", 0)), stepsPerBar(Read(score, "bar", 8))
    {
    }

    void Play(const YAML::Node& text, int depth = 0)
    {
        // A phrase that leads back to itself would otherwise recurse without end. Eight levels of
        // phrases below the voice's text are allowed.
        if (depth > 8)
            Fail(text, "a phrase contains itself");
        for (const std::string& word : Split(text.as<std::string>(), ' '))
        {
            // "C4*3" plays a note three times, and the same works for a phrase, a rest or a hold.
            // Without a star, `substr` gets `npos` and keeps the whole word.
            const size_t star = word.find('*');
            const int times = star == std::string::npos ? 1 : std::stoi(word.substr(star + 1));
            for (int time = 0; time < times; ++time)
                PlayWord(word.substr(0, star), text, depth);
        }
    }

    std::vector<Note> Notes;

private:
    void PlayWord(std::string word, const YAML::Node& where, int depth)
    {
        // A bar line takes no time; it only checks the count so far. With 8 steps to a bar, a line
        // at step 15 reports bar 15 / 8 + 1 = 2.
        if (word == "|")
        {
            if (position % stepsPerBar != 0)
                Fail(where, "bar " + std::to_string(position / stepsPerBar + 1) + " has the wrong length");
            return;
        }
        // Phrases are looked up before notes, so a phrase named like a note hides that note.
        if (phrases[word])
            return Play(phrases[word], depth + 1);

        // A note or a rest lets go of what was held. After a rest `firstHeld` equals the number of
        // notes, so the loop below lengthens nothing; "-" leaves it alone and the last notes go on
        // sounding.
        if (word != "-")
            firstHeld = Notes.size();
        if (word != "-" && word != ".")
        {
            // The mark stands at the end of the word and counts for the whole chord: "C4+E4'"
            // plays both notes at half gain.
            const bool soft = word.ends_with('\'');
            if (soft)
                word.pop_back();
            float start = TimeOf(position);
            for (const std::string& name : Split(word, '+'))
            {
                Notes.push_back({start, 0, KeyOf(name, where) + transpose, soft ? gain / 2 : gain});
                start += strum;
            }
        }
        // Moves on first, so that the held notes reach to the end of this step. With steps of 0.1
        // s, "C4 - -" grows from 0.1 to 0.2 to 0.3 s. A strummed note may start after that end;
        // its length then stays 0 instead of going negative.
        ++position;
        for (size_t held = firstHeld; held < Notes.size(); ++held)
            Notes[held].Length = std::max(0.0f, TimeOf(position) - Notes[held].Start);
    }

    // Swing delays every odd step by a share of a step: with step 0.1 and swing 0.3, step 1 falls
    // at 0.13 s and step 2 still at 0.2 s.
    float TimeOf(int at) const { return delay + step * (static_cast<float>(at) + (at % 2 == 1 ? swing : 0)); }

    const YAML::Node phrases;
    const float step, swing, delay, strum, gain;
    const int transpose, stepsPerBar;
    int position = 0;
    size_t firstHeld = 0;
};

Instrument ReadInstrument(const YAML::Node& node)
{
    AllowOnly(node, {"partials", "noise", "attack", "decay", "sustain", "release", "bend", "bendTime", "vibrato"});
    Instrument instrument;
    for (const YAML::Node& partial : node["partials"])
        instrument.Partials.push_back({partial[0].as<float>(), partial[1].as<float>(), partial[2].as<float>(0)});
    if (const YAML::Node noise = node["noise"])
    {
        AllowOnly(noise, {"gain", "from", "to", "resonance"});
        // The one noise field that must be given. Without "to" the centre stays where it starts.
        const auto from = noise["from"].as<float>();
        instrument.Breath = {Read(noise, "gain", 1.0f), from, Read(noise, "to", from), Read(noise, "resonance", 1.0f)};
    }
    // The defaults of the struct serve as fallbacks, so they are kept in one place.
    instrument.Attack = Read(node, "attack", instrument.Attack);
    instrument.Decay = Read(node, "decay", instrument.Decay);
    instrument.Sustain = Read(node, "sustain", instrument.Sustain);
    instrument.Release = Read(node, "release", instrument.Release);
    instrument.Bend = Read(node, "bend", instrument.Bend);
    instrument.BendTime = Read(node, "bendTime", instrument.BendTime);
    instrument.Vibrato = Read(node, "vibrato", instrument.Vibrato);
    // The synthesizer divides by each of these four.
    if (std::min({instrument.Attack, instrument.Decay, instrument.Release, instrument.BendTime}) <= 0)
        Fail(node, "attack, decay, release and bendTime must be above 0, or the "
                   "note would click");
    return instrument;
}

} // namespace

Instruments ReadInstruments(const std::filesystem::path& file)
{
    Instruments instruments;
    for (const auto& entry : YAML::LoadFile(file))
        instruments[entry.first.Scalar()] = ReadInstrument(entry.second);
    return instruments;
}

Score ReadScore(const std::filesystem::path& file, const Instruments& instruments)
{
    const YAML::Node root = YAML::LoadFile(file);
    AllowOnly(root, {"step", "swing", "bar", "stereo", "room", "peak", "phrases", "voices"});
    Score score;
    score.Stereo = Read(root, "stereo", score.Stereo);
    score.Room = Read(root, "room", score.Room);
    score.Peak = Read(root, "peak", score.Peak);
    // The default passes this test, so the field exists whenever it fails. Staying below 1 also
    // keeps the finished samples within 16 bits.
    if (score.Peak <= 0 || score.Peak >= 1)
        Fail(root["peak"], "the peak must lie between 0 and 1");

    for (const YAML::Node& voice : root["voices"])
    {
        AllowOnly(voice, {"instrument", "play", "gain", "pan", "transpose", "step", "delay", "strum"});
        const auto instrument = instruments.find(voice["instrument"].as<std::string>());
        if (instrument == instruments.end())
            Fail(voice, "unknown instrument '" + voice["instrument"].Scalar() + "'");
        // A fresh performer for each voice, so that all voices begin at step 0.
        Performer performer(root, voice);
        performer.Play(voice["play"]);
        score.Voices.push_back({instrument->second, std::move(performer.Notes), Read(voice, "pan", 0.0f)});
    }
    return score;
}

} // namespace SoundTool
