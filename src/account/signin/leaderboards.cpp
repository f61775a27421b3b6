/*
 * Sends scores to the platform's games service for a signed-in provider and takes the board's id
 * from a small fixed table.
 */
#include "account/signin/leaderboards.h"

#include "account/signin/social_auth_provider.h"
#include "platform/games/games_service.h"

namespace Fennowick
{

const std::map<SocialLeaderboardId, PlatformLeaderboardId>& PlatformLeaderboardId::LeaderboardIds()
{
    // Built at the first call and then shared, so the returned references stay valid until the
    // program ends.
    static const std::map<SocialLeaderboardId, PlatformLeaderboardId> ids{
        {SocialLeaderboardId::WorkstationLevels, {"leaderboard_venue_levels", "0"}}};
    return ids;
}

const PlatformLeaderboardId& SocialLeaderboardsManager::WorkstationLeaderboardId()
{
    // `at` throws std::out_of_range for an id without a row, so a new board needs its row in the
    // table first.
    return PlatformLeaderboardId::LeaderboardIds().at(SocialLeaderboardId::WorkstationLevels);
}

void SocialLeaderboardsManager::ReportLeaderboardProgress(ISocialAuthProvider& platform, int64_t score,
                                                          const std::string& board, std::function<void(bool)> callback)
{
    // Without a sign-in the callback is never called, so no caller may wait for it.
    if (platform.Authenticated())
        Platform::IGamesService::Instance().ReportScore(score, board, std::move(callback));
}

void SocialLeaderboardsManager::ReportExample(ISocialAuthProvider& platform, int64_t score)
{
    Log::Info("Reporting {}", score);
    ReportLeaderboardProgress(platform, score, WorkstationLeaderboardId().AndroidId, [](bool success) {
        Log::Info("Leaderboard report status: {}", success ? "True" : "False");
    });
}

}
