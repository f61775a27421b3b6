/*
 * Lets a script read the id of the signed-in player and work out in advance the id that an account
 * will have.
 */
#include "account/signin/user.h"
#include "app/session/application_session.h"
#include "platform/identity/token_office.h"
#include "play/command.h"

namespace Play
{
namespace
{
using Fennowick::ApplicationSession;

const Probe signedIn{"signed-in", "the backend's id for the player; nothing while signed out", [](Call&) {
                         const auto& user = ApplicationSession::User;
                         // A user who exists but is not connected also gives the empty text, which
                         // as a condition does not hold.
                         return user && user->FirebaseAuthState() == Fennowick::AuthState::Connected
                                    ? user->FirebaseId()
                                    : "";
                     }};

const Probe idOf{"id-of ACCOUNT", "the id that an account has when it signs in; the first is \"player\"",
                 [](Call& call) { return Platform::StableId(Platform::Issuer::GamesService, call.Text()); },
                 Needs::Nothing};

}
}
