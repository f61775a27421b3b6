/*
 * Holds the one signed-in user in memory and mirrors its id and name to a JSON file, from which
 * the next start can restore it. The tasks first wait for `AwaitTurn`, then check, then change
 * state without waiting again, so no other main-thread call comes between check and change.
 * Signing in and out both go through `Keep`; restoring sets `current` directly, as the file
 * already holds that user.
 */
#include "platform/identity/authentication.h"

#include "engine/core/log.h"
#include "platform/files.h"
#include "platform/phone/data_folder.h"
#include "platform/services/answer.h"
#include "platform/services/instance.h"

namespace Platform
{
using namespace Engine;

namespace
{

class LocalAuthentication : public Object, public IAuthentication
{
public:
    void RestoreLastUser() override { Restore(); }
    BackendUserPtr CurrentUser() const override { return current; }

    Task<BackendUserPtr> SignInWithCredential(Credential credential) override
    {
        return SignIn(credential.Provider, credential.Secret);
    }

    Task<BackendUserPtr> SignInWithCustomToken(std::string token) override { return SignIn(Issuer::Backend, token); }

    void SignOut() override
    {
        // Counted even when nobody is signed in, because a sign-in may be waiting: it noted 0
        // before its wait, finds 1 after it and gives up.
        ++signOuts;
        if (!current)
            return;
        Keep(nullptr);
        AnnounceLater();
    }

    Task<> Reload(BackendUserPtr user) override
    {
        co_await AwaitTurn();
        RequireSession("auth.reload", user);
    }

    Task<> Delete(BackendUserPtr user) override
    {
        co_await AwaitTurn();
        RequireSession("auth.delete", user);
        // Going through `SignOut` also makes a sign-in that is still waiting fail, and announces
        // the change a turn later.
        SignOut();
    }

private:
    static std::filesystem::path LastUserFile() { return DataFolder::Path("last-user.json"); }

    Task<BackendUserPtr> SignIn(Issuer issuer, std::string token)
    {
        const int signOutsBefore = signOuts;
        co_await AwaitTurn();
        RequireReachable<AuthenticationError>("auth.signIn", AuthenticationError::NetworkRequestFailed);
        const std::optional<std::string> account = TokenOffice::AccountOf(issuer, token);
        if (!account)
            throw AuthenticationError(AuthenticationError::InvalidCredential, "The credential is not valid.");
        if (signOuts != signOutsBefore)
            throw AuthenticationError(AuthenticationError::NoSignedInUser, "A sign-out overtook the sign-in.");

        const auto user = std::make_shared<const BackendUser>(BackendUser{StableId(issuer, *account), *account});
        Keep(user);
        OnStateChanged.Raise();
        co_return user;
    }

    Task<> Restore()
    {
        co_await AwaitTurn();
        if (current)
            co_return;
        try
        {
            BackendUserPtr last;
            // `last` is assigned only once the text has been parsed and both fields read, so a
            // file refused by a throw is set aside and leaves it null, the same as a missing one.
            Files::ReadOrSetAside(LastUserFile(), [&](const std::string& text) {
                const Value read = Value::ParseJson(text);
                last = std::make_shared<const BackendUser>(BackendUser{read["id"].AsString(), read["name"].AsString()});
            });
            if (!last)
                co_return;
            current = std::move(last);
        }
        catch (const std::exception& error)
        {
            Log::Warning("[Authentication] The last user cannot be restored: {}", error.what());
            co_return;
        }
        OnStateChanged.Raise();
    }

    Task<> AnnounceLater()
    {
        co_await AwaitTurn();
        OnStateChanged.Raise();
    }

    void RequireSession(std::string_view operation, const BackendUserPtr& user) const
    {
        RequireReachable<AuthenticationError>(operation, AuthenticationError::NetworkRequestFailed);
        // Ids are compared, not pointers, so a user object from an earlier sign-in to the same
        // account still passes.
        if (!user || !current || user->UserId != current->UserId)
            throw AuthenticationError(AuthenticationError::NoSignedInUser, "That user is not signed in.");
    }

    void Keep(BackendUserPtr user)
    {
        // Worked out before the move below overwrites `current`. The same user signing in again
        // saves a write. A disk failure further down is logged and does not undo the change in
        // memory.
        const bool same = user && current && user->UserId == current->UserId;
        current = std::move(user);
        try
        {
            if (!current)
                Files::Remove(LastUserFile());
            else if (!same)
                Files::Replace(LastUserFile(),
                               Value::Object({{"id", current->UserId}, {"name", current->DisplayName}}).ToJson());
        }
        catch (const std::exception& error)
        {
            Log::Warning("[Authentication] The user cannot be kept for the next start: {}", error.what());
        }
    }

    BackendUserPtr current;
    int signOuts = 0;
};

}

IAuthentication& IAuthentication::Instance()
{
    return InstanceOf<LocalAuthentication>();
}

}
