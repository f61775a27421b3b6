#pragma once

#include "events/calendar/calendar_settings.h"
#include "events/calendar/sports_calendar_data.h"
#include "foundation/notifiers/application_pause_notifier.h"
#include "foundation/providers/date_time_provider.h"
#include "foundation/timers/unique_coroutine.h"

namespace Fennowick
{

class IAnalyticsManager;
class ITimedBoostManager;

enum class CalendarEventState
{
    Unavailable,
    Available,
    InProgress,
};

/// What every event of a calendar works with.
struct CalendarEventServices
{
    CalendarGeneralSettings Settings;
    IDateTimeProvider& Clock;
    IApplicationPauseNotifier& PauseNotifier;
    IAnalyticsManager& Analytics;
    ITimedBoostManager& Boosts;
};

/// Knows until when an event can be accepted. A player who comes back to an event that has begun gets a fresh window,
/// once, unless the next event is too near. That window replaces the usual one even if it ends sooner.
class AcceptEndTimeCalculator : public Disposable
{
public:
    /// `nextData` is null for the last event of a schedule.
    AcceptEndTimeCalculator(const CalendarEventData& currentData, const CalendarEventData* nextData,
                            const CalendarEventServices& services, bool appStarting);

    DateTime AcceptEndTime() const;

private:
    void TriggerOfflineTimer();

    const CalendarEventData& currentData;
    const CalendarEventData* nextData;
    const CalendarEventServices& services;
    std::optional<DateTime> customEndTime;
};

/// One sports event at one venue: from its start the player may accept it for a while, which starts its boost. It is
/// shared, and can still be read once disposed, because its reveal may come after the city has changed.
class CalendarEventModel : public Disposable, public std::enable_shared_from_this<CalendarEventModel>
{
public:
    static constexpr const char* TUTORIAL_EVENT_ID = "TutorialEvent";

    Event<CalendarEventModel&> OnTriggered;
    /// Not raised for an event that is available from the first.
    Event<CalendarEventModel&> OnEventAvailable;
    /// The window has run out unaccepted, or the boost has ended.
    Event<> OnAvailableEventExpired;

    const std::string Title;
    const std::string Description;

    /// It keeps the schedule's record, which the save may drop at any time.
    CalendarEventModel(std::shared_ptr<CalendarScheduleData> schedule, size_t index,
                       const CalendarEventServices& services, ICoroutineRunner& runner, bool appStarting);

    const std::string& EventId() const { return data.EventId; }
    bool IsTutorialEvent() const { return data.EventId == TUTORIAL_EVENT_ID; }
    Fennowick::MapId MapId() const { return data.MapId; }
    Fennowick::WorkstationId WorkstationId() const { return data.WorkstationId; }
    CalendarEventType Type() const { return data.EventType; }
    DateTime StartTime() const { return data.StartTime; }

    float BoostMultiplier() const { return data.BoostData.Multiplier; }
    /// Seconds.
    float BoostDuration() const { return data.BoostData.Duration; }
    std::optional<DateTime> TriggerTime() const { return data.BoostData.TriggerTime; }
    bool BoostTriggered() const { return TriggerTime().has_value(); }
    /// Zero before the event is accepted, and negative after its boost.
    TimeSpan BoostRemainingDuration() const;
    bool BoostActive() const { return BoostRemainingDuration() > TimeSpan::Zero; }

    /// The tutorial's event waits for ever.
    DateTime AcceptEndTime() const { return IsTutorialEvent() ? DateTime::MaxValue : calculator.AcceptEndTime(); }
    TimeSpan RemainingTimeToAccept() const { return AcceptEndTime() - Now(); }
    bool TimeToAcceptExpired() const { return AcceptEndTime() < Now(); }
    TimeSpan RemainingTimeToAvailable() const { return StartTime() - Now(); }
    TimeSpan TimeSinceStart() const { return Now() - StartTime(); }
    bool Available() const { return !BoostTriggered() && Now() >= StartTime() && !TimeToAcceptExpired(); }
    /// Nothing more can come of it: its boost has run, or its window has closed unaccepted. An accepted event is over
    /// when its boost ends, even while its window would still be open.
    bool IsOver() const { return !BoostActive() && (BoostTriggered() || TimeToAcceptExpired()); }
    CalendarEventState State() const;

    /// Accepts the event. Throws unless it is available or its window has run out.
    void Trigger();

protected:
    /// Starts the boost, which then lives in the boost store whatever becomes of the calendar.
    virtual void OnTrigger(ITimedBoostManager& boosts, float seconds) = 0;

private:
    void WhenDisposed() override;
    DateTime Now() const { return services.Clock.UtcNow(); }
    Routine WatchState();

    std::shared_ptr<CalendarScheduleData> schedule;
    CalendarEventData& data;
    CalendarEventServices services;
    AcceptEndTimeCalculator calculator;
    UniqueCoroutine timerRoutine;
};

using ICalendarEventModel = CalendarEventModel;

/// Builds the model that starts the boost of an event's type.
class CalendarEventModelFactory
{
public:
    explicit CalendarEventModelFactory(const CalendarEventServices& services) : services(services) {}

    /// Its settings are those of the first call in this process.
    static CalendarEventModelFactory Instance(IApplicationPauseNotifier& pauses, ITimedBoostManager& boosts);

    std::shared_ptr<CalendarEventModel> Create(const std::shared_ptr<CalendarScheduleData>& schedule, size_t index,
                                               ICoroutineRunner& runner, bool appStarting) const;

private:
    CalendarEventServices services;
};

}
