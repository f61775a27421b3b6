#include "events/calendar/calendar_model.h"

#include "city/management/management_center.h"
#include "foundation/timers/yielder.h"

namespace Fennowick
{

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
    subscriptions += managementCenter.OnNewMapUnlock.Subscribe([&data] { data.ActiveSchedule.reset(); });
}

void CalendarModel::CreateTutorialSchedule()
{
    data.ActiveSchedule = std::make_shared<CalendarScheduleData>(scheduleGenerator->CreateTutorialSchedule());
    data.WasTutorialScheduleTriggered = true;
    EvaluateSchedule(false);
}

void CalendarModel::SettleSchedule()
{
    if (!data.ActiveSchedule)
        return;
    // A schedule begun while the clock ran ahead begins now once the clock is put right, its events with it; an
    // event accepted then was accepted now.
    CalendarScheduleData& schedule = *data.ActiveSchedule;
    std::vector<DateTime*> reckoned;
    for (CalendarEventData& event : schedule.EventsData)
    {
        reckoned.push_back(&event.StartTime);
        if (std::optional<DateTime>& accepted = event.BoostData.TriggerTime)
            reckoned.push_back(&*accepted);
    }
    clock.Settle(schedule.StartTime, reckoned);
    for (CalendarEventData& event : schedule.EventsData)
        if (std::optional<DateTime>& accepted = event.BoostData.TriggerTime)
            clock.Settle(*accepted);
}

bool CalendarModel::IsNewScheduleDue()
{
    SettleSchedule();
    if (!data.ActiveSchedule)
        return true;
    const std::vector<CalendarEventData>& events = data.ActiveSchedule->EventsData;
    const auto isTutorial = [](const auto& event) { return event.EventId == CalendarEventModel::TUTORIAL_EVENT_ID; };
    const auto isAccepted = [](const auto& event) { return event.BoostData.TriggerTime.has_value(); };
    if (std::ranges::any_of(events, isTutorial) && std::ranges::all_of(events, isAccepted))
        return true;
    return settings.CycleEnd(data.ActiveSchedule->StartTime) <= clock.UtcNow();
}

void CalendarModel::EvaluateSchedule(bool appStarting)
{
    if (IsNewScheduleDue())
    {
        if (!data.WasTutorialScheduleTriggered)
            return;
        data.ActiveSchedule = std::make_shared<CalendarScheduleData>(scheduleGenerator->CreateSchedule(0));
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
