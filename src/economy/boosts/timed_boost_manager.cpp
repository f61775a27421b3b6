#include "economy/boosts/timed_boost_manager.h"

#include "economy/boosts/timed_boost_calculator.h"
#include "foundation/providers/date_time_provider.h"
#include "foundation/timers/yielder.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Fennowick
{
namespace
{
constexpr double PermanentDuration = 18250.0 * 24 * 60 * 60; // fifty years, in seconds

BoostList Matching(const BoostList& boosts, auto matches)
{
    BoostList found;
    std::ranges::copy_if(boosts, std::back_inserter(found), [&](const SharedBoost& boost) { return matches(*boost); });
    return found;
}

/// The scope is a city, or a city and a venue.
BoostList InScope(const BoostList& boosts, auto... scope)
{
    return Matching(boosts, [&](const TimedBoostActivation& boost) { return boost.AppliesTo(scope...); });
}

SharedBoost FirstWithId(const BoostList& boosts, std::string_view id)
{
    const auto found = std::ranges::find(boosts, id, &TimedBoostActivation::Id);
    return found == boosts.end() ? nullptr : *found;
}

TimeSpan LeastTimeLeft(const BoostList& boosts)
{
    return boosts.empty() ? TimeSpan{} : std::ranges::min(boosts, {}, &TimedBoostActivation::EndDate)->TimeLeft();
}

float Total(const BoostList& boosts)
{
    return TimedBoostCalculator::GetGlobalMultiplier(TimedBoostCalculator::CalculateAllBoosts(boosts));
}

bool HasExpired(const TimedBoostActivation& boost)
{
    return !boost.IsPermanent && boost.TimeLeft() <= TimeSpan{};
}

TimedBoostActivation StartingNow(std::string_view id, float multiplier, double duration, TimedBoostType type,
                                 MapId map = MapId::Invalid, WorkstationId workstation = WorkstationId::Invalid)
{
    const DateTime now = DateTimeProvider::Instance().UtcNow();
    return {.Id = std::string(id),
            .MapId = map,
            .WorkstationId = workstation,
            .Multiplier = multiplier,
            .Duration = duration,
            .BoostType = type,
            .StartDate = now,
            .Begun = now};
}
}

LocalTimedBoostProvider::LocalTimedBoostProvider(BoostList& boosts, ICoroutineRunner& runner, BoostList* lapsed,
                                                 std::optional<TimeSpan>* behind)
    : boosts(boosts), lapsed(lapsed != nullptr ? *lapsed : ownLapsed), sweep(runner),
      followed(behind != nullptr ? *behind : ownFollowed)
{
    // Saved with the boosts, it says how far their dates lie back even when the clock's count was saved after it had
    // changed; a save from before knows only the count. From elsewhere, it may be anything.
    followed = std::clamp(followed.value_or(DateTimeProvider::Instance().PreviousBehind()), TimeSpan{},
                          DateTime::MaxValue - DateTime::MinValue);
    // A damaged save may hold a null in place of a record, or a multiplier that would turn income into debt.
    const auto damaged = [](const SharedBoost& boost) {
        return !boost || !std::isfinite(boost->Multiplier) || boost->Multiplier < 0;
    };
    std::erase_if(boosts, damaged);
    std::erase_if(this->lapsed, [&](const SharedBoost& boost) { return damaged(boost) || boost->IsPermanent; });
    sweep.Start(MultiplierUpdater());
}

SharedBoost LocalTimedBoostProvider::GetBoost(std::string_view id) const
{
    return FirstWithId(boosts, id);
}

SharedBoost LocalTimedBoostProvider::GetLapsedBoost(std::string_view id) const
{
    return FirstWithId(lapsed, id);
}

void LocalTimedBoostProvider::ClearBoost(std::string_view id)
{
    // Cleared, it does not come back when the clock is put right.
    std::erase_if(lapsed, [id](const SharedBoost& each) { return each->Id == id; });
    if (SharedBoost boost = GetBoost(id))
        ClearBoost(boost);
}

void LocalTimedBoostProvider::ClearBoost(SharedBoost boost)
{
    const auto found = std::ranges::find_if(boosts, [&](const SharedBoost& each) { return *each == *boost; });
    if (found == boosts.end())
        return;
    boosts.erase(found);
    OnBoostExpired.Raise(boost);
}

void LocalTimedBoostProvider::ClearAllBoosts()
{
    const BoostList cleared = Matching(boosts, [](const TimedBoostActivation& boost) { return !boost.IsPermanent; });
    lapsed.clear();
    std::erase_if(boosts, [](const SharedBoost& boost) { return !boost->IsPermanent; });
    for (const SharedBoost& boost : cleared)
        OnBoostExpired.Raise(boost);
}

bool LocalTimedBoostProvider::ActivateGlobalPermanentBoost(std::string_view id, float multiplier)
{
    SharedBoost running = GetBoost(id);
    TimedBoostActivation wanted = StartingNow(id, multiplier, running ? 0 : PermanentDuration, TimedBoostType::Global);
    wanted.IsPermanent = true;
    return Activate(running, wanted);
}

bool LocalTimedBoostProvider::ActivateGlobalBoost(std::string_view id, float multiplier, float duration)
{
    return Activate(GetBoost(id), StartingNow(id, multiplier, duration, TimedBoostType::Global));
}

bool LocalTimedBoostProvider::ActivateLocalBoost(std::string_view id, float multiplier, float duration, MapId map)
{
    return Activate(FirstWithId(InScope(boosts, map), id),
                    StartingNow(id, multiplier, duration, TimedBoostType::Local, map));
}

void LocalTimedBoostProvider::TakeBack(const SharedBoost& boost, double from, double to, float multiplier)
{
    const bool running = boost && std::ranges::find(boosts, boost) != boosts.end();
    if (!running && (!boost || std::ranges::find(lapsed, boost) == lapsed.end()))
        return;
    boost->Multiplier = multiplier;
    // A lapsed one runs on once the clock is put right, counting the time that passed meanwhile, which a clock still
    // ahead does not tell: that time spends the seconds in their turn, and what it leaves of them comes off then.
    if (!running)
    {
        boost->TakenBack.push_back({from, to});
        return;
    }
    boost->TakeOff(from, to);
    if (HasExpired(*boost))
        ClearBoost(boost);
    else
        OnBoostActivated.Raise(boost);
}

TimeSpan LocalTimedBoostProvider::GetMinimumDurationLeft(MapId map) const
{
    return LeastTimeLeft(InScope(boosts, map));
}

bool LocalTimedBoostProvider::IsAnyBoostActive(MapId map) const
{
    return !InScope(boosts, map).empty();
}

float LocalTimedBoostProvider::GetTotalMultiplier(MapId map) const
{
    return Total(InScope(boosts, map));
}

bool LocalTimedBoostProvider::Activate(SharedBoost running, TimedBoostActivation wanted)
{
    if (running)
    {
        running->Multiplier = wanted.Multiplier;
        running->IncreaseDuration(wanted.Duration);
    }
    else
    {
        running = boosts.emplace_back(std::make_shared<TimedBoostActivation>(std::move(wanted)));
    }
    OnBoostActivated.Raise(running);
    return true;
}

void LocalTimedBoostProvider::FollowClock()
{
    const IDateTimeProvider& clock = DateTimeProvider::Instance();
    // One begun while the clock ran ahead would otherwise run for years; the clock jumping back up to where it began
    // has it begin there again. It settles before it follows a clock set back, as one set back past where it ran
    // ahead from is put right first, and after, as one brought forward into time it jumped over is put right then.
    // Those that wait in `lapsed` as well: one that ran out ahead would otherwise be moved back with the clock first,
    // and settled only as it runs on, from where the clock stands, with all that it had been moved lost.
    const auto settle = [this, &clock] {
        for (const BoostList* list : {&boosts, &lapsed})
            for (const SharedBoost& boost : *list)
                clock.Settle(boost->StartDate, boost->StartSettled, {}, {}, true);
    };
    settle();
    // Otherwise a clock set back a day would give every boost a day more, each time, and one brought forward again
    // would take it from them.
    std::vector<DateTime*> starts;
    for (const BoostList* list : {&boosts, &lapsed})
        for (const SharedBoost& boost : *list)
            starts.push_back(&boost->StartDate);
    if (clock.FollowBehind(*followed, starts) != TimeSpan{})
        settle();
    const DateTime now = clock.UtcNow();
    const BoostList waiting = lapsed;
    for (const SharedBoost& boost : waiting)
    {
        // Put right before its end, it runs on; once the clock has been seen to pass its end, it is over. Its end
        // follows what the clock is behind, as its start does: that comes to lie ahead of the clock again only when
        // the clock comes back over time that it jumped over, put right into that time or set back below it to where
        // it was.
        const bool runsOn = boost->EndDate() > now;
        if (runsOn || !clock.RanOutAhead(boost->StartDate, boost->EndDate()))
            std::erase(lapsed, boost);
        if (runsOn)
            RunOn(boost);
    }
    // A boost began no later than now, however the clock moved since: one brought forward with the clock never has
    // more than its length left.
    for (const SharedBoost& boost : boosts)
        if (!boost->IsPermanent && boost->StartDate > now)
            boost->StartDate = now;
}

void LocalTimedBoostProvider::Lapse(const SharedBoost& boost)
{
    std::erase_if(lapsed, [&](const SharedBoost& each) { return each->SameAs(*boost); });
    lapsed.push_back(std::make_shared<TimedBoostActivation>(*boost));
}

void LocalTimedBoostProvider::RunOn(const SharedBoost& boost)
{
    // Begun after where the clock is put right to, it begins now, as a boost taken while the clock ran ahead does: it
    // never has more than its length left.
    DateTimeProvider::Instance().Settle(boost->StartDate, boost->StartSettled, {}, {}, true);
    for (const BoostSeconds& taken : boost->TakenBack)
        boost->TakeOff(taken.From, taken.To);
    boost->TakenBack.clear();
    if (HasExpired(*boost))
        return;
    // Taken again meanwhile, it has the one taken again on top, as taking it again while it ran would have given.
    const auto same = std::ranges::find_if(boosts, [&](const SharedBoost& each) { return each->SameAs(*boost); });
    if (same == boosts.end())
    {
        boosts.push_back(boost);
        OnBoostActivated.Raise(boost);
        return;
    }
    (*same)->TakeIn(*boost);
    OnBoostActivated.Raise(*same);
}

Routine LocalTimedBoostProvider::MultiplierUpdater()
{
    const IDateTimeProvider& clock = DateTimeProvider::Instance();
    for (;;)
    {
        FollowClock();
        for (const SharedBoost& boost : Matching(boosts, HasExpired))
        {
            if (clock.RanOutAhead(boost->StartDate, boost->EndDate()))
                Lapse(boost);
            ClearBoost(boost);
        }
        co_yield Yielder::WaitOneSecond;
    }
}

bool WorkstationTimedBoostProvider::ActivateWorkstationBoost(std::string_view id, float multiplier, float duration,
                                                             MapId map, WorkstationId workstation)
{
    return Activate(FirstWithId(InScope(ActiveBoosts(), map, workstation), id),
                    StartingNow(id, multiplier, duration, TimedBoostType::Workstation, map, workstation));
}

TimeSpan WorkstationTimedBoostProvider::GetMinimumDurationLeft(MapId map, WorkstationId workstation) const
{
    return LeastTimeLeft(InScope(ActiveBoosts(), map, workstation));
}

float WorkstationTimedBoostProvider::GetTotalMultiplier(MapId map, WorkstationId workstation) const
{
    return Total(InScope(ActiveBoosts(), map, workstation));
}

bool WorkstationTimedBoostProvider::IsAnyBoostActive(MapId map, WorkstationId workstation) const
{
    return !InScope(ActiveBoosts(), map, workstation).empty();
}

bool WorkstationTimedBoostProvider::IsAnyWorkstationBoostActive(MapId map, WorkstationId workstation) const
{
    return std::ranges::any_of(InScope(ActiveBoosts(), map, workstation), [](const SharedBoost& boost) {
        return boost->BoostType == TimedBoostType::Workstation;
    });
}

TimedBoostManager::TimedBoostManager(TimedBoostManagerData& data, ICoroutineRunner& runner)
    : income(data.ActiveIncomeBoosts, runner, &data.LapsedIncomeBoosts, &data.IncomeBehind),
      guestRate(data.ActiveGuestRateBoosts, runner, &data.LapsedGuestRateBoosts, &data.GuestRateBehind),
      roundTime(data.ActiveRoundTimeBoosts, runner, &data.LapsedRoundTimeBoosts, &data.RoundTimeBehind),
      guestMoveSpeed(data.ActiveGuestMovespeedBoosts, runner, &data.LapsedGuestMovespeedBoosts,
                     &data.GuestMovespeedBehind)
{
}
}
