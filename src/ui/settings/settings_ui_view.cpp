/*
 * Turns clicks on the screen's widgets into the view's own events and fills in its texts and
 * status icon. The view decides nothing: a clicked switch reports the click, and its new state
 * comes back from outside through SetSelected. A small second component fills the row of the games
 * service.
 */
#include "ui/settings/settings_ui_view.h"

namespace Fennowick
{

REGISTER_COMPONENT(SettingsUIView);
REGISTER_COMPONENT(PlatformLoginSettingsUI);

void SettingsUIView::WhenCreated()
{
    BaseFullscreenUI::WhenCreated();
    // `to` names an event of this view and not a local copy, so the captured reference lasts as
    // long as the view does.
    const auto relay = [this](Event<>& from, Event<>& to) { subscriptions += from.Subscribe([&to] { to.Raise(); }); };
    relay(MusicToggle->OnClick, OnMusicButtonClick);
    relay(SoundToggle->OnClick, OnSoundButtonClick);
    relay(HighPerformanceToggle->OnClick, OnHighPerformanceButtonClick);
    relay(NotificationToggle->OnClick, OnNotificationButtonClick);
    relay(PlatformAutoLoginToggle->OnClick, OnPlatformAutoLoginButtonClick);
    relay(debuggerButton->OnDelayedClick, OnDebuggerButtonClick);
    relay(languageSelectionButton->OnDelayedClick, OnLanguageSelectionButtonClick);
    relay(termsAndConditions->OnDelayedClick, OnTermsAndConditionsButtonClick);
    relay(rateUs->OnDelayedClick, OnRateUsClick);
    relay(achievements->OnDelayedClick, OnAchievementButtonClick);
    relay(privacySettings->OnDelayedClick, OnPrivacySettingsButtonClick);
    // These two buttons may be missing from the layout, so each is checked before its click is
    // wired.
    if (sendFeedback)
        relay(sendFeedback->OnDelayedClick, OnSendFeedbackButtonClick);
    if (privacyPolicy)
        relay(privacyPolicy->OnDelayedClick, OnPrivacyPolicyButtonClick);
}

void SettingsUIView::SetBackendState(Color status, std::string userId)
{
    statusIcon->SetTint(status);
    userIdText->SetText(std::move(userId));
}

void SettingsUIView::SetVersion(std::string version, std::string buildNumber)
{
    versionText->SetText(std::move(version));
    buildNumberText->SetText(std::move(buildNumber));
}

void PlatformLoginSettingsUI::WhenEnabled()
{
    // Set at each enabling, so whatever the row held before is replaced.
    icon->SetSprite(platformIcon);
    label->SetTerm("Generic/generic_google_play_games");
}

LazyView<SettingsUIView> SettingsUIViewFactory::CreateLazy(Node& parent)
{
    return CreateLazyView<SettingsUIView>("SettingsUIView", parent);
}

}
