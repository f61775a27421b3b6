/*
 * Connects the settings screen to the settings model, the sign-in state and the developer list. A
 * click goes from the screen to the model, the model raises an event, and SyncView then reads the
 * values afresh and writes them to the screen; the click handlers do not touch the switches
 * themselves. Two sets of subscriptions are kept apart: `subscriptions` holds the handlers of the
 * cog and of the screen's buttons, and `whileOpen` holds the refreshes needed between Enable and
 * Disable. The screen is created at the first Enable and reused afterwards.
 */
#include "ui/settings/settings_ui_controller.h"

#include "engine/console/debug_console.h"
#include "foundation/versions/version_info.h"
#include "platform/games/games_service.h"
#include "platform/phone/application.h"
#include "ui/audio/sound_effects_model.h"
#include "ui/hud/hud_buttons.h"
#include "ui/review/review_manager.h"
#include "ui/settings/auth_state.h"
#include "ui/settings/game_settings_model.h"
#include "ui/settings/language_selection_ui.h"
#include "ui/ui_manager.h"

#include <algorithm>

namespace Fennowick
{
namespace
{

// A state other than connected or connecting gets the last colour, which includes the Disconnected
// that SyncView assumes without a backend.
Color StatusColor(AuthState state)
{
    return *Color::FromHex(state == AuthState::Connected    ? "#42D622FF"
                           : state == AuthState::Connecting ? "#FDCA00FF"
                                                            : "#F06374FF");
}

}

SettingsUIController::SettingsUIController(GameSettingsModel& model, Handle<SettingsButtonUIView> buttonView,
                                           LazyView<SettingsUIView> view, ISoundEffectsModel& audioModel,
                                           IFirebaseAuthStateProvider* firebaseAuth,
                                           LanguageUIController& languageSelectionUI,
                                           IDeveloperSettings& developerSettings, ReviewManager& reviewManager)
    : model(model), buttonView(buttonView), view(std::move(view)), audioModel(audioModel), firebaseAuth(firebaseAuth),
      languageSelectionUI(languageSelectionUI), developerSettings(developerSettings), reviewManager(reviewManager)
{
    subscriptions += buttonView->OnClick.Subscribe([this] { Enable(); });
    // These two events belong to the class of full-screen panels and not to one instance, so the
    // cog reacts to panels this controller does not know.
    subscriptions += BaseFullscreenUI::OnUIOpened.Subscribe([this] { SetButtonActive(false); });
    subscriptions += BaseFullscreenUI::OnUIClosed.Subscribe([this] { SetButtonActive(true); });
}

void SettingsUIController::SetButtonActive(bool active)
{
    const UIManager* ui = UIManager::Current();
    // A request to show the cog is granted only while the tutorial's tag is on: when a panel
    // closes during the essential tutorial, `active` is true but the tag is off, and the cog stays
    // hidden. Without a current UI manager the cog is left as it is.
    if (buttonView && ui)
        buttonView->SetActive(active && ui->TagManager.IsTagActive(UITag::EssentialTutorialDisabled));
}

void SettingsUIController::Enable()
{
    OnOpen.Raise(*this);
    // The handlers from SetupView are not removed by Disable, so they are added once, along with
    // the screen. Added twice, one click would switch the music off and at once on again.
    if (!view.IsValueCreated())
        SetupView(*view.Value());
    SyncView();

    const auto sync = [this] { SyncView(); };
    // Enable may be called while the screen is already open; clearing first keeps one refresh per
    // event.
    whileOpen.Clear();
    for (Event<bool>* setting : {&model.OnMusicChange, &model.OnSoundChange, &model.OnHighPerformanceChange,
                                 &model.OnNotificationChange, &model.OnPlatformAutoLoginChange})
        whileOpen += setting->Subscribe(sync);
    whileOpen += model.OnLanguageChange.Subscribe(sync);
    whileOpen += developerSettings.OnUpdate.Subscribe(sync);
    if (firebaseAuth)
        whileOpen += firebaseAuth->OnAuthStateChange.Subscribe(sync);

    view.Value()->Open();
    view.Value()->ScrollToTop();
    audioModel.PlayEntityUI();
}

void SettingsUIController::Disable()
{
    // The screen's own OnClose also leads here, so Close is asked only of a screen that still
    // counts as open.
    whileOpen.Clear();
    if (SettingsUIView* screen = Existing(view); screen && screen->IsOpen())
        screen->Close();
}

void SettingsUIController::SetupView(SettingsUIView& screen)
{
    const auto on = [this](Event<>& event, auto action) { subscriptions += event.Subscribe(action); };
    on(screen.OnMusicButtonClick, [this] { model.ToggleMusic(!model.IsMusicActive()); });
    on(screen.OnSoundButtonClick, [this] { model.ToggleSound(!model.IsSoundActive()); });
    on(screen.OnHighPerformanceButtonClick, [this] { model.ToggleHighPerformance(!model.IsHighPerformanceActive()); });
    on(screen.OnNotificationButtonClick, [this] { model.ToggleNotification(!model.IsNotificationActive()); });
    on(screen.OnPlatformAutoLoginButtonClick, [this] { model.TogglePlatformAutoLogin(!model.PlatformAutoLogin()); });
    on(screen.OnSendFeedbackButtonClick, [this] { model.SendFeedback(); });
    on(screen.OnPrivacyPolicyButtonClick, [this] { model.ShowPrivacyPolicy(); });
    on(screen.OnTermsAndConditionsButtonClick, [this] { model.ShowTermsAndConditions(); });
    on(screen.OnPrivacySettingsButtonClick, [this] { model.ShowPrivacySettings(); });
    on(screen.OnLanguageSelectionButtonClick, [this] { languageSelectionUI.Enable(); });
    on(screen.OnRateUsClick, [this] { reviewManager.ForceShowReviewPopup(AskForReviewSource::Settings); });
    on(screen.OnAchievementButtonClick, [] { Platform::IGamesService::Instance().ShowAchievementsUI(); });
    on(screen.OnDebuggerButtonClick, [] { DebugConsole::Show(DebugConsole::Tab::Console); });
    on(screen.OnClose, [this] { Disable(); });
    screen.SetVersion(Platform::Application::Version(), VersionInfo::LoadVersionInfo().BuildNumber);
}

void SettingsUIController::SyncView()
{
    SettingsUIView* screen = Existing(view);
    if (!screen)
        return;
    screen->MusicToggle->SetSelected(model.IsMusicActive());
    screen->SoundToggle->SetSelected(model.IsSoundActive());
    screen->HighPerformanceToggle->SetSelected(model.IsHighPerformanceActive());
    screen->NotificationToggle->SetSelected(model.IsNotificationActive());
    screen->PlatformAutoLoginToggle->SetSelected(model.PlatformAutoLogin());
    // Find is used without a null check, which relies on Activate storing nothing but codes from
    // the language table.
    screen->SetActiveLanguage(std::string(Language::Find(model.ActiveLanguage())->Name));

    const AuthState state = firebaseAuth ? firebaseAuth->State() : AuthState::Disconnected;
    const std::string userId = firebaseAuth ? firebaseAuth->FirebaseId() : "";
    // The id is shown only while connected; the debugger button below goes by the id and not by
    // the state.
    screen->SetBackendState(StatusColor(state), state == AuthState::Connected ? userId : "");
    const auto developers = developerSettings.Value();
    // An empty id is refused before the search, so a player without one gets no button even if the
    // list holds an empty entry.
    screen->SetDebuggerButtonActive(!userId.empty() && std::ranges::count(developers->DeveloperIds, userId) > 0);
    screen->SetPrivacySettingsActive(model.IsPrivacySettingsEnabled());
}

}
