#pragma once

#include <functional>
#include <string>

namespace Fennowick
{

class ISocialAuthProvider;

/// Takes achievements to the phone's games service. The callback may be empty.
class IAchievementReporter
{
public:
    using Callback = std::function<void(bool success)>;

    virtual ~IAchievementReporter() = default;

    virtual void ReportAchievementComplete(const std::string& platformAchievementId, Callback callback) = 0;
    /// `progress` is a percentage.
    virtual void ReportAchievementProgress(const std::string& platformAchievementId, double progress,
                                           Callback callback) = 0;
};

/// Reports while the player is signed in to the games service. Otherwise the report is dropped, and its callback never
/// runs.
class SocialAchievementReporter final : public IAchievementReporter
{
public:
    explicit SocialAchievementReporter(ISocialAuthProvider& platform) : platform(platform) {}

    void ReportAchievementComplete(const std::string& platformAchievementId, Callback callback) override;
    void ReportAchievementProgress(const std::string& platformAchievementId, double progress,
                                   Callback callback) override;

private:
    ISocialAuthProvider& platform;
};

}
