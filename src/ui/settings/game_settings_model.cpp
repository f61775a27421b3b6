/*
 * Loads the player's settings, applies them to the device and writes each change back. The toggles
 * share one path that updates the record, stores it and then tells listeners. The remaining
 * methods leave the game for mail, web pages or the ad manager's privacy form, and cope with
 * having no sign-in provider or ad manager.
 */
#include "ui/settings/game_settings_model.h"

#include "foundation/ads/ad_manager_interface.h"
#include "foundation/persistence/persistence_interface.h"
#include "foundation/text/email.h"
#include "platform/phone/application.h"
#include "platform/phone/device.h"
#include "ui/settings/addresses.h"
#include "ui/settings/auth_state.h"

namespace Fennowick
{

using Platform::Application;
using Platform::Device;

namespace
{

constexpr int TargetFps = 120;
constexpr int LowPerformanceFps = 30;

// High performance waits for one vertical sync and targets 120 frames a second; low turns the sync
// off and targets 30.
void ApplyPerformance(bool isHigh)
{
    Device::Display.VSyncCount = isHigh ? 1 : 0;
    Device::Display.TargetFrameRate = isHigh ? TargetFps : LowPerformanceFps;
}

}

// `languageSettings` works on `data`, so `data` has to be loaded before it is constructed.
// `adManager` and `signIn` may be null; the methods that use them check.
GameSettingsModel::GameSettingsModel(IPersistence& persistence, Ads::IAdManager* adManager,
                                     const IFirebaseAuthStateProvider* signIn, std::function<void()> reload)
    : persistence(persistence), adManager(adManager), signIn(signIn),
      data(persistence.LoadSettings<GameSettingsData>()), languageSettings(data, persistence, std::move(reload))
{
    subscriptions += languageSettings.OnLanguageChange.Subscribe([this] { OnLanguageChange.Raise(); });
    Device::Display.NeverSleep = true;
    // Applies the stored choice at startup, since no toggle is raised for a value that was merely
    // loaded.
    ApplyPerformance(data.IsHighPerformanceActive);
}

// `flag` must be a field of `data`, because the whole record is what gets stored. Listeners are
// told last and so find the new value already saved. The event is raised even if the value did not
// change.
void GameSettingsModel::Toggle(bool& flag, bool active, Event<bool>& changed)
{
    flag = active;
    persistence.UpdateSettings(data);
    changed.Raise(active);
}

void GameSettingsModel::ToggleHighPerformance(bool active)
{
    ApplyPerformance(active);
    Toggle(data.IsHighPerformanceActive, active, OnHighPerformanceChange);
}

void GameSettingsModel::SendFeedback()
{
    // Without a provider or a session the id stays empty and the mail is still composed.
    const std::string userId = signIn ? signIn->FirebaseId() : "";
    // The leading line breaks leave room above the technical details for the player's own words.
    const std::string body =
        fmt::format("\n\nVersion: {}\nDevice: {}\nOS: {}\nLanguage: {}\nGameId: {}\n", Application::Version(),
                    Device::Model(), Device::OperatingSystem(), ActiveLanguage(), userId);
    Application::OpenUrl(Email::GetEmailString(Addresses::Get().SupportMail, "[Harbourdale] Feedback", body));
}

void GameSettingsModel::ShowPrivacyPolicy()
{
    Application::OpenUrl(Addresses::Get().PrivacyPolicy);
}

void GameSettingsModel::ShowTermsAndConditions()
{
    Application::OpenUrl(Addresses::Get().TermsAndConditions);
}

bool GameSettingsModel::IsPrivacySettingsEnabled() const
{
    // Without an ad manager there is no privacy form to offer, so the answer is false.
    return adManager && adManager->IsGDPRGeography();
}

void GameSettingsModel::ShowPrivacySettings()
{
    if (adManager)
        adManager->ShowPrivacySettings();
}

}
