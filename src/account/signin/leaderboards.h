#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace Fennowick
{

class ISocialAuthProvider;

enum class SocialLeaderboardId
{
    WorkstationLevels = 1
};

/// A leaderboard's ids in the games services of the two kinds of phone.
struct PlatformLeaderboardId
{
    std::string AndroidId;
    std::string IOSId;

    static const std::map<SocialLeaderboardId, PlatformLeaderboardId>& LeaderboardIds();

    const std::string& Id() const { return AndroidId; }
};

/// Takes scores to the games service while the player is signed in to it, and drops them otherwise.
namespace SocialLeaderboardsManager
{

const PlatformLeaderboardId& WorkstationLeaderboardId();
void ReportLeaderboardProgress(ISocialAuthProvider& platform, int64_t score, const std::string& board,
                               std::function<void(bool success)> callback);
/// Reports to the board of venue levels, and logs the outcome.
void ReportExample(ISocialAuthProvider& platform, int64_t score);

}
}
