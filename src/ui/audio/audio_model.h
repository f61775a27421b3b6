/*
 * Declares the clip table, the shared audio sources, and the session's music and effects models
 * that play the one through the other. `AudioModel` bundles both models and hands them out by
 * interface. The models hold settings, clips and sources by reference, so these must outlive them.
 */
#pragma once

#include "engine/audio/audio_clip.h"
#include "foundation/timers/unique_coroutine.h"
#include "ui/audio/sound_effects_model.h"

#include <vector>

namespace Velmora
{
class ITimeProvider;
}

namespace Fennowick
{

class IGameSettingsModel;

/// The game's clips: the table "AudioData".
struct AudioData
{
    // Needs at least one track before music is played.
    std::vector<AudioClip> Musics;
    AudioClip UpgradeClick, LevelBonus, StadiumBuilt, EarnSoftCurrency, Woosh, ShortButtonClick, Bus, Popup, EntityUI,
        CurrencyParticle;

    // Throws `ContentError` when the table is missing, so callers need not check for it.
    static const AudioData& Load();

    // The keys are the names used in the table's data. Renaming a member is free, but a changed
    // key must be changed in the data too.
    static void Describe(auto& fields, auto& self)
    {
        fields("musics", self.Musics)("upgradeClick", self.UpgradeClick)("levelBonus", self.LevelBonus);
        fields("stadiumBuilt", self.StadiumBuilt)("earnSoftCurrency", self.EarnSoftCurrency)("woosh", self.Woosh);
        fields("shortButtonClick", self.ShortButtonClick)("bus", self.Bus)("popup", self.Popup);
        fields("entityUI", self.EntityUI)("currencyParticle", self.CurrencyParticle);
    }
};

/// The four shared sources. They outlive scenes and reloads, so that no sound is cut short by one.
struct AudioSourceFactory
{
    // Handles, so they can be tested for a source that is gone.
    Handle<AudioSource> Music, UpgradeButton, SoundEffects, PositionalSoundEffects;

    // Creates the sources on first use, and again if they have been destroyed. Keep the reference
    // rather than a copy, which would miss the new ones.
    static const AudioSourceFactory& Instance();
};

class IMusicModel : public Disposable
{
public:
    /// Does nothing while the music is switched off.
    virtual void PlayMusic() = 0;
    // Ends the whole sequence, not just the current track; `PlayMusic` then begins with a newly
    // drawn one.
    virtual void StopMusic() = 0;
};

/// Plays random tracks one after another, and follows the player's music switch.
class MusicModel final : public IMusicModel
{
public:
    MusicModel(IGameSettingsModel& gameSettings, const AudioData& data, const AudioSourceFactory& sources,
               ICoroutineRunner& runner);

    void PlayMusic() override;
    void StopMusic() override;

private:
    // The source outlives this model, so without the stop its track would play on after the
    // session.
    void WhenDisposed() override { StopMusic(); }
    // Never finishes by itself; it runs until the routine is stopped.
    Routine PlayTracks();

    IGameSettingsModel& gameSettings;
    const AudioData& data;
    const AudioSourceFactory& sources;
    UniqueCoroutine routine;
};

class SoundEffectsModel final : public Object, public ISoundEffectsModel
{
public:
    SoundEffectsModel(IGameSettingsModel& gameSettings, const AudioData& data, const AudioSourceFactory& sources,
                      ITimeProvider& timeProvider);

    // Separate from the player's setting, which it leaves unchanged: an effect is heard only when
    // both allow it.
    void SetActive(bool active) override { isActive = active; }

    bool PlayWoosh() override { return Play(*sources.SoundEffects, data.Woosh); }
    bool PlayStadiumBuilt() override { return Play(*sources.SoundEffects, data.StadiumBuilt); }
    bool PlayShortButtonClick() override { return Play(*sources.SoundEffects, data.ShortButtonClick); }
    bool PlayButtonClick() override { return PlayButtonClick(*sources.SoundEffects); }
    // Shares its clip with the upgrade button, but has neither the varied pitch nor the minimum
    // spacing.
    bool PlayButtonClick(AudioSource& source) override { return Play(source, data.UpgradeClick); }
    bool PlayLevelBonus() override { return Play(*sources.SoundEffects, data.LevelBonus); }
    bool PlayEarnSoftCurrency() override { return PlayEarnSoftCurrency(*sources.SoundEffects); }
    bool PlayEarnSoftCurrency(AudioSource& source) override { return Play(source, data.EarnSoftCurrency); }
    bool PlayCurrencyParticle() override { return Play(*sources.SoundEffects, data.CurrencyParticle); }
    bool PlayEntityUI() override { return Play(*sources.SoundEffects, data.EntityUI); }
    bool PlayBus(AudioSource& source) override { return Play(source, data.Bus); }
    bool PlayPopup() override { return Play(*sources.SoundEffects, data.Popup); }
    bool PlayGuestSoftCurrency(AudioSource& source) override;
    bool PlayUpgradeButtonClick() override;

private:
    // The result does not tell whether anything was heard, as it is true when muted too.
    bool Play(AudioSource& source, const AudioClip& clip, float volume = 1) const;
    /// False while less than `spacing` seconds have passed since `lastTime`; otherwise notes the time there.
    bool TakeTurn(float& lastTime, float spacing) const;

    IGameSettingsModel& gameSettings;
    const AudioData& data;
    const AudioSourceFactory& sources;
    ITimeProvider& timeProvider;
    bool isActive = true;
    // Each limited effect has its own clock, so a guest's payment does not hold up an upgrade
    // click.
    float lastUpgradeSoundTime = 0;
    float lastCurrencySoundTime = 0;
};

class IAudioModel : public Disposable
{
public:
    virtual IMusicModel& Music() = 0;
    virtual ISoundEffectsModel& SFX() = 0;
};

/// One session's music and effects.
class AudioModel final : public IAudioModel
{
public:
    AudioModel(IGameSettingsModel& gameSettings, const AudioData& data, const AudioSourceFactory& sources,
               ICoroutineRunner& runner);

    IMusicModel& Music() override { return music; }
    ISoundEffectsModel& SFX() override { return sfx; }

private:
    // Known by its interface only, whereas the effects are a plain member that lives and dies with
    // this object.
    IMusicModel& music;
    SoundEffectsModel sfx;
};

}
