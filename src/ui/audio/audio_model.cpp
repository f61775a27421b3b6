/*
 * Plays the game's music and sound effects through four shared audio sources. Music is a coroutine
 * that picks a random track, waits for its end and picks again, started and stopped by the
 * player's setting. Effects all end in `SoundEffectsModel::Play`, which checks the switches; two
 * of them must first get a turn from `TakeTurn`.
 */
#include "ui/audio/audio_model.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/resources/content_check.h"
#include "foundation/providers/time_provider.h"
#include "foundation/timers/yielder.h"
#include "ui/settings/game_settings_model_interface.h"

namespace Fennowick
{

REGISTER_TABLE(AudioData, "AudioData");

namespace
{

constexpr const char* UpgradePitchParameter = "UpgradeButtonPitch";
constexpr float MinPitchVariation = 0.9f;
constexpr float MaxPitchVariation = 1.1f;
constexpr float UpgradeClickSpacing = 0.08f; // seconds
constexpr float GuestPaymentSpacing = 1;     // seconds
constexpr float GuestPaymentVolume = 0.08f;

AudioSource& CreateSource(const char* templatePath)
{
    auto& source = Resources::Instantiate<AudioSource>(templatePath);
    source.GetNode().KeepAcrossScenes();
    return source;
}

}

const AudioData& AudioData::Load()
{
    const AudioData* data = Resources::LoadTable<AudioData>("AudioData");
    if (!data)
        throw ContentError("The table AudioData is missing.");
    return *data;
}

const AudioSourceFactory& AudioSourceFactory::Instance()
{
    static AudioSourceFactory sources;
    // The four are made together, so one handle stands for all. The same object is refilled, so
    // models that hold a reference to it see the new sources as well.
    if (!sources.Music)
        sources = {CreateSource("MusicAudioSource"), CreateSource("UpgradeButtonAudioSource"),
                   CreateSource("SoundEffectsAudioSource"), CreateSource("PositionalSoundEffectsAudioSource")};
    return sources;
}

MusicModel::MusicModel(IGameSettingsModel& gameSettings, const AudioData& data, const AudioSourceFactory& sources,
                       ICoroutineRunner& runner)
    : gameSettings(gameSettings), data(data), sources(sources), routine(runner)
{
    subscriptions += gameSettings.OnMusicChange.Subscribe([this](bool active) { active ? PlayMusic() : StopMusic(); });
}

void MusicModel::PlayMusic()
{
    if (gameSettings.IsMusicActive())
        routine.Start(PlayTracks());
}

void MusicModel::StopMusic()
{
    // The routine goes first: left running, it would take the silent source for a finished track
    // and start another.
    routine.Stop();
    if (sources.Music)
        sources.Music->Stop();
}

Routine MusicModel::PlayTracks()
{
    for (;;)
    {
        // Also before the first track: starting the music twice must not lay one over another.
        sources.Music->Stop();
        // The choice does not look at the last track, so the same one may follow itself. With no
        // tracks in the table, `at` throws.
        sources.Music->PlayOneShot(
            data.Musics.at(static_cast<size_t>(Random::Range(0, static_cast<int>(data.Musics.size())))));
        // Waits before the first check, then looks about once a second, so a track of 90.4 seconds
        // is followed by the next at roughly 91.
        do
            co_yield Yielder::WaitOneSecond;
        while (sources.Music->IsPlaying());
    }
}

SoundEffectsModel::SoundEffectsModel(IGameSettingsModel& gameSettings, const AudioData& data,
                                     const AudioSourceFactory& sources, ITimeProvider& timeProvider)
    : gameSettings(gameSettings), data(data), sources(sources), timeProvider(timeProvider)
{
}

bool SoundEffectsModel::PlayGuestSoftCurrency(AudioSource& source)
{
    // One clock serves all guests, whichever source they pass. Payments at 10.0, 10.4 and 11.0
    // seconds give a sound, a refusal and a sound.
    return TakeTurn(lastCurrencySoundTime, GuestPaymentSpacing) &&
           Play(source, data.EarnSoftCurrency, GuestPaymentVolume);
}

bool SoundEffectsModel::PlayUpgradeButtonClick()
{
    // Comes before the pitch is touched, so that a refused click does not bend the one still
    // sounding.
    if (!TakeTurn(lastUpgradeSoundTime, UpgradeClickSpacing))
        return false;
    if (gameSettings.IsSoundActive())
        AudioMixer::SetFloat(UpgradePitchParameter, Random::Range(MinPitchVariation, MaxPitchVariation));
    return Play(*sources.UpgradeButton, data.UpgradeClick);
}

bool SoundEffectsModel::Play(AudioSource& source, const AudioClip& clip, float volume) const
{
    if (isActive && gameSettings.IsSoundActive())
        source.PlayOneShot(clip, volume);
    return true;
}

bool SoundEffectsModel::TakeTurn(float& lastTime, float spacing) const
{
    const float now = timeProvider.Time();
    // A refusal leaves `lastTime` as it was, so a quick run of calls cannot put off the next sound
    // for good. With a spacing of 0.08 and a play at 5.00, a call at 5.05 is refused and one at
    // 5.10 passes.
    if (now - lastTime < spacing)
        return false;
    lastTime = now;
    return true;
}

AudioModel::AudioModel(IGameSettingsModel& gameSettings, const AudioData& data, const AudioSourceFactory& sources,
                       ICoroutineRunner& runner)
    : music(Own<MusicModel>(gameSettings, data, sources, runner)),
      sfx(gameSettings, data, sources, TimeProvider::Instance())
{
}

}
