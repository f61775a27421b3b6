#include "events/calendar/calendar_model.h"

#include "city/management/management_center.h"
#include "foundation/timers/yielder.h"

namespace Fennowick
{

namespace
{

bool IsTutorial(const CalendarScheduleData& schedule)
{
    const auto isTutorial = [](const auto& event) { return event.EventId == CalendarEventModel::TUTORIAL_EVENT_ID; };
    return std::ranges::any_of(schedule.EventsData, isTutorial);
}

/// The tutorial's schedule gives way once all of it has been accepted, whatever the clock does.
bool IsTutorialDone(const CalendarScheduleData& schedule)
{
    const auto isAccepted = [](const auto& event) { return event.BoostData.TriggerTime.has_value(); };
    return IsTutorial(schedule) && std::ranges::all_of(schedule.EventsData, isAccepted);
}
}

CalendarModel::CalendarModel(IDateTimeProvider& clock, SportsCalendarData& data,
                             const CalendarGeneralSettings& settings,
                             std::unique_ptr<ICalendarScheduleDataFactory> scheduleGenerator,
                             const CalendarEventModelFactory& eventModelFactory, HardCurrencyWallet& wallet,
                             ICoroutineRunner& runner, IAnalyticsManager& analytics,
                             IManagementCenterModel& managementCenter)
    : clock(clock), data(data), settings(settings), scheduleGenerator(std::move(scheduleGenerator)),
      eventModelFactory(eventModelFactory), wallet(wallet), runner(runner), analytics(analytics),
      scheduleTimerRoutine(runner)
{
    // The new city gets a schedule of its own when it opens.
    subscriptions += managementCenter.OnNewMapUnlock.Subscribe([&data] {
        data.ActiveSchedule.reset();
        data.LapsedSchedules.clear();
    });
}

void CalendarModel::CreateTutorialSchedule()
{
    data.ActiveSchedule = std::make_shared<CalendarScheduleData>(scheduleGenerator->CreateTutorialSchedule());
    data.ActiveSchedule->BegunBehindBy = clock.Behind();
    data.WasTutorialScheduleTriggered = true;
    EvaluateSchedule(false);
}

void CalendarModel::SettleSchedule()
{
    if (data.ActiveSchedule)
        SettleSchedule(*data.ActiveSchedule);
}

void CalendarModel::SettleSchedule(CalendarScheduleData& schedule) const
{
    // A schedule begun while the clock ran ahead begins now once the clock is put right, its events with it; an
    // event accepted then was accepted now.
    std::vector<DateTime*> reckoned;
    for (CalendarEventData& event : schedule.EventsData)
    {
        reckoned.push_back(&event.StartTime);
        if (std::optional<DateTime>& accepted = event.BoostData.TriggerTime)
            reckoned.push_back(&*accepted);
    }
    clock.Settle(schedule.StartTime, schedule.StartSettled, reckoned);
    for (CalendarEventData& event : schedule.EventsData)
        if (std::optional<DateTime>& accepted = event.BoostData.TriggerTime)
            clock.Settle(*accepted);
}

void CalendarModel::LapseSchedule()
{
    if (!data.ActiveSchedule || IsTutorialDone(*data.ActiveSchedule) ||
        std::ranges::any_of(data.LapsedSchedules,
                            [&](const LapsedCalendarSchedule& each) { return each.Schedule == data.ActiveSchedule; }))
        return;
    const DateTime begun = data.ActiveSchedule->StartTime;
    if (std::optional<ClockLapse> lapse = ClockLapse::GivingWay(
            clock, begun, settings.CycleEnd(begun), data.ActiveSchedule->BegunBehindBy, data.LapsedSchedules,
            [this](const LapsedCalendarSchedule& each) { return End(each); }))
        ClockLapse::Keep(data.LapsedSchedules, {*lapse, data.ActiveSchedule});
}

bool CalendarModel::BringBackLapsedSchedule()
{
    std::erase_if(data.LapsedSchedules, [](const LapsedCalendarSchedule& each) { return !each.Schedule; });
    if (data.LapsedSchedules.empty())
        return false;
    // Those made after the one that comes back were made in time that did not pass. The time the clock spent ahead is
    // not given back: at most the schedule has what it lost there. Only a clock that comes back into the same jump as
    // the schedule's end shows again the time it had lost there: one set back into other time that it jumped over is
    // set back, and what runs now waits as it stands. So is one set back below where that jump began, into a jump
    // made later over the same time, when the schedule had given way already.
    std::vector<LapsedCalendarSchedule>& lapsed = data.LapsedSchedules;
    DateTime latestEnd;
    const auto each = ClockLapse::ComingBack(
        clock, lapsed, [this](const LapsedCalendarSchedule& schedule) { return End(schedule); },
        [this](LapsedCalendarSchedule& schedule) { SettleSchedule(*schedule.Schedule); },
        [](const LapsedCalendarSchedule& schedule) { return schedule.Schedule->StartTime; },
        [](LapsedCalendarSchedule& schedule, TimeSpan by) { Move(*schedule.Schedule, by); }, latestEnd);
    if (each == lapsed.end())
    {
        BeginAfter(latestEnd);
        return false;
    }
    // Its time has one prize: one paid by a schedule made in the time that did not pass was paid for it.
    const auto paid = [](const auto& schedule) { return schedule && schedule->PrizeGranted; };
    each->Schedule->PrizeGranted =
        each->Schedule->PrizeGranted || paid(data.ActiveSchedule) ||
        std::ranges::any_of(std::next(each), lapsed.end(), [&](const auto& later) { return paid(later.Schedule); });
    data.ActiveSchedule = each->Schedule;
    lapsed.erase(each, lapsed.end());
    return true;
}

DateTime CalendarModel::End(const LapsedCalendarSchedule& lapsed) const
{
    return lapsed.Schedule ? settings.CycleEnd(lapsed.Schedule->StartTime) : DateTime::MaxValue;
}

void CalendarModel::Move(CalendarScheduleData& schedule, TimeSpan by)
{
    // Its events move with it; one accepted was accepted when it was.
    schedule.StartTime += by;
    for (CalendarEventData& event : schedule.EventsData)
        if (!event.BoostData.TriggerTime)
            event.StartTime += by;
}

void CalendarModel::BeginAfter(DateTime before)
{
    if (CalendarScheduleData* schedule = data.ActiveSchedule.get())
        ClockLapse::FollowOn(
            before, *schedule, [](const CalendarScheduleData& each) { return each.StartTime; },
            [this](CalendarScheduleData& each) { SettleSchedule(each); }, Move);
}

IDateTimeProvider::NextCycle CalendarModel::NextSchedule() const
{
    // One that ran out in play gave way as it ran out, and the next began there, as would those after it. The
    // tutorial's schedule gives way once it is done, whenever that is.
    const std::shared_ptr<CalendarScheduleData>& schedule = data.ActiveSchedule;
    if (!schedule || IsTutorial(*schedule))
        return {clock.UtcNow(), clock.Behind()};
    const DateTime end = settings.CycleEnd(schedule->StartTime);
    return clock.NextCycleAfter(schedule->StartTime, end, settings.CycleEnd(end) - end, schedule->BegunBehindBy);
}

bool CalendarModel::IsNewScheduleDue()
{
    BringBackLapsedSchedule();
    SettleSchedule();
    if (!data.ActiveSchedule)
        return true;
    if (IsTutorialDone(*data.ActiveSchedule))
        return true;
    return settings.CycleEnd(data.ActiveSchedule->StartTime) <= clock.UtcNow();
}

void CalendarModel::EvaluateSchedule(bool appStarting)
{
    if (IsNewScheduleDue())
    {
        if (!data.WasTutorialScheduleTriggered)
            return;
        // Begun where the one before ran out in play, the next may be over as well, its end jumped over or passed
        // while the player was away: it gives way at once, as any other does, and the one after begins now.
        for (int each = 0; each < 2; ++each)
        {
            const IDateTimeProvider::NextCycle next = NextSchedule();
            const auto since = static_cast<float>(std::max(clock.UtcNow() - next.From, TimeSpan{}).TotalSeconds());
            LapseSchedule();
            data.ActiveSchedule = std::make_shared<CalendarScheduleData>(scheduleGenerator->CreateSchedule(since));
            data.ActiveSchedule->BegunBehindBy = next.BegunBehindBy;
            if (settings.CycleEnd(data.ActiveSchedule->StartTime) > clock.UtcNow())
                break;
        }
    }

    auto schedule =
        MakeOwned<CalendarScheduleModel>(data.ActiveSchedule, eventModelFactory, wallet, settings, runner, analytics);
    scheduleSubscriptions.Clear();
    scheduleSubscriptions +=
        schedule->OnEventAvailable.Subscribe([this](auto& event) { OnEventAvailable.Raise(event); });
    scheduleSubscriptions +=
        schedule->OnEventTriggered.Subscribe([this](auto& event) { OnEventTriggered.Raise(event); });
    scheduleSubscriptions += schedule->OnAvailableEventExpired.Subscribe([this] { OnAvailableEventExpired.Raise(); });
    activeSchedule = std::move(schedule);
    activeSchedule->Initialize(appStarting);

    OnActiveScheduleChange.Raise();
    scheduleTimerRoutine.Start(AwaitNextSchedule());
}

Routine CalendarModel::AwaitNextSchedule()
{
    // It waits before it looks, so that settings with a cycle of no length cannot make schedules without end.
    do
    {
        co_yield Yielder::WaitOneSecond;
        if (BringBackLapsedSchedule())
            break;
        SettleSchedule();
    } while (clock.UtcNow() < activeSchedule->NextScheduleStartTime());
    EvaluateSchedule(false);
}

void CalendarModel::WhenDisposed()
{
    scheduleTimerRoutine.Dispose();
    scheduleSubscriptions.Clear();
    activeSchedule.Reset();
    OnDisposed.Raise();
}

}
