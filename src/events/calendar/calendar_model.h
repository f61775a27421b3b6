#pragma once

#include "events/calendar/calendar_data_factories.h"
#include "events/calendar/calendar_schedule_model.h"

namespace Fennowick
{

class IManagementCenterModel;

/// The sports calendar, rebuilt from the save whenever a city opens. It makes a new schedule when one is due, and
/// passes on what happens in the active one.
class CalendarModel : public Disposable
{
public:
    /// The player asks for the calendar's screen.
    Event<> OnInteract;
    /// A schedule model was built, be it over the same saved schedule.
    Event<> OnActiveScheduleChange;
    Event<CalendarEventModel&> OnEventAvailable, OnEventTriggered;
    Event<> OnAvailableEventExpired;
    Event<> OnDisposed;

    CalendarModel(IDateTimeProvider& clock, SportsCalendarData& data, const CalendarGeneralSettings& settings,
                  std::unique_ptr<ICalendarScheduleDataFactory> scheduleGenerator,
                  const CalendarEventModelFactory& eventModelFactory, HardCurrencyWallet& wallet,
                  ICoroutineRunner& runner, IAnalyticsManager& analytics, IManagementCenterModel& managementCenter);

    /// Null until the tutorial has handed out its schedule, or been skipped.
    CalendarScheduleModel* ActiveSchedule() const { return activeSchedule.Get(); }

    /// Reads the save as at the opening of a city.
    void Initialize() { EvaluateSchedule(true); }
    void CreateTutorialSchedule();
    void Interact() { OnInteract.Raise(); }
    /// Needs an active schedule.
    void TriggerAvailableEvent() { activeSchedule->TriggerAvailableEvent(); }

private:
    void WhenDisposed() override;
    /// Settles first a schedule begun while the clock ran ahead, and brings back one that ended only because of it.
    bool IsNewScheduleDue();
    /// Where the schedule that follows the active one begins, now that it is due.
    IDateTimeProvider::NextCycle NextSchedule() const;
    void SettleSchedule(CalendarScheduleData& schedule) const;
    void SettleSchedule();
    /// Keeps the active schedule, about to give way, if the clock jumped over its end unseen, or if it ran out in play
    /// after one that gave way so (`ClockLapse::RanOut`).
    void LapseSchedule();
    /// Whether a schedule that lapsed has come back, the clock having been put right before its end; drops those
    /// that the clock has since seen end.
    bool BringBackLapsedSchedule();
    /// Where a schedule that gave way ends; the end of time for one that is gone.
    DateTime End(const LapsedCalendarSchedule& lapsed) const;
    /// Moves a schedule's start by `by`, and its events with it, but for those accepted.
    static void Move(CalendarScheduleData& schedule, TimeSpan by);
    /// Moves the active schedule, begun ahead once the one before it gave way, to `before`, where that one ends, once a
    /// put-right shows that it ran up to there (`ClockLapse::FollowOn`).
    void BeginAfter(DateTime before);
    void EvaluateSchedule(bool appStarting);
    Routine AwaitNextSchedule();

    IDateTimeProvider& clock;
    SportsCalendarData& data;
    CalendarGeneralSettings settings;
    std::unique_ptr<ICalendarScheduleDataFactory> scheduleGenerator;
    CalendarEventModelFactory eventModelFactory;
    HardCurrencyWallet& wallet;
    ICoroutineRunner& runner;
    IAnalyticsManager& analytics;
    Owned<CalendarScheduleModel> activeSchedule;
    /// What the active schedule passes on; a replaced schedule is no longer heard.
    Subscriptions scheduleSubscriptions;
    UniqueCoroutine scheduleTimerRoutine;
};

using ICalendarModel = CalendarModel;

}
