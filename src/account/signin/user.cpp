/*
 * Turns the backend's state changes into a cloud save and an event for the game. HandleAuthState
 * makes and loads the save before it publishes Connected, and drops it before it publishes another
 * state. The constructor connects the parts: the dependency result starts the sign-ins, and a new
 * game session releases the profile reports that were held back.
 */
#include "account/signin/user.h"

#include "account/backend/firebase_manager.h"
#include "account/cloudsave/cloud_persistence.h"
#include "account/signin/firebase_auth_handler.h"
#include "account/signin/game_lifetimes.h"
#include "account/signin/user_auth_handler.h"
#include "platform/phone/device.h"

namespace Fennowick
{

User::User(IGameSettingsModel& settings, IPersistence& persistence, FirebaseManager& firebase,
           IConnectionVerifier& connection, IGameLifetimes& lifetimes, const ICloudSaveRecords& records)
    : AuthHandler(MakeOwned<UserAuthHandler>(settings, *firebase.Auth, connection)), persistence(persistence),
      firebase(firebase), lifetimes(lifetimes), records(records), backend(firebase.Auth.Get()),
      deviceUniqueIdentifier(Platform::Device::UniqueIdentifier())
{
    // The social sign-ins are built with the backend's handler, so that handler can get them only
    // now.
    firebase.Auth->UseSignIns(AuthHandler.Get());
    subscriptions += backend->OnAuthStateChange.Subscribe([this](AuthState state) { HandleAuthState(state); });
    // Whatever the result: the games service's own sign-in needs no backend.
    dependencyResult = firebase.OnFirebaseDependenciesResult.Subscribe([this] {
        // One answer is enough; a further one would run the start's sign-ins again.
        dependencyResult.Unsubscribe();
        AuthHandler->HandleAutoSignIn();
    });
    subscriptions +=
        AuthHandler->FacebookAuth->OnLocalUserAvailable.Subscribe([this](bool available) { HandleProfile(available); });
    subscriptions += lifetimes.OnGameSessionInitialized().Subscribe([this] {
        // The list is emptied before the reports go out, in the order they came, so a later game
        // session does not hear them again.
        for (const bool available : std::exchange(heldProfileReports, {}))
            OnLocalSocialUserConnected.Raise(available);
    });

    // A session opened before the subscription above raised its event unheard, so it is handled
    // here.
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
    // Once the backend's handler is gone, the id is empty and UserId falls back to the device's.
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
        const auto cloud = std::make_shared<Fennowick::CloudPersistence>(
            FirebaseId(), firebase, AuthHandler->PlatformAuth.Get(), persistence, records, /*isAdmin*/ false);
        // Stored before the wait, so that a later state can replace it. If Disconnected arrives
        // during the loading, the field is null, differs from `cloud`, and the outdated Connected
        // is never published.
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
    if (lifetimes.HasGameSession())
        OnLocalSocialUserConnected.Raise(available);
    else
        heldProfileReports.push_back(available);
}

}
