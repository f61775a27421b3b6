#pragma once

#include "events/mascot/tobbin_model.h"
#include "foundation/timers/unique_coroutine.h"

#include <optional>

namespace Fennowick
{

class IAnalytics;
class IAnalyticsManager;
class IManagementCenterWrapper;

/// Runs the cycles of the hunt: in each, a few mascots appear one after another, each a while after the last was
/// found. All its state is in the save's record, which it reads afresh once a second.
class FindTobbinSpawnerModel : public Disposable
{
public:
    /// The cycle's mascot is due.
    Event<const std::shared_ptr<TobbinModel>&> OnSpawn;
    /// A new cycle, or one brought back as the clock was put right.
    Event<> OnNewCycleStarted;

    FindTobbinSpawnerModel(const IFindTobbinSettings& settings, FindTobbinSpawnerData& data, ICoroutineRunner& runner,
                           IDateTimeProvider& clock, IManagementCenterWrapper& managementCenter,
                           const TobbinModelFactory& modelFactory, IAnalyticsManager& analytics,
                           IRandomProvider& random, IAnalytics& playCounters);

    int SpawnedTobbinsInCycle() const { return data.SpawnedTobbinsInCycle; }
    int FoundTobbinsInCycle() const { return data.FoundTobbinsInCycle; }

    void Initialize();
    /// A city without hiding places is logged, and gives its main junction.
    Vector3 GetRandomTobbinPosition(MapId mapId);
    /// One who is due at once, and whom the cycle neither saves, counts nor announces.
    std::shared_ptr<TobbinModel> SpawnTutorialTobbin() const;

private:
    void WhenDisposed() override;
    /// Brings back a cycle that ran out only as the clock jumped over its end, once the clock is put right before it;
    /// lets the cycle that this put aside run on once the clock shows again what it showed ahead; and begins a new
    /// one once the cycle is over. Gives whether the cycle changed.
    bool FollowClock();
    /// Also settles a cycle begun while the clock ran ahead.
    bool IsCycleOver();
    Routine WatchCycle();
    /// Keeps the cycle that is over, when the clock jumped over its end, or when it ran out in play after one that gave
    /// way so (`ClockLapse::RanOut`).
    void LapseCycle();
    std::optional<TobbinCycleData> BringBackLapsedCycle();
    /// Moves a cycle's start by `by`, and the mascot's wait with it.
    static void Move(TobbinCycleData& cycle, TimeSpan by);
    /// Moves the cycle that runs, begun ahead once the one before it gave way, to `before`, where that one ends, once a
    /// put-right shows that it ran up to there (`ClockLapse::FollowOn`).
    void BeginAfter(DateTime before);
    /// Where `cycle`, the one at `index` among those kept with the running one last, was begun as it was stored before
    /// it followed the clock this time, the first time that it is asked; where it is begun now after that.
    DateTime BegunAsStored(const TobbinCycleData& cycle, std::ptrdiff_t index);
    std::optional<TobbinCycleData> TakeUpPutAsideCycle();
    void ReplaceCycle(TobbinCycleData next);
    /// Moves the moments of every cycle kept with the clock's set-backs and its coming forward again, so that a cycle
    /// has its real length however far the clock is behind. Gives how far they moved.
    TimeSpan FollowBehind();
    /// Gives how far the cycle's start moved.
    TimeSpan Settle(TobbinCycleData& cycle) const;
    /// Counts `finds` more in `cycle`, as far as it holds them.
    void AddFinds(TobbinCycleData& cycle, int finds) const;
    DateTime CycleEnd(const TobbinCycleData& cycle) const;
    void EvaluateTobbinState();
    void ScheduleTobbin();
    Routine AwaitSpawn();
    void HandleFind();

    const IFindTobbinSettings& settings;
    FindTobbinSpawnerData& data;
    IDateTimeProvider& clock;
    IManagementCenterWrapper& managementCenter;
    TobbinModelFactory modelFactory;
    IAnalyticsManager& analytics;
    IRandomProvider& random;
    IAnalytics& playCounters;
    UniqueCoroutine spawnRoutine, cycleRoutine;
    std::shared_ptr<TobbinModel> activeTobbin;
    Subscription find;
    /// Where the kept cycles and then the running one were begun as stored, as the clock is followed (`BegunAsStored`).
    std::vector<std::optional<DateTime>> begunAsStored;
    /// Of the hiding place drawn last, for analytics.
    int positionIndex = 0;
};

}
