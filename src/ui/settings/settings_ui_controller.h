#pragma once

#include "ui/closeables/non_stackable_ui.h"
#include "ui/settings/developer_settings.h"
#include "ui/settings/settings_ui_view.h"

namespace Fennowick
{

class GameSettingsModel;
class IFirebaseAuthStateProvider;
class ISoundEffectsModel;
class LanguageUIController;
class ReviewManager;
class SettingsButtonUIView;

/// The settings screen and the HUD's cog that opens it. The cog gives way while any main panel is open.
class SettingsUIController : public Disposable, public INonStackableUI
{
public:
    /// Without a backend (`firebaseAuth` null) the player shows as signed out.
    SettingsUIController(GameSettingsModel& model, Handle<SettingsButtonUIView> buttonView,
                         LazyView<SettingsUIView> view, ISoundEffectsModel& audioModel,
                         IFirebaseAuthStateProvider* firebaseAuth, LanguageUIController& languageSelectionUI,
                         IDeveloperSettings& developerSettings, ReviewManager& reviewManager);

    void Enable();
    void Disable();
    void Close() override { Disable(); }

private:
    void WhenDisposed() override { whileOpen.Clear(); }

    void SetupView(SettingsUIView& screen);
    void SyncView();
    void SetButtonActive(bool active);

    GameSettingsModel& model;
    Handle<SettingsButtonUIView> buttonView;
    LazyView<SettingsUIView> view;
    ISoundEffectsModel& audioModel;
    IFirebaseAuthStateProvider* firebaseAuth;
    LanguageUIController& languageSelectionUI;
    IDeveloperSettings& developerSettings;
    ReviewManager& reviewManager;
    Subscriptions whileOpen;
};

}
