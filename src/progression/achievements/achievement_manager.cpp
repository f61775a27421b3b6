/*
 * Keeps a tracked model for each achievement in the settings list that is not yet complete, and
 * records the ones whose goal is met. An evaluation drops the earlier models, creates new ones,
 * then subscribes to each and starts it. A goal that is already met leads into CompleteAchievement
 * during that start. The manager evaluates at initialisation if the player is signed in and at
 * each change to Connected, and the model does so whenever the settings update.
 */
#include "progression/achievements/achievement_manager.h"

#include "account/signin/achievement_reporter.h"
#include "account/signin/social_auth_provider.h"
#include "progression/achievements/achievement_progress_data.h"

namespace Fennowick
{

AchievementManagerModel::AchievementManagerModel(AchievementProgressData& data, IAchievementSettings& settings,
                                                 IActiveAchievementFactory achievementFactory,
                                                 IAchievementReporter& reporter, ISocialAuthProvider& authProvider)
    : data(data), settings(settings), achievementFactory(achievementFactory), reporter(reporter),
      authProvider(authProvider)
{
    subscriptions += settings.OnUpdate.Subscribe([this] { EvaluateTrackedAchievements(); });
}

bool AchievementManagerModel::IsAchievementComplete(int id) const
{
    return data.CompletedAchievementIds.contains(id);
}

void AchievementManagerModel::EvaluateTrackedAchievements()
{
    completions.Clear();
    trackedAchievements.clear();

    // One faulty remote entry must not keep the city from opening.
    std::vector<Handle<IActiveAchievementModel>> toStart;
    const auto list = settings.Value();
    for (const AchievementData& record : list->Achievements)
        if (!IsAchievementComplete(record.Id))
            Log::Guard(
                [&] { toStart.emplace_back(*trackedAchievements.emplace_back(achievementFactory.Create(record))); });

    // Starting is a second pass over local handles because a start can complete an achievement,
    // and that can evaluate again from within and clear the tracked models.
    for (const Handle<IActiveAchievementModel>& achievement : toStart)
    {
        // An empty handle means a nested evaluation has replaced these models and started its own,
        // so the rest of this list is stale too.
        if (!achievement)
            return;
        // Subscribed before the start, which raises the event at once for a goal already met.
        completions += achievement->OnAchievementCompleted.Subscribe(
            [this](IActiveAchievementModel& met) { CompleteAchievement(met); });
        Log::Guard([&] { achievement->StartTracking(); });
    }
}

void AchievementManagerModel::CompleteAchievement(IActiveAchievementModel& achievement)
{
    // Asking can bring a restored sign-in to light, whose evaluation replaces this achievement and completes it.
    if (!authProvider.Authenticated() || achievement.IsDisposed())
        return;
    if (IsAchievementComplete(achievement.Id()))
        throw InvalidOperationError(fmt::format("Achievement already complete. Id: {}", achievement.Id()));

    reporter.ReportAchievementComplete(achievement.PlatformAchievementId(), nullptr);
    data.CompletedAchievementIds.insert(achievement.Id());
    // A tracker left listening would raise completion again at the next matching change and run
    // into the exception above.
    achievement.StopTracking();
}

AchievementManager::AchievementManager(AchievementProgressData& data, IManagementCenterModel& managementCenter,
                                       ISocialAuthProvider& authProvider)
    : Reporter(authProvider),
      Model(MakeOwned<AchievementManagerModel>(data, RemoteAchievementSettings::Instance(),
                                               ActiveAchievementFactory(managementCenter), Reporter, authProvider)),
      authProvider(authProvider)
{
}

void AchievementManager::Initialize()
{
    // The subscription hears only later changes, so a player who is already signed in is evaluated
    // here.
    if (authProvider.Authenticated())
        Model->EvaluateTrackedAchievements();
    // At every sign-in, not only the first: the player may sign out, meet a goal and come back in one visit.
    subscriptions += authProvider.OnStateChange.Subscribe([this](AuthState state) {
        if (state == AuthState::Connected)
            Model->EvaluateTrackedAchievements();
    });
}

}
