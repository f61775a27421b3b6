/*
 * Tests sound output by listening to it: the sound library is set to write what it plays to a
 * file, which is then measured for pitch, side, length, gaps and clicks. Tests that use this way
 * set up the folder first, since the library needs its settings before a device opens, and close
 * the output before reading the file. The others need no device: one shows that a source without
 * output still keeps time in frames, another checks the samples of all sound files.
 */
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/wave_file.h"
#include "engine/resources/resources.h"
#include "support/engine_test.h"

#include <complex>
#include <fstream>
#include <numbers>
#include <thread>

#include <unistd.h>

using namespace Engine;

namespace
{

using Audio = EngineTest;

/// A6, 1760 Hz.
constexpr const char* Chink = "effects/currency_particle";

/// How much of one frequency a channel holds.
double Strength(const WaveFile& wave, const std::vector<int16_t>& samples, size_t channel, double hertz)
{
    std::complex<double> sum;
    // Multiplies the samples by a unit arrow turning at the wanted frequency. A tone of that
    // frequency adds up in one direction, while others largely cancel out. The sum grows with the
    // length of the recording, so only ratios between two results mean something. The index
    // expects interleaved stereo.
    for (size_t frame = 0; frame < wave.Frames; ++frame)
        sum += std::polar(1.0, 2 * std::numbers::pi * hertz * double(frame) / wave.SampleRate) *
               double(samples[frame * 2 + channel]);
    return std::abs(sum);
}

/// A folder for a device that writes what it plays to heard.wav. The sound library reads its settings once in a
/// process, so every test that opens a device uses the same ones.
std::filesystem::path ListeningFolder()
{
    // The process id keeps test processes that run at the same time out of each other's files.
    const auto folder = std::filesystem::temp_directory_path() / ("harbourdale-audio-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // The stream is a temporary, closed at the end of this statement, so the settings are complete
    // on disk before a device can read them.
    std::ofstream(folder / "openal.conf")
        << "[general]\nchannels=stereo\nsample-type=int16\n[wave]\nfile=" << (folder / "heard.wav").string() << '\n';
    setenv("ALSOFT_CONF", (folder / "openal.conf").c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    return folder;
}

/// A steady stereo tone, faded in and out over a hundredth of a second so that its own ends do not click.
std::filesystem::path WriteTone(const std::filesystem::path& file, double seconds, double hertz, int rate)
{
    const auto frames = static_cast<uint32_t>(seconds * rate);
    std::ofstream stream(file, std::ios::binary);
    // WAVE files store numbers with the lowest byte first; writing byte by byte gives that order
    // on any machine.
    const auto put = [&](uint32_t value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte)
            stream.put(static_cast<char>(value >> (8 * byte)));
    };
    stream << "RIFF";
    // The size counts what follows this field: 4 bytes of "WAVE", 24 of the format block and 8 of
    // the data header make 36. A frame is two channels of two bytes, so 4.
    put(36 + frames * 4, 4);
    stream << "WAVEfmt ";
    // In order: the size of the block, plain PCM, two channels, frames a second, bytes a second,
    // bytes a frame and bits a sample.
    put(16, 4), put(1, 2), put(2, 2), put(rate, 4), put(rate * 4, 4), put(4, 2), put(16, 2);
    stream << "data";
    put(frames * 4, 4);
    const double fade = rate / 100.0;
    for (uint32_t frame = 0; frame < frames; ++frame)
    {
        // At 44100 Hz the fade takes 441 frames. The first and the last frame both come out as
        // exactly 0.
        const double envelope = std::min({1.0, frame / fade, (frames - 1 - frame) / fade});
        const auto sample =
            static_cast<int16_t>(10000 * envelope * std::sin(2 * std::numbers::pi * hertz * frame / rate));
        put(static_cast<uint16_t>(sample), 2), put(static_cast<uint16_t>(sample), 2);
    }
    return file;
}

}

TEST_F(Audio, AClipIsHeardAtItsPitchAndFromItsSide)
{
    const auto folder = ListeningFolder();
    {
        // The inner block ends the output before the recording is read, so the device is closed by
        // then.
        const AudioOutput output;
        ASSERT_TRUE(AudioOutput::Current());
        // The listener has turned round, so what lies towards +x is at its left.
        Node::Create("Ear").AddComponent<AudioListener>().GetNode().SetRotation(FromEuler({0, 180, 0}));
        auto& source = Node::Create("Coin").AddComponent<AudioSource>();
        source.GetNode().SetPosition({10, 0, 0});
        source.Positional = true;
        source.PitchParameter = "TestPitch";
        // A pitch of 0.75 turns the clip's 1760 Hz into 1320 Hz, the frequency looked for below.
        AudioMixer::SetFloat("TestPitch", 0.75f);

        source.PlayOneShot(AudioClip(Chink));
        // The device plays in real time, so this waits on the real clock, and for no more than
        // about ten seconds.
        for (int waited = 0; waited < 1000 && source.IsPlaying(); ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    const WaveFile heard(folder / "heard.wav");
    const std::vector<int16_t> samples = heard.ReadSamples();
    std::filesystem::remove_all(folder);
    const double left = Strength(heard, samples, 0, 1320);
    // The first check is about pitch, on one channel; the next is about side, at one frequency.
    EXPECT_GT(left, 20 * Strength(heard, samples, 0, 1760));
    EXPECT_GT(left, 2 * Strength(heard, samples, 1, 1320));
}

// The device is made without sends to effects: each voice still sounds, a clip loaded whole or streamed, mono or
// stereo, and a clip beyond them is dropped.
TEST_F(Audio, EveryVoiceCanSoundAtOnce)
{
    const auto folder = ListeningFolder();
    const auto tune = std::make_shared<const WaveFile>(WriteTone(folder / "tune.wav", 1, 440, 44100));
    const AudioClip chink(Chink);
    {
        AudioOutput output;
        ASSERT_TRUE(AudioOutput::Current());
        std::vector<AudioOutput::VoiceId> voices;
        // Alternates the two kinds of clip so that both are in use at once, at a low volume
        // because all voices are mixed together.
        for (std::size_t i = 0; i < AudioOutput::VoiceCount; ++i)
            voices.push_back(output.Start(i % 2 ? tune : chink.Wave(), {.Volume = 0.02f}));
        for (std::size_t i = 0; i < voices.size(); ++i)
            EXPECT_TRUE(output.IsSounding(voices[i])) << i;
        // With each voice taken, Start returns 0, the id that stands for no voice.
        EXPECT_EQ(output.Start(tune, {}), 0u);
    }
    std::filesystem::remove_all(folder);
}

TEST_F(Audio, WithoutADeviceASourceStillKeepsTime)
{
    auto& source = Node::Create("Bus").AddComponent<AudioSource>();
    const AudioClip clip("effects/bus");
    source.PlayOneShot(clip);
    // Stops a tenth of a second before the end; the next step goes a tenth beyond it. No output
    // exists here, so only stepped frames move the source on.
    StepSeconds(clip.Length() - 0.1);
    EXPECT_TRUE(source.IsPlaying());
    StepSeconds(0.2);
    EXPECT_FALSE(source.IsPlaying());

    source.PlayOneShot(clip);
    // Switching off the node ends the sound at once.
    source.GetNode().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THROW(AudioClip("effects/no_such_sound"), ContentError);
}

TEST_F(Audio, NoSoundClipsOrClicksAndEveryTuneLastsAMinute)
{
    const std::vector<std::string> names = Resources::List("sounds", ".wav");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names)
    {
        SCOPED_TRACE(name);
        const AudioClip clip(name);
        const std::vector<int16_t> samples = clip.Wave()->ReadSamples();
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The signs turn both values into int: std::max needs one type, and negating -32768 would
        // not fit in 16 bits. The upper limit keeps peaks clear of 32767, the lower one rules out
        // sounds that are nearly silent.
        EXPECT_THAT(std::max(-lowest, +highest), testing::AllOf(testing::Gt(3000), testing::Lt(30000)));
        // A sound that starts or stops far from zero makes the speaker jump, which is heard as a
        // click.
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 20);
        // Works both ways: music must last longer than a minute, and any other sound must not.
        EXPECT_EQ(clip.Length() > 60, name.starts_with("music/"));
    }
}

TEST_F(Audio, ALongClipIsHeardWholeAndWithoutAGapWhileItStreams)
{
    const auto folder = ListeningFolder();
    constexpr double Seconds = 2.5;
    constexpr double Hertz = 660;
    const auto tune = std::make_shared<const WaveFile>(WriteTone(folder / "tune.wav", Seconds, Hertz, 44100));
    {
        AudioOutput output;
        ASSERT_TRUE(AudioOutput::Current());
        const AudioOutput::VoiceId voice = output.Start(tune, {});
        const auto start = std::chrono::steady_clock::now();
        while (output.IsSounding(voice) && std::chrono::steady_clock::now() - start < std::chrono::seconds(10))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The voice has to report that it sounds for at least 2.2 of the 2.5 seconds; one that ran
        // out after its first buffers would end sooner.
        EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::duration<double>(Seconds - 0.3));
    }

    const WaveFile heard(folder / "heard.wav");
    const std::vector<int16_t> samples = heard.ReadSamples();
    std::filesystem::remove_all(folder);
    // The checks below step through the samples in pairs.
    ASSERT_EQ(heard.Channels, 2);
    // Where the tune sounds, and that it never falls silent nor jumps between its ends.
    const auto loud = [&](size_t frame) { return std::abs(samples[frame * 2]) > 500; };
    size_t first = 0;
    while (first < heard.Frames && !loud(first))
        ++first;
    size_t last = heard.Frames - 1;
    while (last > first && !loud(last))
        --last;
    // If nothing was loud, first has passed last and the unsigned difference becomes huge, so a
    // silent recording fails here as well.
    EXPECT_NEAR(double(last - first) / heard.SampleRate, Seconds, 0.05);
    // A sine changes fastest at zero, by amplitude * 2 pi * frequency / rate per frame. At 44100
    // Hz that is about 940; with a fifth on top and 50 for rounding the limit is 1178.
    const auto steepest = static_cast<int>(10000 * 2 * std::numbers::pi * Hertz / heard.SampleRate * 1.2) + 50;
    constexpr size_t Window = 100; // shorter than a period of silence would be, longer than a half wave
    // Stopping short of last keeps the neighbour read below, at most frame + Window, inside the
    // tone, so the silence after it is not taken for a gap.
    for (size_t frame = first; frame + Window < last; frame += Window)
    {
        int highest = 0;
        for (size_t at = frame; at < frame + Window; ++at)
        {
            highest = std::max(highest, std::abs(int(samples[at * 2])));
            ASSERT_LE(std::abs(samples[at * 2 + 2] - samples[at * 2]), steepest) << "a click at frame " << at;
        }
        ASSERT_GT(highest, 500) << "a gap at frame " << frame;
    }
}
