#include "events/mascot/find_tobbin_spawner_model.h"

#include <algorithm>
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
    FollowClock();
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

bool FindTobbinSpawnerModel::FollowClock()
{
    // Settled first, as one set back past where it ran ahead from is put right first, and again once it has followed,
    // as one brought forward into time that the clock jumped over is put right then.
    // Where each was begun as it was stored, for what follows on from the cycle before (`BeginAfter`).
    begunAsStored.clear();
    for (const LapsedTobbinCycle& each : data.LapsedCycles)
        begunAsStored.emplace_back(each.Cycle.CycleStartTimerUTC);
    begunAsStored.emplace_back(data.CycleStartTimerUTC);
    if (clock.Behind() != data.FollowedBehind)
    {
        Settle(data);
        for (LapsedTobbinCycle& each : data.LapsedCycles)
            Settle(each.Cycle);
        FollowBehind();
        Settle(data);
    }
    bool changed = false;
    if (std::optional<TobbinCycleData> back = BringBackLapsedCycle())
    {
        ReplaceCycle(std::move(*back));
        changed = true;
    }
    // One put aside just now settles at once: put right, it begins now, and the clock showing again what it showed
    // ahead takes that back.
    if (std::optional<TobbinCycleData> ahead = TakeUpPutAsideCycle())
    {
        // The finds that it counts were counted in this cycle too, which keeps those of its own as it gives way: were
        // it brought back again, it would count them twice.
        data.FoundTobbinsInCycle = std::max(data.FoundTobbinsInCycle - ahead->FoundTobbinsInCycle, 0);
        LapseCycle();
        ReplaceCycle(std::move(*ahead));
        changed = true;
    }
    if (!IsCycleOver())
        return changed;
    // One that ran out in play gave way as it ran out, and the next began there, as would those after it. That one
    // may be over as well, its end jumped over or passed while the player was away: it gives way at once, as any
    // other does, and the one after begins now.
    for (int each = 0; each < 2 && IsCycleOver(); ++each)
    {
        const IDateTimeProvider::NextCycle begins =
            clock.NextCycleAfter(data.CycleStartTimerUTC, CycleEnd(data),
                                 TimeSpan::FromSeconds(settings->CycleDuration), data.BegunBehindBy);
        LapseCycle();
        TobbinCycleData next;
        next.CycleStartTimerUTC = begins.From;
        next.BegunBehindBy = begins.BegunBehindBy;
        ReplaceCycle(std::move(next));
    }
    return true;
}

bool FindTobbinSpawnerModel::IsCycleOver()
{
    Settle(data);
    return (clock.UtcNow() - data.CycleStartTimerUTC).TotalSeconds() >= settings->CycleDuration;
}

TimeSpan FindTobbinSpawnerModel::FollowBehind()
{
    // An older save read its cycle as the clock stood when it began; one from elsewhere may hold anything.
    const TimeSpan was = std::clamp(data.FollowedBehind.value_or(data.BegunBehindBy.value_or(clock.Behind())),
                                    TimeSpan{}, DateTime::MaxValue - DateTime::MinValue);
    TimeSpan& followed = data.FollowedBehind.emplace(was);
    std::vector<DateTime*> moments;
    const auto add = [&moments](TobbinCycleData& cycle) {
        moments.push_back(&cycle.CycleStartTimerUTC);
        if (cycle.TobbinData)
            moments.push_back(&cycle.TobbinData->SpawnTimeUTC);
    };
    add(data);
    for (LapsedTobbinCycle& each : data.LapsedCycles)
        add(each.Cycle);
    if (data.PutAsideCycle)
        add(*data.PutAsideCycle);
    return clock.FollowBehind(followed, moments);
}

TimeSpan FindTobbinSpawnerModel::Settle(TobbinCycleData& cycle) const
{
    // A cycle begun while the clock ran ahead begins now, once the clock is put right, and so does its mascot's wait.
    // It follows what the clock is behind, as a boost does (`FollowBehind`).
    if (cycle.TobbinData)
        return clock.Settle(cycle.CycleStartTimerUTC, cycle.CycleSettled, std::array{&cycle.TobbinData->SpawnTimeUTC},
                            {}, true);
    return clock.Settle(cycle.CycleStartTimerUTC, cycle.CycleSettled, {}, {}, true);
}

void FindTobbinSpawnerModel::AddFinds(TobbinCycleData& cycle, int finds) const
{
    const int most = std::max(settings->MaxTobbinsPerCycle, cycle.FoundTobbinsInCycle);
    const int found = std::min(SaturatingAdd(cycle.FoundTobbinsInCycle, finds), most);
    cycle.SpawnedTobbinsInCycle = SaturatingAdd(cycle.SpawnedTobbinsInCycle, found - cycle.FoundTobbinsInCycle);
    cycle.FoundTobbinsInCycle = found;
    if (found >= settings->MaxTobbinsPerCycle)
        cycle.TobbinData.reset();
}

DateTime FindTobbinSpawnerModel::CycleEnd(const TobbinCycleData& cycle) const
{
    return cycle.CycleStartTimerUTC.AddSeconds(settings->CycleDuration);
}

Routine FindTobbinSpawnerModel::WatchCycle()
{
    for (;;)
    {
        co_yield Yielder::WaitOneSecond;
        if (FollowClock())
            EvaluateTobbinState();
    }
}

void FindTobbinSpawnerModel::LapseCycle()
{
    std::optional<ClockLapse> lapse =
        ClockLapse::GivingWay(clock, data.CycleStartTimerUTC, CycleEnd(data), data.BegunBehindBy, data.LapsedCycles,
                              [this](const LapsedTobbinCycle& each) { return CycleEnd(each.Cycle); });
    if (!lapse)
        return;
    LapsedTobbinCycle lapsed{*lapse, data};
    // The record of his model, which goes.
    if (lapsed.Cycle.TobbinData)
        lapsed.Cycle.TobbinData = std::make_shared<TobbinData>(*lapsed.Cycle.TobbinData);
    ClockLapse::Keep(data.LapsedCycles, std::move(lapsed));
}

std::optional<TobbinCycleData> FindTobbinSpawnerModel::BringBackLapsedCycle()
{
    std::vector<LapsedTobbinCycle>& cycles = data.LapsedCycles;
    if (cycles.empty())
        return {};
    // Those begun after the one that comes back were begun in time that did not pass. A clock set back below where
    // the jump over its end began, into a jump made later over the same time, when the cycle had given way already,
    // is set back, not put right: what runs now runs on.
    DateTime latestEnd;
    const auto each = ClockLapse::ComingBack(
        clock, cycles, [this](const LapsedTobbinCycle& cycle) { return CycleEnd(cycle.Cycle); },
        [this](LapsedTobbinCycle& cycle) { Settle(cycle.Cycle); },
        [this](const LapsedTobbinCycle& cycle) {
            return BegunAsStored(cycle.Cycle, &cycle - data.LapsedCycles.data());
        },
        [](LapsedTobbinCycle& cycle, TimeSpan by) { Move(cycle.Cycle, by); }, latestEnd);
    if (each == cycles.end())
    {
        BeginAfter(latestEnd);
        return {};
    }
    TobbinCycleData back = std::move(each->Cycle);
    // What was found in the time that did not pass was found in its time: it has no more finds for that.
    int later = data.FoundTobbinsInCycle;
    for (auto after = std::next(each); after != cycles.end(); ++after)
        later = SaturatingAdd(later, after->Cycle.FoundTobbinsInCycle);
    AddFinds(back, later);
    cycles.erase(each, cycles.end());
    // The clock may yet show again what it showed ahead: the cycle begun there is kept, without the record of his
    // model, which goes.
    TobbinCycleData& ahead = data.PutAsideCycle.emplace(data);
    if (ahead.TobbinData)
        ahead.TobbinData = std::make_shared<TobbinData>(*ahead.TobbinData);
    return back;
}

void FindTobbinSpawnerModel::Move(TobbinCycleData& cycle, TimeSpan by)
{
    // The mascot's wait moves with it.
    cycle.CycleStartTimerUTC += by;
    if (cycle.TobbinData)
        cycle.TobbinData->SpawnTimeUTC += by;
}

DateTime FindTobbinSpawnerModel::BegunAsStored(const TobbinCycleData& cycle, std::ptrdiff_t index)
{
    // Asked first where it was begun, then where it was settled to: a put-right that the cycle followed as the clock
    // came to be behind moved it before it was asked.
    if (index >= 0 && index < std::ssize(begunAsStored) && begunAsStored[index])
        return *std::exchange(begunAsStored[index], std::nullopt);
    return cycle.CycleStartTimerUTC;
}

void FindTobbinSpawnerModel::BeginAfter(DateTime before)
{
    ClockLapse::FollowOn(
        before, static_cast<TobbinCycleData&>(data),
        [this](const TobbinCycleData& cycle) { return BegunAsStored(cycle, std::ssize(begunAsStored) - 1); },
        [this](TobbinCycleData& cycle) { Settle(cycle); }, Move);
}

std::optional<TobbinCycleData> FindTobbinSpawnerModel::TakeUpPutAsideCycle()
{
    std::optional<TobbinCycleData>& ahead = data.PutAsideCycle;
    if (!ahead)
        return {};
    // Put right, it begins now; once the clock shows again what it showed ahead, it is where it was, and runs on. Over,
    // either way, once the clock is past its end.
    const bool shownAgain = Settle(*ahead) > TimeSpan{};
    if ((clock.UtcNow() - ahead->CycleStartTimerUTC).TotalSeconds() >= settings->CycleDuration)
        ahead.reset();
    if (!shownAgain || !ahead)
        return {};
    return std::exchange(ahead, std::nullopt);
}

void FindTobbinSpawnerModel::ReplaceCycle(TobbinCycleData next)
{
    static_cast<TobbinCycleData&>(data) = std::move(next);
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
    // Found in its time too, if the time that the clock was put right over did pass.
    if (data.PutAsideCycle)
        AddFinds(*data.PutAsideCycle, 1);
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
