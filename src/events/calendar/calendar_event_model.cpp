/*
 * Runs one calendar event from waiting, through its window for acceptance, to the end of its
 * boost. State is not stored but worked out from the clock and the trigger time, and a routine
 * polls it once a second to raise events on a change. Trigger writes the acceptance into the
 * shared schedule record and lets the subclass start its kind of boost. AcceptEndTimeCalculator
 * decides when the window closes, and the factory picks the subclass by event type.
 */
#include "events/calendar/calendar_event_model.h"

#include "economy/boosts/timed_boost_manager.h"
#include "engine/core/frame.h"
#include "engine/resources/localization.h"
#include "foundation/text/format.h"
#include "foundation/timers/yielder.h"
#include "services/analytics/analytics_manager.h"

namespace Fennowick
{

namespace
{

class IncomeCalendarEventModel final : public CalendarEventModel
{
    static constexpr const char* BOOST_ID = "CALENDAR_INCOME_MULTIPLIER";
    using CalendarEventModel::CalendarEventModel;

    void OnTrigger(ITimedBoostManager& boosts, float seconds) override
    {
        boosts.IncomeBoost().ActivateWorkstationBoost(BOOST_ID, BoostMultiplier(), seconds, MapId(), WorkstationId());
    }
};

class RoundTimeCalendarEventModel final : public CalendarEventModel
{
    static constexpr const char* BOOST_ID = "CALENDAR_ROUND_TIME_BOOST";
    using CalendarEventModel::CalendarEventModel;

    void OnTrigger(ITimedBoostManager& boosts, float seconds) override
    {
        boosts.RoundTimeBoost().ActivateWorkstationBoost(BOOST_ID, BoostMultiplier(), seconds, MapId(),
                                                         WorkstationId());
    }
};

class GuestRateCalendarEventModel final : public CalendarEventModel
{
    static constexpr const char* BOOST_ID = "CALENDAR_GUEST_RATE_BOOST";
    using CalendarEventModel::CalendarEventModel;

    void OnTrigger(ITimedBoostManager& boosts, float seconds) override
    {
        // Unlike the other two boosts this one takes no venue: it applies to the whole city of the
        // event.
        boosts.GuestRateBoost().ActivateLocalBoost(BOOST_ID, BoostMultiplier(), seconds, MapId());
    }
};

const CalendarEventData* EventAfter(const CalendarScheduleData& schedule, size_t index)
{
    // Adding to the index, rather than subtracting from the size, avoids wrapping below zero on an
    // empty list. The pointer leads into EventsData, so that vector must not grow or shrink while
    // a model uses it.
    return index + 1 < schedule.EventsData.size() ? &schedule.EventsData[index + 1] : nullptr;
}

}

AcceptEndTimeCalculator::AcceptEndTimeCalculator(const CalendarEventData& currentData,
                                                 const CalendarEventData* nextData,
                                                 const CalendarEventServices& services, bool appStarting)
    : currentData(currentData), nextData(nextData), services(services)
{
    subscriptions += services.PauseNotifier.OnPause.Subscribe([this](bool paused) {
        if (!paused)
            TriggerOfflineTimer();
    });
    // Starting the app counts as coming back, just as the end of a pause does. A model made in
    // mid-session gets no fresh window until the next resume.
    if (appStarting)
        TriggerOfflineTimer();
}

DateTime AcceptEndTimeCalculator::AcceptEndTime() const
{
    return customEndTime.value_or(currentData.StartTime.AddSeconds(services.Settings.TimeToAccept));
}

void AcceptEndTimeCalculator::TriggerOfflineTimer()
{
    const DateTime now = services.Clock.UtcNow();
    // No fresh window if one was given before, if the event is already accepted, or if it has not
    // begun.
    if (customEndTime || currentData.BoostData.TriggerTime || now < currentData.StartTime)
        return;
    const float margin = services.Settings.OfflineRemainingEventTimeMax;
    // With a margin of 300 s and the next event at 12:30 the limit is 12:25, so a return at 12:20
    // is granted a window and one at 12:26 is not. The last event has no successor, so its limit
    // is the usual end plus the margin; customEndTime is still empty here, so AcceptEndTime gives
    // that usual end.
    const DateTime limit = nextData ? nextData->StartTime.AddSeconds(-margin) : AcceptEndTime().AddSeconds(margin);
    if (now < limit)
        customEndTime = now.AddSeconds(services.Settings.OfflineTimeToAccept);
}

// Members are initialized in the order of their declaration. Title and Description must read the
// record before it is moved into schedule, and data, services and calculator each refer to members
// set before them. The checked at() covers the later uses of the same index.
CalendarEventModel::CalendarEventModel(std::shared_ptr<CalendarScheduleData> record, size_t index,
                                       const CalendarEventServices& shared, ICoroutineRunner& runner, bool appStarting)
    : Title(record->EventsData.at(index).Title.Translate()),
      Description(record->EventsData[index].Description.Translate()), schedule(std::move(record)),
      data(schedule->EventsData[index]), services(shared),
      calculator(data, EventAfter(*schedule, index), services, appStarting), timerRoutine(runner)
{
    // Up to its first wait the routine only reads State, which calls nothing virtual, so it can
    // start before the derived part exists.
    timerRoutine.Start(WatchState());
}

TimeSpan CalendarEventModel::BoostRemainingDuration() const
{
    return BoostTriggered() ? TriggerTime()->AddSeconds(BoostDuration()) - Now() : TimeSpan::Zero;
}

CalendarEventState CalendarEventModel::State() const
{
    // Available requires that the event is not accepted, so it cannot overlap with a running
    // boost. Unavailable stands both for an event yet to begin and for one that is over.
    if (Available())
        return CalendarEventState::Available;
    return BoostActive() ? CalendarEventState::InProgress : CalendarEventState::Unavailable;
}

void CalendarEventModel::Trigger()
{
    // An expired window is let through because WatchState accepts on the player's behalf just
    // after the window closes. What throws is an event that has not begun, or one already accepted
    // while its window is still open.
    if (!Available() && !TimeToAcceptExpired())
    {
        Log::Warning(Format("TriggerTime.HasValue={0}, utcNow={1}, StartTime{2}, AcceptEndTime={3}, EventId={4}",
                            BoostTriggered(), Now(), StartTime(), AcceptEndTime(), EventId()));
        throw InvalidOperationError("Unable to trigger expired event");
    }
    // Must be set before BoostRemainingDuration is read below, which gives zero without a trigger
    // time. Since data refers into the schedule, the time lands in the shared record.
    if (!BoostTriggered())
        data.BoostData.TriggerTime = Now();
    if (IsTutorialEvent())
        services.Analytics.TutorialCalendarEventTriggered();
    OnTrigger(services.Boosts, static_cast<float>(BoostRemainingDuration().TotalSeconds()));
    // Raised after the boost has started, so that listeners find it running.
    OnTriggered.Raise(*this);
}

Routine CalendarEventModel::WatchState()
{
    // Starting from the current state means that an event already available is not announced as a
    // change.
    for (CalendarEventState previous = State();;)
    {
        co_yield Yielder::WaitOneSecond;
        const CalendarEventState state = State();
        if (std::exchange(previous, state) == state)
            continue;
        // A change to Unavailable comes from a window that closed or a boost that ended, so
        // watching stops. Waiting for the start is no change and keeps the loop going.
        if (state == CalendarEventState::Unavailable)
            break;
        if (state == CalendarEventState::Available)
            OnEventAvailable.Raise(*this);
    }
    // Without a trigger time it was the window that ran out, which is the one case for accepting
    // automatically.
    if (services.Settings.AutoAccept && !BoostTriggered())
        Trigger();
    else
        OnAvailableEventExpired.Raise();
}

void CalendarEventModel::WhenDisposed()
{
    // The routine and the calculator, with its pause subscription, are stopped separately. The
    // record stays, so getters still work.
    timerRoutine.Dispose();
    calculator.Dispose();
}

CalendarEventModelFactory CalendarEventModelFactory::Instance(IApplicationPauseNotifier& pauses,
                                                              ITimedBoostManager& boosts)
{
    // Kept from the first call, so that models made later share the same settings, until the
    // frame's shutdown clears them and the next call reads them again.
    static std::optional<CalendarGeneralSettings> settings;
    static const Subscription forget = Frame::OnShutdown().Subscribe([] { settings.reset(); });
    if (!settings)
        settings = RemoteCalendarEventSettings::Instance()->GeneralSettings;
    return CalendarEventModelFactory(
        {*settings, DateTimeProvider::Instance(), pauses, AnalyticsManager::Instance(), boosts});
}

std::shared_ptr<CalendarEventModel> CalendarEventModelFactory::Create(
    const std::shared_ptr<CalendarScheduleData>& schedule, size_t index, ICoroutineRunner& runner,
    bool appStarting) const
{
    // A bad index throws here, before a model is made.
    switch (schedule->EventsData.at(index).EventType)
    {
    case CalendarEventType::Income:
        return std::make_shared<IncomeCalendarEventModel>(schedule, index, services, runner, appStarting);
    case CalendarEventType::RoundTime:
        return std::make_shared<RoundTimeCalendarEventModel>(schedule, index, services, runner, appStarting);
    case CalendarEventType::GuestRate:
        return std::make_shared<GuestRateCalendarEventModel>(schedule, index, services, runner, appStarting);
    }
    throw NotSupportedError("There is no such type of calendar event.");
}

}
