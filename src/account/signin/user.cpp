#include "account/signin/user.h"

#include "account/backend/firebase_manager.h"
#include "account/cloudsave/cloud_persistence.h"
#include "account/signin/firebase_auth_handler.h"
#include "account/signin/user_auth_handler.h"
#include "app/session/application_session.h"
#include "app/session/game_session.h"
#include "platform/phone/device.h"

namespace Fennowick
{

User::User(IGameSettingsModel& settings, IPersistence& persistence)
    : AuthHandler(MakeOwned<UserAuthHandler>(settings)), persistence(persistence),
      backend(ApplicationSession::Firebase->Auth.Get()), deviceUniqueIdentifier(Platform::Device::UniqueIdentifier())
{
    subscriptions += backend->OnAuthStateChange.Subscribe([this](AuthState state) { HandleAuthState(state); });
    // Whatever the result: the games service's own sign-in needs no backend.
    dependencyResult = ApplicationSession::Firebase->OnFirebaseDependenciesResult.Subscribe([this] {
        dependencyResult.Unsubscribe();
        AuthHandler->HandleAutoSignIn();
    });
    subscriptions +=
        AuthHandler->FacebookAuth->OnLocalUserAvailable.Subscribe([this](bool available) { HandleProfile(available); });
    subscriptions += GameSession::OnGameSessionInitialized.Subscribe([this] {
        for (const bool available : std::exchange(heldProfileReports, {}))
            OnLocalSocialUserConnected.Raise(available);
    });

    if (backend->State() == AuthState::Connected)
        HandleAuthState(AuthState::Connected);
}

void User::WhenDisposed()
{
    dependencyResult.Unsubscribe();
    if (CloudPersistence)
        CloudPersistence->Dispose();
    AuthHandler->Dispose();
}

std::string User::FirebaseId() const
{
    return backend ? backend->FirebaseId() : "";
}

std::string User::UserId() const
{
    const std::string id = FirebaseId();
    return id.empty() ? deviceUniqueIdentifier : id;
}

Task<> User::HandleAuthState(AuthState state)
{
    if (state == AuthState::Connected)
    {
        if (FirebaseId().empty())
            co_return;
        const auto cloud = std::make_shared<Fennowick::CloudPersistence>(FirebaseId(), persistence, /*isAdmin*/ false);
        CloudPersistence = cloud;
        co_await cloud->Initialize();
        // A later state has been published meanwhile, or a sign-out asked for that waits for its turn.
        if (CloudPersistence != cloud || (backend && backend->SignOutPending()))
            co_return;
    }
    else
        CloudPersistence = nullptr;

    firebaseAuthState = state;
    OnFirebaseAuthStateChange.Raise(state);
}

void User::HandleProfile(bool available)
{
    if (GameSession::Current())
        OnLocalSocialUserConnected.Raise(available);
    else
        heldProfileReports.push_back(available);
}

}
