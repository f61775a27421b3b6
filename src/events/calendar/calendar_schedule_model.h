#pragma once

#include "economy/currency/currency_info.h"
#include "events/calendar/calendar_event_model.h"

namespace Fennowick
{

class HardCurrencyWallet;

/// A run of events, and the prize for accepting enough of them. Whether the prize was paid is saved with the schedule;
/// a save from before that follows it from the count of accepted events.
class CalendarScheduleModel : public Disposable
{
public:
    Event<CalendarEventModel&> OnEventTriggered, OnEventAvailable;
    Event<> OnAvailableEventExpired;
    Event<const CurrencyInfo&> OnScheduleRewardGranted;

    CalendarScheduleModel(std::shared_ptr<CalendarScheduleData> data,
                          const CalendarEventModelFactory& eventModelFactory, HardCurrencyWallet& wallet,
                          const CalendarGeneralSettings& settings, ICoroutineRunner& runner,
                          IAnalyticsManager& analytics);

    /// Builds the events. `appStarting` counts as a return to the game.
    void Initialize(bool appStarting);

    /// Earliest first.
    const std::vector<std::shared_ptr<CalendarEventModel>>& Events() const { return events; }
    /// Null when none is available.
    CalendarEventModel* FirstAvailableEvent() const;
    bool IsTutorial() const;
    Fennowick::MapId MapId() const { return data->EventsData.at(0).MapId; }

    DateTime StartTime() const { return data->StartTime; }
    DateTime EndTime() const { return StartTime().AddSeconds(settings.ScheduleDuration); }
    /// The tutorial's schedule gives way as soon as its boost is over, and not before.
    DateTime NextScheduleStartTime() const;

    int HardCurrencyReward() const { return settings.HardCurrencyReward; }
    int EventsRequiredForReward() const;
    int TriggeredEventCount() const;

    /// Accepts the first available event, if there is one.
    void TriggerAvailableEvent();

private:
    void WhenDisposed() override;
    void HandleEventTriggered(CalendarEventModel& event, int index);

    std::shared_ptr<CalendarScheduleData> data;
    CalendarEventModelFactory eventModelFactory;
    HardCurrencyWallet& wallet;
    CalendarGeneralSettings settings;
    ICoroutineRunner& runner;
    IAnalyticsManager& analytics;
    std::vector<std::shared_ptr<CalendarEventModel>> events;
    bool rewarded = false;
};

using ICalendarScheduleModel = CalendarScheduleModel;

}
