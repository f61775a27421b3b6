/*
 * Checks the game's sounds by what reaches the audio sources: a listener notes the name, volume
 * and pitch of the clips played, and stepped time stands for waiting. The sound effects' return
 * values tell whether a request was accepted, which is not the same as being heard.
 */
#include "app/save/persistence.h"
#include "app/save/sports_save_migration.h"
#include "engine/audio/audio_source.h"
#include "foundation/timers/coroutine_runner.h"
#include "support/engine_test.h"
#include "support/test_phone.h"
#include "ui/audio/audio_model.h"
#include "ui/settings/game_settings_model.h"

using namespace Fennowick;

namespace
{

class GameAudio : public EngineTest
{
protected:
    struct Heard
    {
        std::string Name;
        float Volume;
        float Pitch;
    };

    // Runs once the members exist, so the first session is 1.5 seconds old when a test begins.
    GameAudio() { StepSeconds(1.5); }

    Owned<AudioModel> NewSession()
    {
        return MakeOwned<AudioModel>(settings, AudioData::Load(), sources, CoroutineRunner::Instance());
    }

    // The order matters: persistence needs the phone's folders, the settings need persistence, and
    // the session needs the settings.
    Testing::TestPhone phone;
    Owned<IPersistence> persistence = Fennowick::Persistence::Builder()
                                          .WithoutCryptography()
                                          .WithMigrations(std::make_unique<SportsSaveMigration>())
                                          .Build();
    GameSettingsModel settings{*persistence, nullptr, nullptr, {}};
    const AudioSourceFactory& sources = AudioSourceFactory::Instance();
    Owned<AudioModel> audio = NewSession();
    std::vector<Heard> heard;
    // Declared after `heard`, so it stops listening before that list is destroyed.
    Subscription listening =
        AudioSource::OnPlayed().Subscribe([this](const AudioClip& clip, float volume, float pitch) {
            heard.push_back({clip.Name(), volume, pitch});
        });
};

}

TEST_F(GameAudio, UpgradeClicksAndPaymentsKeepTheirDistance)
{
    ISoundEffectsModel& sfx = audio->SFX();
    EXPECT_TRUE(sfx.PlayUpgradeButtonClick());
    StepSeconds(0.05);
    // Refused after 0.05 seconds and accepted after 0.1, so the required distance lies between the
    // two.
    EXPECT_FALSE(sfx.PlayUpgradeButtonClick());
    StepSeconds(0.05);
    EXPECT_TRUE(sfx.PlayUpgradeButtonClick());
    sfx.PlayButtonClick();
    // Two accepted upgrade clicks and the plain one; the refused click made no sound.
    ASSERT_EQ(heard.size(), 3);
    EXPECT_NE(heard[0].Pitch, heard[1].Pitch);
    EXPECT_NEAR(heard[0].Pitch, 1, 0.1);
    EXPECT_EQ(heard[2].Pitch, 1);

    EXPECT_TRUE(sfx.PlayGuestSoftCurrency(*sources.PositionalSoundEffects));
    EXPECT_LT(heard.back().Volume, 0.1);
    StepSeconds(0.9);
    // Another source does not help: the wait belongs to the payment sound itself and lasts longer
    // than 0.9 seconds.
    EXPECT_FALSE(sfx.PlayGuestSoftCurrency(*sources.SoundEffects));
}

TEST_F(GameAudio, MutedEffectsPlayNothingAndStillReportSuccess)
{
    ISoundEffectsModel& sfx = audio->SFX();
    sfx.SetActive(false);
    EXPECT_TRUE(sfx.PlayPopup());
    // Switched on again so that the setting below is tried by itself.
    sfx.SetActive(true);
    settings.ToggleSound(false);
    EXPECT_TRUE(sfx.PlayUpgradeButtonClick());
    // The distance between clicks is kept even while nothing is heard.
    EXPECT_FALSE(sfx.PlayUpgradeButtonClick());
    EXPECT_TRUE(heard.empty());
}

TEST_F(GameAudio, TracksFollowEachOtherAndOnlyTheLatestSessionAnswersTheSwitch)
{
    audio->Music().PlayMusic();
    // Stops just short of the first track's end; the next step goes 1.1 seconds past it, by when
    // the second has begun.
    StepSeconds(AudioClip(heard.at(0).Name).Length() - 0.1);
    EXPECT_EQ(heard.size(), 1);
    StepSeconds(1.2);
    EXPECT_EQ(heard.size(), 2);

    audio = NewSession();
    EXPECT_FALSE(sources.Music->IsPlaying());
    settings.ToggleMusic(false);
    audio->Music().PlayMusic();
    settings.ToggleMusic(true);
    // Asking for music while it is off plays nothing, and switching it on starts one track. A
    // fourth entry would mean that the replaced session had answered as well.
    EXPECT_EQ(heard.size(), 3);
    settings.ToggleMusic(false);
    EXPECT_FALSE(sources.Music->IsPlaying());
}
