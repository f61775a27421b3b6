/*
 * Keeps the signed-in account in memory and the best progress and scores of each account in two
 * JSON files. Signing in and reporting are coroutines that first wait for `AwaitTurn`, then ask
 * the conditions whether to fail, and end by calling the callback if there is one. The user id and
 * the auth code are derived from the account when asked for, and an empty account means signed
 * out.
 */
#include "platform/games/games_service.h"

#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "platform/games/achievements_screen.h"
#include "platform/identity/token_office.h"
#include "platform/services/answer.h"
#include "platform/services/conditions.h"
#include "platform/services/instance.h"
#include "platform/services/services_folder.h"

#include <algorithm>

namespace Platform
{
using namespace Engine;

namespace
{

constexpr std::string_view AchievementsFile = "achievements.json";
constexpr std::string_view LeaderboardsFile = "leaderboards.json";

struct GamesConditions
{
    bool Cancel = false;
    bool WithholdCode = false;

    static void Describe(auto& fields, auto& self) { fields("cancel", self.Cancel)("withholdCode", self.WithholdCode); }

    static GamesConditions Now() { return Conditions::Read<GamesConditions>("gamesService"); }
};

/// Both files map each account to its best values by id.
void KeepBest(std::string_view file, const std::string& account, const std::string& id, const Value& value)
{
    Value accounts = ServicesFolder::ReadJson(file);
    Value best = accounts[account];
    // An equal or lower value returns before anything is written: with 40 stored, a report of 30
    // leaves the file alone and 55 replaces it. A first value is stored whatever it is, even 0.
    if (!best[id].IsNull() && best[id].AsDouble() >= value.AsDouble())
        return;
    best.Set(id, value);
    accounts.Set(account, best);
    ServicesFolder::WriteJson(file, accounts);
}

class LocalGamesService : public Object, public IGamesService
{
public:
    void Initialize(bool requestServerAuthCode) override { givesCode = requestServerAuthCode; }

    bool IsAuthenticated() const override { return !account.empty(); }
    void Authenticate(std::function<void(bool, const std::string&)> callback) override { SignIn(std::move(callback)); }
    void SignOut() override { account.clear(); }

    std::string LocalUserId() const override
    {
        return IsAuthenticated() ? StableId(Issuer::GamesService, account) : "";
    }

    std::string ServerAuthCode() const override
    {
        const bool gives = IsAuthenticated() && givesCode && !GamesConditions::Now().WithholdCode;
        return gives ? TokenOffice::Issue(Issuer::GamesService, account) : "";
    }

    void ReportProgress(const std::string& achievementId, double progress, ReportCallback callback) override
    {
        // The test for `progress > 0` comes first so that a NaN, which fails it, becomes 0 as -5
        // does; 250 becomes 100.
        Report(AchievementsFile, account, achievementId, progress > 0 ? std::min(progress, 100.0) : 0.0,
               std::move(callback));
    }

    void ReportScore(int64_t score, const std::string& leaderboardId, ReportCallback callback) override
    {
        Report(LeaderboardsFile, account, leaderboardId, score, std::move(callback));
    }

    void ShowAchievementsUI() override
    {
        if (screen)
            return;
        Value accounts;
        Log::Guard([&] { accounts = ServicesFolder::ReadJson(AchievementsFile); });
        screen = Template("Platform/AchievementsScreen").Instantiate<AchievementsScreen>();
        screen->GetNode().KeepAcrossScenes();
        screen->Show(accounts[account], IsAuthenticated());
    }

private:
    Task<> SignIn(std::function<void(bool, const std::string&)> callback)
    {
        co_await AwaitTurn();
        std::string failure;
        // Cancelling goes before being offline, and that before an injected error, which is asked
        // for only when the other two do not apply. These failures leave `account` as it was, so
        // an earlier sign-in survives.
        if (GamesConditions::Now().Cancel)
            failure = "Authentication canceled";
        else if (Conditions::Offline())
            failure = "The games service cannot be reached.";
        else if (const auto injected = Conditions::TakeError("games.signIn"))
            failure = "Authentication failed: " + injected->Message;
        else
            account = CurrentAccount();

        if (callback)
            callback(failure.empty(), failure);
    }

    // Being offline does not lose a report: a phone's games service keeps it and sends it by itself.
    Task<> Report(std::string_view file, std::string reporter, std::string id, Value value, ReportCallback callback)
    {
        co_await AwaitTurn();
        // `reporter` was copied at the call, so a sign-out during the wait does not change whose
        // report this is. A report without an account or id fails before an injected error is
        // asked for, and the file is touched last. `KeepBest` does not tell whether it wrote, so a
        // value that beats nothing is no failure.
        const bool success = !reporter.empty() && !id.empty() && !Conditions::TakeError("games.report") &&
                             Log::Guard([&] { KeepBest(file, reporter, id, value); });
        if (callback)
            callback(success);
    }

    std::string account;
    bool givesCode = false;
    Handle<AchievementsScreen> screen;
};

}

IGamesService& IGamesService::Instance()
{
    return InstanceOf<LocalGamesService>();
}

}
