#pragma once

#include "account/backend/firebase_manager.h"
#include "account/signin/firebase_auth_handler.h"
#include "account/signin/user.h"
#include "account/signin/user_auth_handler.h"
#include "app/session/application_session.h"
#include "support/engine_test.h"
#include "support/test_phone.h"
#include "ui/settings/game_settings_model_interface.h"

/// The settings, as far as the sign-in knows them.
class SignInSwitch final : public Fennowick::IGameSettingsModel
{
public:
    bool On = true;

    bool PlatformAutoLogin() const override { return On; }
    void TogglePlatformAutoLogin(bool active) override { OnPlatformAutoLoginChange.Raise(On = active); }

    bool IsNotificationActive() const override { return true; }
    bool IsSoundActive() const override { return true; }
    bool IsMusicActive() const override { return true; }
    bool IsHighPerformanceActive() const override { return true; }
    std::string ActiveLanguage() const override { return "en"; }
    void ChangeLanguage(const std::string&) override {}
    void SendFeedback() override {}
    void ShowPrivacyPolicy() override {}
    void ToggleMusic(bool) override {}
    void ToggleNotification(bool) override {}
    void ToggleHighPerformance(bool) override {}
    void ToggleSound(bool) override {}
};

/// The process-wide services that the account needs, all real and on the local backend, with a loaded save but no
/// session.
class AccountTest : public EngineTest
{
protected:
    using App = Fennowick::ApplicationSession;
    using AuthState = Fennowick::AuthState;

    ~AccountTest() override;

    /// Builds the services and starts the backend's dependency check.
    void Start();
    /// The same, and plays until the automatic sign-in has come to rest.
    void StartAndSettle();
    /// Ends the process in order and starts another, on this phone or a second one.
    void Relaunch(std::string_view phoneName = "device");
    /// Signs out, and in again as that account.
    void SwitchAccount(const std::string& account);
    /// The social network takes the backend's session, as if the games service had never signed in.
    void SignInSocially();

    /// Long enough for any chain of local answers, and for the connection verifier's next look.
    static void Settle() { StepSeconds(1.5); }

    static Fennowick::FirebaseAuthHandler& Backend() { return *App::Firebase->Auth; }
    static Fennowick::DevicePlatformAuthHandler& Games() { return *App::User->AuthHandler->PlatformAuth; }
    static Fennowick::FacebookAuthHandler& Social() { return *App::User->AuthHandler->FacebookAuth; }

    Testing::TestPhone phone;
    SignInSwitch settings;
    /// What the user has published.
    std::vector<AuthState> published;
    Engine::Subscriptions subscriptions;
};
