/*
 * Plays a social network from the conditions: logging in makes a token for the current account,
 * and queries are answered with a JSON profile built from configured names and pictures. Both wait
 * a turn and then run in one go through `LogIn` and `Answer`. `session` decides what the other
 * calls reveal: without it queries fail, and without its friends permission no friend is listed or
 * recognized.
 */
#include "platform/identity/social_login.h"

#include "platform/identity/token_office.h"
#include "platform/services/answer.h"
#include "platform/services/conditions.h"
#include "platform/services/instance.h"

#include <algorithm>
#include <map>

namespace Platform
{
using namespace Engine;

namespace
{

struct SocialLoginConditions
{
    bool Cancel = false;
    std::vector<std::string> Declined;
    std::vector<std::string> Friends;
    std::map<std::string, std::string> Pictures; // address by account

    static void Describe(auto& fields, auto& self)
    {
        fields("cancel", self.Cancel)("declined", self.Declined)("friends", self.Friends)("pictures", self.Pictures);
    }

    static SocialLoginConditions Now() { return Conditions::Read<SocialLoginConditions>("socialLogin"); }
};

// An empty result means that the operation may go on. While offline, no injected error is asked
// for.
std::string FailureOf(std::string_view operation)
{
    if (Conditions::Offline())
        return "The social network cannot be reached.";
    return Conditions::TakeError(operation).value_or(InjectedError{}).Message;
}

Value ProfileOf(const std::string& account, const SocialLoginConditions& conditions)
{
    const std::string url = conditions.Pictures.contains(account) ? conditions.Pictures.at(account) : "";
    // The cache key is made from account and address together, so that it follows a change of
    // picture. An account without a configured picture has an empty address and counts as a
    // silhouette.
    const Value picture = Value::Object(
        {{"url", url}, {"is_silhouette", url.empty()}, {"cache_key", StableId(Issuer::SocialNetwork, account + url)}});
    return Value::Object({{"id", StableId(Issuer::SocialNetwork, account)},
                          {"first_name", account},
                          {"picture", Value::Object({{"data", picture}})}});
}

class LocalSocialLogin : public Object, public ISocialLogin
{
public:
    const std::optional<SocialAccessToken>& CurrentAccessToken() const override { return session; }
    void LogOut() override { session.reset(); }

    Task<SocialLoginResult> LogInWithReadPermissions(std::vector<std::string> permissions) override
    {
        co_await AwaitTurn();
        co_return LogIn(std::move(permissions));
    }

    Task<SocialQueryResult> Get(std::string query) override
    {
        co_await AwaitTurn();
        co_return Answer(query);
    }

    bool IsFriend(const std::string& userId) const override
    {
        // The conditions hold names, not ids, so the id of each name is worked out until one
        // matches.
        const auto hasTheId = [&](const std::string& name) { return StableId(Issuer::SocialNetwork, name) == userId; };
        return SharesFriends() && std::ranges::any_of(SocialLoginConditions::Now().Friends, hasTheId);
    }

private:
    bool SharesFriends() const { return session && std::ranges::count(session->Permissions, "user_friends") > 0; }

    SocialLoginResult LogIn(std::vector<std::string> permissions)
    {
        const auto conditions = SocialLoginConditions::Now();
        // A cancelled or failed login returns before `session` is touched, so an earlier one
        // stays.
        if (conditions.Cancel)
            return {.Cancelled = true};
        if (const std::string failure = FailureOf("social.logIn"); !failure.empty())
            return {.Error = failure};

        // Declining does not fail the login: asking for "email" and "user_friends" with the latter
        // declined gives a token that lists "email" alone, and `SharesFriends` is then false.
        for (const std::string& declined : conditions.Declined)
            std::erase(permissions, declined);
        account = CurrentAccount();
        session = {TokenOffice::Issue(Issuer::SocialNetwork, account), StableId(Issuer::SocialNetwork, account),
                   std::move(permissions)};
        return {};
    }

    SocialQueryResult Answer(const std::string& query) const
    {
        if (const std::string failure = FailureOf("social.query"); !failure.empty())
            return {.Error = failure};
        if (!session)
            return {.Error = "Nobody is logged in."};
        // "me?fields=id" passes and "menu" does not. What follows the question mark is not looked
        // at, so the whole profile comes back.
        if (query != "me" && !query.starts_with("me?"))
            return {.Error = "Unknown query."};

        const auto conditions = SocialLoginConditions::Now();
        Value profile = ProfileOf(account, conditions);
        if (SharesFriends() && !conditions.Friends.empty())
        {
            Value friends = Value::Array();
            for (const std::string& name : conditions.Friends)
                friends.Append(ProfileOf(name, conditions));
            profile.Set("friends", Value::Object({{"data", friends}}));
        }
        return {.RawResult = profile.ToJson()};
    }

    std::optional<SocialAccessToken> session;
    // Means something only while `session` is set: `LogOut` leaves it as it is, and `Answer`
    // checks `session` before using it.
    std::string account;
};

}

ISocialLogin& ISocialLogin::Instance()
{
    return InstanceOf<LocalSocialLogin>();
}

}
