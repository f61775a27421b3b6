#pragma once

#include "ui/settings/auth_state.h"

#include <memory>
#include <vector>

namespace Velmora
{
class IConnectionVerifier;
}

namespace Fennowick
{

class CloudPersistence;
class FirebaseManager;
class ICloudSaveRecords;
class IGameLifetimes;
class IGameSettingsModel;
class IPersistence;
class UserAuthHandler;

/// The player's identity, for the whole process. It starts the automatic sign-in once the backend is ready, and makes
/// the signed-in user's cloud save before it tells the game about the sign-in.
class User final : public Disposable
{
public:
    /// Whoever hears Connected finds `CloudPersistence` there, with its cache loaded.
    Event<AuthState> OnFirebaseAuthStateChange;
    /// The social profile has arrived or gone. Held back until there is a game session.
    Event<bool> OnLocalSocialUserConnected;

    Owned<UserAuthHandler> AuthHandler;
    /// Null while nobody is signed in to the backend. A transfer under way keeps its own share.
    std::shared_ptr<Fennowick::CloudPersistence> CloudPersistence;

    /// The profile's reports wait for a game session, which `lifetimes` tells of.
    User(IGameSettingsModel& settings, IPersistence& persistence, FirebaseManager& firebase,
         IConnectionVerifier& connection, IGameLifetimes& lifetimes, const ICloudSaveRecords& records);

    /// The state last published.
    AuthState FirebaseAuthState() const { return firebaseAuthState; }
    /// Empty while nobody is signed in to the backend. Readable from any thread, like `UserId`.
    std::string FirebaseId() const;
    /// The backend's id, or else the device's.
    std::string UserId() const;
    /// This phone's own id, the same at every start; other phones of the player have others.
    const std::string& DeviceId() const { return deviceUniqueIdentifier; }

private:
    void WhenDisposed() override;

    Task<> HandleAuthState(AuthState state);
    void HandleProfile(bool available);

    IPersistence& persistence;
    Handle<FirebaseManager> firebase;
    IGameLifetimes& lifetimes;
    const ICloudSaveRecords& records;
    Handle<IFirebaseAuthStateProvider> backend;
    const std::string deviceUniqueIdentifier;
    AuthState firebaseAuthState = AuthState::Disconnected;
    Subscription dependencyResult;
    std::vector<bool> heldProfileReports;
};

}
