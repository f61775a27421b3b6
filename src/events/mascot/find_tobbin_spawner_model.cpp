#include "events/mascot/find_tobbin_spawner_model.h"

#include <array>

#include "city/management/management_center.h"
#include "foundation/collections/list_extensions.h"
#include "foundation/timers/yielder.h"
#include "foundation/util/saturate.h"
#include "services/analytics/analytics_manager_interface.h"
#include "services/analytics/play_counters.h"

namespace Fennowick
{

FindTobbinSpawnerModel::FindTobbinSpawnerModel(const IFindTobbinSettings& settings, FindTobbinSpawnerData& data,
                                               ICoroutineRunner& runner, IDateTimeProvider& clock,
                                               IManagementCenterWrapper& managementCenter,
                                               const TobbinModelFactory& modelFactory, IAnalyticsManager& analytics,
                                               IRandomProvider& random, IAnalytics& playCounters)
    : settings(settings), data(data), clock(clock), managementCenter(managementCenter), modelFactory(modelFactory),
      analytics(analytics), random(random), playCounters(playCounters), spawnRoutine(runner), cycleRoutine(runner)
{
}

void FindTobbinSpawnerModel::Initialize()
{
    if (IsCycleOver())
        RestartCycle();
    EvaluateTobbinState();
    cycleRoutine.Start(WatchCycle());
}

Vector3 FindTobbinSpawnerModel::GetRandomTobbinPosition(MapId mapId)
{
    const auto current = settings.Value();
    const auto city = std::ranges::find(current->SpawnPositions, mapId, &TobbinSpawnPositionMapSettings::MapId);
    if (city == current->SpawnPositions.end() || city->SpawnPositions.empty())
    {
        Log::Error("The mascot has no hiding place in {}.", EnumName(mapId));
        return Vector3(0);
    }
    const Vector3 position = IListExtensions::Random(city->SpawnPositions, random);
    positionIndex = IReadonlyListExtensions::IndexOf(city->SpawnPositions, position);
    return position;
}

std::shared_ptr<TobbinModel> FindTobbinSpawnerModel::SpawnTutorialTobbin() const
{
    return modelFactory.Create(std::make_shared<TobbinData>());
}

bool FindTobbinSpawnerModel::IsCycleOver()
{
    // A cycle begun while the clock ran ahead begins now, once the clock is put right, and so does its mascot's wait.
    if (data.TobbinData)
        clock.Settle(data.CycleStartTimerUTC, data.CycleSettled, std::array{&data.TobbinData->SpawnTimeUTC});
    else
        clock.Settle(data.CycleStartTimerUTC, data.CycleSettled);
    return (clock.UtcNow() - data.CycleStartTimerUTC).TotalSeconds() >= settings->CycleDuration;
}

Routine FindTobbinSpawnerModel::WatchCycle()
{
    for (;;)
    {
        co_yield Yielder::WaitOneSecond;
        if (!IsCycleOver())
            continue;
        RestartCycle();
        EvaluateTobbinState();
    }
}

void FindTobbinSpawnerModel::RestartCycle()
{
    data = {};
    data.CycleStartTimerUTC = clock.UtcNow();
    find = {};
    if (const std::shared_ptr<TobbinModel> missed = std::exchange(activeTobbin, nullptr))
        missed->Destroy();
    OnNewCycleStarted.Raise();
}

void FindTobbinSpawnerModel::EvaluateTobbinState()
{
    spawnRoutine.Stop();
    if (data.FoundTobbinsInCycle >= settings->MaxTobbinsPerCycle)
        return;
    if (!data.TobbinData)
        ScheduleTobbin();
    activeTobbin = modelFactory.Create(data.TobbinData);
    find = activeTobbin->OnInteract.Subscribe([this] { HandleFind(); });
    spawnRoutine.Start(AwaitSpawn());
}

void FindTobbinSpawnerModel::ScheduleTobbin()
{
    const auto current = settings.Value();
    FindTobbinSpawnTimerSettings timer;
    if (!current->SpawnTimers.empty())
        timer = EnumerableExtensions::ElementAtOrLast(current->SpawnTimers, std::max(data.SpawnedTobbinsInCycle, 0));

    TobbinData next;
    next.SpawnTimeUTC = clock.UtcNow().AddSeconds(random.Range(timer.SpawnTimerMin, timer.SpawnTimerMax));
    next.MapId = managementCenter.Current()->CurrentMap();
    next.Position = GetRandomTobbinPosition(next.MapId);
    data.TobbinData = std::make_shared<TobbinData>(next);
    data.SpawnedTobbinsInCycle = SaturatingAdd(data.SpawnedTobbinsInCycle, 1);
}

Routine FindTobbinSpawnerModel::AwaitSpawn()
{
    while (data.TobbinData && data.TobbinData->SpawnTimeUTC > clock.UtcNow())
        co_yield Yielder::WaitOneSecond;
    if (const std::shared_ptr<TobbinModel> due = activeTobbin; data.TobbinData)
        OnSpawn.Raise(due);
}

void FindTobbinSpawnerModel::HandleFind()
{
    find.Unsubscribe();
    data.TobbinData.reset();
    const int found = data.FoundTobbinsInCycle = SaturatingAdd(data.FoundTobbinsInCycle, 1);
    const int left = settings->MaxTobbinsPerCycle - found;

    if (found == 1)
        analytics.FoundFirstTobbin();
    else if (left == 0)
        analytics.FoundAllTobbins();
    analytics.FoundTobbin(activeTobbin->MapId(), positionIndex, left);
    playCounters.SetTotalTobbinsCollected(SaturatingAdd(playCounters.TotalTobbinsCollected(), 1));
    EvaluateTobbinState();
}

void FindTobbinSpawnerModel::WhenDisposed()
{
    find = {};
    spawnRoutine.Dispose();
    cycleRoutine.Dispose();
}

}
