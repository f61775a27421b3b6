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
    for (size_t frame = 0; frame < wave.Frames; ++frame)
        sum += std::polar(1.0, 2 * std::numbers::pi * hertz * double(frame) / wave.SampleRate) *
               double(samples[frame * 2 + channel]);
    return std::abs(sum);
}

}

TEST_F(Audio, AClipIsHeardAtItsPitchAndFromItsSide)
{
    // The sound library reads its settings once in a process, so this is the only test that may open a device.
    const auto folder = std::filesystem::temp_directory_path() / ("harbourdale-audio-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "openal.conf")
        << "[general]\nchannels=stereo\nsample-type=int16\n[wave]\nfile=" << (folder / "heard.wav").string() << '\n';
    setenv("ALSOFT_CONF", (folder / "openal.conf").c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    {
        const AudioOutput output;
        ASSERT_TRUE(AudioOutput::Current());
        // The listener has turned round, so what lies towards +x is at its left.
        Node::Create("Ear").AddComponent<AudioListener>().GetNode().SetRotation(FromEuler({0, 180, 0}));
        auto& source = Node::Create("Coin").AddComponent<AudioSource>();
        source.GetNode().SetPosition({10, 0, 0});
        source.Positional = true;
        source.PitchParameter = "TestPitch";
        AudioMixer::SetFloat("TestPitch", 0.75f);

        source.PlayOneShot(AudioClip(Chink));
        for (int waited = 0; waited < 1000 && source.IsPlaying(); ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    const WaveFile heard(folder / "heard.wav");
    const std::vector<int16_t> samples = heard.ReadSamples();
    std::filesystem::remove_all(folder);
    const double left = Strength(heard, samples, 0, 1320);
    EXPECT_GT(left, 20 * Strength(heard, samples, 0, 1760));
    EXPECT_GT(left, 2 * Strength(heard, samples, 1, 1320));
}

TEST_F(Audio, WithoutADeviceASourceStillKeepsTime)
{
    auto& source = Node::Create("Bus").AddComponent<AudioSource>();
    const AudioClip clip("effects/bus");
    source.PlayOneShot(clip);
    StepSeconds(clip.Length() - 0.1);
    EXPECT_TRUE(source.IsPlaying());
    StepSeconds(0.2);
    EXPECT_FALSE(source.IsPlaying());

    source.PlayOneShot(clip);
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
        EXPECT_THAT(std::max(-lowest, +highest), testing::AllOf(testing::Gt(3000), testing::Lt(30000)));
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 20);
        EXPECT_EQ(clip.Length() > 60, name.starts_with("music/"));
    }
}
