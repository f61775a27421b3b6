/*
 * Keeps the backend's user in step with the sign-in providers. SignInAsync trades a provider's
 * token for a backend user, while changes reported by the service itself, such as a restored user,
 * come through AuthStateChanged. On success both set the user before the state, so listeners find
 * the user in place. SignInAsync and ForceSignOut take turns on one semaphore, which SignOut does
 * not wait for; the user pointer has a lock of its own.
 */
#include "account/signin/firebase_auth_handler.h"

#include "account/backend/firebase_manager.h"
#include "account/signin/user_auth_handler.h"
#include "foundation/notifiers/connection_verifier.h"
#include "foundation/persistence/persistence_interface.h"

namespace Fennowick
{
using Platform::BackendUserPtr;

void FirebaseAuthHandler::Initialize()
{
    if (!firebase.App())
        return;
    try
    {
        auth = &Platform::IAuthentication::Instance();
        // Subscribed before the restore, so that a change raised by the restore is not missed.
        subscriptions += auth->OnStateChanged.Subscribe([this] { Log::Guard([this] { AuthStateChanged(); }); });
        auth->RestoreLastUser();
    }
    catch (const std::exception& failure)
    {
        Log::Error("Failed to get the firebase authentication service");
        Log::Exception(failure);
    }
}

BackendUserPtr FirebaseAuthHandler::FirebaseUser() const
{
    // The lock covers just the copying of the pointer; callers work on their copy outside it.
    const std::scoped_lock lock(userLock);
    return firebaseUser;
}

void FirebaseAuthHandler::SetUser(BackendUserPtr user)
{
    const std::scoped_lock lock(userLock);
    firebaseUser = std::move(user);
}

std::string FirebaseAuthHandler::FirebaseId() const
{
    const BackendUserPtr user = FirebaseUser();
    return user ? user->UserId : "";
}

void FirebaseAuthHandler::SetState(AuthState value)
{
    Log::Info("Auth State Changed {}", EnumName(value));
    // The new value is stored before the listeners run. A repeated value is logged above but not
    // raised.
    if (std::exchange(authState, value) != value)
        Log::Guard([&] { OnAuthStateChange.Raise(value); });
}

Task<bool> FirebaseAuthHandler::SignInAsync(ISocialAuthProvider& authProvider)
{
    if (!auth)
        co_return false;
    if (!authProvider.Authenticated())
    {
        Log::Error("Auth provider not authenticated");
        co_return false;
    }
    if (!firebase.HasConnection())
        co_return false;
    // Tested before Acquire, because the semaphore must not be used after disposal.
    if (IsDisposed())
    {
        Log::Error("Tried to access disposed class");
        Log::Exception(InvalidOperationError("Disposed semaphore access"));
        co_return false;
    }

    const auto turn = co_await operationSemaphore.Acquire();
    const SocialPlatform platform = authProvider.SocialPlatform();
    if (authState == AuthState::Connecting)
        co_return true;
    if (authState == AuthState::Connected)
    {
        // A session from the social network gives way to any other provider, while a session from
        // elsewhere stays. Connected through Facebook, a games service request goes on to sign out
        // and in again; connected through the games service, a Facebook request returns true with
        // nothing changed.
        if (platform == SocialPlatform::Facebook || connectedPlatform != SocialPlatform::Facebook)
            co_return true;
        // connectedPlatform is still Facebook here, so SignOut stops after DoSignOut and does not
        // start the social sign-in again.
        SignOut(authProvider);
    }

    const BackendUserPtr user = co_await AuthenticateWithFirebaseAsync(authProvider);
    SetUser(user);
    if (!user)
        co_return false;
    connectedPlatform = platform;
    SetState(AuthState::Connected);
    co_return true;
}

Task<BackendUserPtr> FirebaseAuthHandler::AuthenticateWithFirebaseAsync(ISocialAuthProvider& authProvider)
{
    SetState(AuthState::Connecting);
    try
    {
        // The call stands inside the try, so a provider that throws at once ends like one whose
        // task fails: Disconnected, and a null user.
        const FirebaseAuthToken token = co_await authProvider.GetAuthTokenAsync();
        if (token.Credential)
        {
            const Task<BackendUserPtr> signIn = auth->SignInWithCredential(*token.Credential);
            co_return co_await signIn;
        }
        if (!token.CustomAuthToken.empty())
            co_return co_await auth->SignInWithCustomToken(token.CustomAuthToken);
        Log::Error("Failed to get Auth Token");
    }
    catch (const Platform::AuthenticationError& failure)
    {
        Log::Error("Failed to sign in to firebase. Error code: {}. Token: FirebaseAuthToken", failure.ErrorCode);
    }
    catch (const std::exception& failure)
    {
        Log::Error("Failed to sign in to firebase. Token: FirebaseAuthToken");
        Log::Exception(failure);
    }
    SetState(AuthState::Disconnected);
    co_return nullptr;
}

void FirebaseAuthHandler::SignOut(const ISocialAuthProvider& authProvider)
{
    if (!auth)
        return;
    const bool cameFromSocialNetwork = connectedPlatform == SocialPlatform::Facebook;
    if (authProvider.SocialPlatform() == SocialPlatform::Facebook)
    {
        // The social network may end only a session that it opened; one from the games service
        // outlives its sign-out.
        if (cameFromSocialNetwork)
            DoSignOut();
        return;
    }

    DoSignOut();
    if (!signIns)
        return;
    FacebookAuthHandler& social = *signIns->FacebookAuth;
    // Falls back on the social network while the player is still signed in there. The task is not
    // awaited, and it queues behind any operation that holds the semaphore.
    if (!cameFromSocialNetwork && social.Authenticated())
        SignInAsync(social);
}

Task<> FirebaseAuthHandler::ForceSignOut()
{
    // Counts the forced sign-outs that still wait for their turn; a sign-in already running
    // finishes first.
    ++pendingSignOuts;
    const auto turn = co_await operationSemaphore.Acquire();
    --pendingSignOuts;
    DoSignOut();
}

void FirebaseAuthHandler::DoSignOut()
{
    connectedPlatform = SocialPlatform::None;
    // Cleared before the service signs out, so an event raised by that finds null on both sides
    // and AuthStateChanged returns early.
    SetUser(nullptr);
    if (auth)
        auth->SignOut();
    SetState(AuthState::Disconnected);
}

void FirebaseAuthHandler::AuthStateChanged()
{
    const BackendUserPtr user = auth->CurrentUser();
    if (user == FirebaseUser())
        return;
    if (!user)
    {
        SetUser(nullptr);
        SetState(AuthState::Disconnected);
        return;
    }

    // A user reported by the service is accepted only while a provider is signed in. Otherwise the
    // stored user and state stay as they were.
    if (!signIns || (!signIns->PlatformAuth->Authenticated() && !signIns->FacebookAuth->Authenticated()))
    {
        Log::Warning("Prevented an unauthorized automatic firebase sign in.");
        return;
    }

    SetUser(user);
    persistence.UpdateLastUsedUserId(user->UserId);
    Log::Info("User signed in successfully: {} ({})", user->DisplayName, user->UserId);
    // With no provider set to sign in by itself, the user is turned away again: Connected is not
    // set here, and DoSignOut clears the user once ForceSignOut gets its turn.
    if (!signIns->AnyAutoSignIn())
    {
        Log::Warning("Unauthorized sign in happened. Signing out.");
        ForceSignOut();
        return;
    }
    SetState(AuthState::Connected);
}

bool FirebaseAuthHandler::RequireConnected(std::string_view operation) const
{
    // Without the service the answer is false and nothing is logged; a wrong state is logged as
    // well.
    if (auth && authState != AuthState::Connected)
        Log::Error("User can only be {} while connected. State: {}", operation, EnumName(authState));
    return auth && authState == AuthState::Connected;
}

Task<> FirebaseAuthHandler::ReloadUser()
{
    if (!RequireConnected("reloaded"))
        co_return;
    co_await auth->Reload(FirebaseUser());
    Log::Info("User Reloaded");
}

Task<> FirebaseAuthHandler::DeleteUser()
{
    if (!RequireConnected("deleted"))
        co_return;
    co_await auth->Delete(FirebaseUser());
    Log::Info("User Deleted");
}

}
