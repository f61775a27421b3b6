#pragma once

#include "foundation/prelude.h"

#include <string>

namespace Fennowick
{

enum class AuthState
{
    Disconnected,
    Connecting,
    Connected
};
DESCRIBE_ENUM(AuthState, Disconnected, Connecting, Connected)

/// The provider behind an authenticator, a sign-in handler or the backend's session.
enum class SocialPlatform
{
    None,
    GameCenter,
    GameCenterObsolete,
    PlayGames,
    Facebook,
    Custom
};
DESCRIBE_ENUM(SocialPlatform, None, GameCenter, GameCenterObsolete, PlayGames, Facebook, Custom)

/// The player's session with the backend, as features see it.
class IFirebaseAuthStateProvider
{
public:
    /// On the main thread, once for each change.
    Event<AuthState> OnAuthStateChange;

    virtual ~IFirebaseAuthStateProvider() = default;

    /// Empty without a session. Readable from any thread.
    virtual std::string FirebaseId() const = 0;
    virtual AuthState State() const = 0;
    /// True from the moment a sign-out is asked for until it has been published, while it waits for an operation under
    /// way to end. A session that is about to end is not worth announcing.
    virtual bool SignOutPending() const { return false; }
};

}
