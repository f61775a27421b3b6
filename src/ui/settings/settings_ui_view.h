/*
 * Declares the settings screen as a passive surface: its events tell what was pressed, and its
 * setters show what they are given. The handles are named in Describe and must be filled before
 * WhenCreated, which wires the buttons through them. Since the view keeps no setting of its own,
 * its owner has to push the current values before opening it and again after a change.
 */
#pragma once

#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "ui/closeables/fullscreen_ui.h"
#include "ui/lazy_view.h"
#include "ui/widgets/checkbox.h"

namespace Fennowick
{

/// The settings screen: five switches, the ways out to pages and services, and who and what is playing.
class SettingsUIView : public BaseFullscreenUI
{
public:
    // These carry no value: a listener learns that a switch was pressed and works out the new
    // state from the model, for example turning the music off when it is on.
    Event<> OnMusicButtonClick, OnSoundButtonClick, OnHighPerformanceButtonClick, OnNotificationButtonClick;
    Event<> OnSendFeedbackButtonClick, OnPrivacyPolicyButtonClick, OnPlatformAutoLoginButtonClick,
        OnDebuggerButtonClick;
    Event<> OnLanguageSelectionButtonClick, OnTermsAndConditionsButtonClick, OnRateUsClick, OnAchievementButtonClick;
    Event<> OnPrivacySettingsButtonClick;

    // Public so that the controller can set the selected state directly; a click on one of them
    // leads to the matching event above.
    Handle<Checkbox> MusicToggle, SoundToggle, HighPerformanceToggle, NotificationToggle, PlatformAutoLoginToggle;

    static void Describe(auto& fields, auto& self)
    {
        // The base describes its own fields; without this call they would be missing from the
        // description of this screen.
        BaseFullscreenUI::Describe(fields, self);
        fields("scrollRect", self.scrollRect)("musicToggle", self.MusicToggle)("soundToggle", self.SoundToggle);
        fields("highPerformanceToggle", self.HighPerformanceToggle)("notificationToggle", self.NotificationToggle);
        fields("platformAutoLoginToggle", self.PlatformAutoLoginToggle)("sendFeedback", self.sendFeedback);
        fields("privacyPolicy", self.privacyPolicy)("debuggerButton", self.debuggerButton)("rateUs", self.rateUs);
        fields("languageSelectionButton", self.languageSelectionButton)("termsAndConditions", self.termsAndConditions);
        fields("achievements", self.achievements)("privacySettings", self.privacySettings);
        fields("activeLanguageText", self.activeLanguageText)("userIdText", self.userIdText)("statusIcon",
                                                                                             self.statusIcon);
        fields("versionText", self.versionText)("buildNumberText", self.buildNumberText);
    }

    void SetActiveLanguage(std::string name) { activeLanguageText->SetText(std::move(name)); }
    // An empty `userId` blanks the line, which is how a player who is not connected is shown.
    void SetBackendState(Color status, std::string userId);
    void SetVersion(std::string version, std::string buildNumber);
    void SetDebuggerButtonActive(bool active) { debuggerButton->GetNode().SetActive(active); }
    void SetPrivacySettingsActive(bool active) { privacySettings->GetNode().SetActive(active); }
    // The position is a fraction of the scroll range, with 1 at the top.
    void ScrollToTop() { scrollRect->SetVerticalNormalizedPosition(1); }

protected:
    void WhenCreated() override;

private:
    Handle<ScrollRect> scrollRect;
    /// The first two may be absent.
    Handle<ButtonBehaviourUI> sendFeedback, privacyPolicy, debuggerButton, languageSelectionButton, termsAndConditions,
        rateUs, achievements, privacySettings;
    Handle<Text> activeLanguageText, userIdText, versionText, buildNumberText;
    Handle<Image> statusIcon;
};

/// Names the phone's games service in the row of the automatic sign-in.
class PlatformLoginSettingsUI : public Component
{
public:
    static void Describe(auto& fields, auto& self)
    {
        fields("icon", self.icon)("label", self.label)("platformIcon", self.platformIcon);
    }

protected:
    // Needs `icon` and `label` to be set, as neither is checked before use.
    void WhenEnabled() override;

private:
    Handle<Image> icon;
    Handle<Text> label;
    Sprite platformIcon;
};

namespace SettingsUIViewFactory
{
LazyView<SettingsUIView> CreateLazy(Node& parent);
}

}
