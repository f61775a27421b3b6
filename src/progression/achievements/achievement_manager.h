#pragma once

#include "account/signin/achievement_reporter.h"
#include "progression/achievements/active_achievement_model.h"

#include <vector>

namespace Fennowick
{

class IAchievementReporter;
class ISocialAuthProvider;
struct AchievementProgressData;

/// Tracks the open achievements and reports each one once. The games service only hears a player who is signed in, so
/// an achievement met at any other time stays open until the next evaluation.
class AchievementManagerModel final : public Disposable
{
public:
    AchievementManagerModel(AchievementProgressData& data, IAchievementSettings& settings,
                            IActiveAchievementFactory achievementFactory, IAchievementReporter& reporter,
                            ISocialAuthProvider& authProvider);

    bool IsAchievementComplete(int id) const;
    /// Starts afresh from the remote list. Whatever is already met completes at once.
    void EvaluateTrackedAchievements();

private:
    void WhenDisposed() override { trackedAchievements.clear(); }

    void CompleteAchievement(IActiveAchievementModel& achievement);

    AchievementProgressData& data;
    IAchievementSettings& settings;
    IActiveAchievementFactory achievementFactory;
    IAchievementReporter& reporter;
    ISocialAuthProvider& authProvider;
    std::vector<Owned<IActiveAchievementModel>> trackedAchievements;
    Subscriptions completions;
};

/// The open city's achievements. They are evaluated whenever the player is found signed in to the games service.
class AchievementManager final : public Disposable
{
public:
    /// Before the model, which reports through it.
    SocialAchievementReporter Reporter;
    Owned<AchievementManagerModel> Model;

    AchievementManager(AchievementProgressData& data, IManagementCenterModel& managementCenter,
                       ISocialAuthProvider& authProvider);

    void Initialize();

private:
    void WhenDisposed() override { Model.Reset(); }

    ISocialAuthProvider& authProvider;
};

}
