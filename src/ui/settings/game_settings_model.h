#pragma once

#include "ui/settings/game_settings_model_interface.h"
#include "ui/settings/language_settings.h"

namespace Velmora::Ads
{
class IAdManager;
}

namespace Fennowick
{
class IFirebaseAuthStateProvider;

class IFirebaseAuthStateProvider;

/// The player's settings for the whole process. It stores them, and applies those that concern the phone.
class GameSettingsModel final : public Object, public IGameSettingsModel
{
public:
    /// Without advertisements there is no consent form.
    /// `signIn` names the player in a feedback mail, and `reload` builds the game anew after a change of language.
    GameSettingsModel(IPersistence& persistence, Ads::IAdManager* adManager, const IFirebaseAuthStateProvider* signIn,
                      std::function<void()> reload);

    bool IsNotificationActive() const override { return data.IsNotificationActive; }
    bool IsSoundActive() const override { return data.IsSoundActive; }
    bool IsMusicActive() const override { return data.IsMusicActive; }
    bool IsHighPerformanceActive() const override { return data.IsHighPerformanceActive; }
    bool PlatformAutoLogin() const override { return data.PlatformAutoLogin; }
    std::string ActiveLanguage() const override { return languageSettings.ActiveLanguage(); }
    /// Whether the player is in a region where consent to advertising can be changed.
    bool IsPrivacySettingsEnabled() const;

    void ToggleMusic(bool active) override { Toggle(data.IsMusicActive, active, OnMusicChange); }
    void ToggleSound(bool active) override { Toggle(data.IsSoundActive, active, OnSoundChange); }
    void ToggleNotification(bool active) override { Toggle(data.IsNotificationActive, active, OnNotificationChange); }
    void TogglePlatformAutoLogin(bool active) override
    {
        Toggle(data.PlatformAutoLogin, active, OnPlatformAutoLoginChange);
    }
    void ToggleHighPerformance(bool active) override;
    void ChangeLanguage(const std::string& languageCode) override { languageSettings.ChangeLanguage(languageCode); }

    void SendFeedback() override;
    void ShowPrivacyPolicy() override;
    void ShowTermsAndConditions();
    void ShowPrivacySettings();

private:
    void Toggle(bool& flag, bool active, Event<bool>& changed);

    IPersistence& persistence;
    Ads::IAdManager* adManager;
    const IFirebaseAuthStateProvider* signIn;
    GameSettingsData data;
    LanguageSettings languageSettings;
};

}
