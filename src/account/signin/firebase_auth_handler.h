#pragma once

#include "account/signin/social_auth_provider.h"

#include <mutex>

namespace Fennowick
{

class FirebaseManager;
class IPersistence;
class UserAuthHandler;

/// The player's session with the backend. It opens one with the token of a social sign-in, and refuses one that the
/// backend restores by itself while no social sign-in stands behind it. The games service replaces a session that came
/// from the social network, never the other way round. Main thread only, but for the id.
class FirebaseAuthHandler final : public Disposable, public IFirebaseAuthStateProvider
{
public:
    FirebaseAuthHandler(const FirebaseManager& firebase, IPersistence& persistence)
        : firebase(firebase), persistence(persistence)
    {
    }

    /// The social sign-ins that a session must stand on, which are made after the backend. Until then, and after they
    /// have ended, a session that the backend restores by itself is refused.
    void UseSignIns(Handle<UserAuthHandler> handlers) { signIns = std::move(handlers); }

    /// After a successful dependency check. Without it, nobody can sign in.
    void Initialize();

    std::string FirebaseId() const override;
    AuthState State() const override { return authState; }
    bool SignOutPending() const override { return pendingSignOuts > 0; }
    /// The provider that the session was opened with; None without a session.
    SocialPlatform ConnectedPlatform() const { return connectedPlatform; }
    Platform::BackendUserPtr FirebaseUser() const;

    /// True when a session exists afterwards, or is being opened.
    Task<bool> SignInAsync(ISocialAuthProvider& authProvider);
    /// When the games service leaves, a connected social network takes the session over.
    void SignOut(const ISocialAuthProvider& authProvider);
    Task<> ForceSignOut();

    Task<> ReloadUser();
    Task<> DeleteUser();

private:
    Task<Platform::BackendUserPtr> AuthenticateWithFirebaseAsync(ISocialAuthProvider& authProvider);
    void DoSignOut();
    void AuthStateChanged();
    void SetState(AuthState value);
    void SetUser(Platform::BackendUserPtr user);
    bool RequireConnected(std::string_view operation) const;

    const FirebaseManager& firebase;
    IPersistence& persistence;
    Handle<UserAuthHandler> signIns;
    Platform::IAuthentication* auth = nullptr;
    AuthState authState = AuthState::Disconnected;
    SocialPlatform connectedPlatform = SocialPlatform::None;
    AsyncLock operationSemaphore;
    int pendingSignOuts = 0;
    mutable std::mutex userLock;
    Platform::BackendUserPtr firebaseUser;
};

}
