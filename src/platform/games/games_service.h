#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Platform
{

/// The phone's games service: the player's sign-in, achievements and leaderboards. Callbacks may be empty, and come in
/// a later frame. Main thread only.
class IGamesService
{
public:
    using ReportCallback = std::function<void(bool success)>;

    /// The local one. It signs in the account that conditions.json names, and keeps "achievements.json" and
    /// "leaderboards.json" in the services folder.
    static IGamesService& Instance();

    virtual ~IGamesService() = default;

    /// Unless it is asked for here, a sign-in gives no code for the backend.
    virtual void Initialize(bool requestServerAuthCode) = 0;

    virtual bool IsAuthenticated() const = 0;
    /// When the player backs out, the message holds "Authentication canceled".
    virtual void Authenticate(std::function<void(bool success, const std::string& message)> callback) = 0;
    virtual void SignOut() = 0;
    /// Empty while signed out.
    virtual std::string LocalUserId() const = 0;
    /// What the backend accepts as proof of the player. It must never reach a log.
    virtual std::string ServerAuthCode() const = 0;

    /// `progress` is a percentage. Like a score, it never goes down.
    virtual void ReportProgress(const std::string& achievementId, double progress, ReportCallback callback) = 0;
    virtual void ReportScore(int64_t score, const std::string& leaderboardId, ReportCallback callback) = 0;

    /// Covers the game with the service's own list of achievements.
    virtual void ShowAchievementsUI() = 0;
};

}
