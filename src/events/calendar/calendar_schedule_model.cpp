/*
 * Runs one saved schedule: it builds a model for each saved event, passes on what they raise, and
 * pays the prize once enough are accepted. Construct it, subscribe, then call `Initialize`, as
 * there are no events before that. An acceptance comes back through the event's `OnTriggered` to
 * `HandleEventTriggered`, which tells the listeners and analytics before it looks at the prize.
 */
#include "events/calendar/calendar_schedule_model.h"

#include "economy/wallets/wallet.h"
#include "services/analytics/analytics_manager_interface.h"

namespace Fennowick
{

CalendarScheduleModel::CalendarScheduleModel(std::shared_ptr<CalendarScheduleData> data,
                                             const CalendarEventModelFactory& eventModelFactory,
                                             HardCurrencyWallet& wallet, const CalendarGeneralSettings& settings,
                                             ICoroutineRunner& runner, IAnalyticsManager& analytics)
    : data(std::move(data)), eventModelFactory(eventModelFactory), wallet(wallet), settings(settings), runner(runner),
      analytics(analytics)
{
}

// Whether the prize was paid is worked out last, since it counts the events just built. At least
// one acceptance is asked for: with a required count of 0, an untouched older save would otherwise
// pass as paid.
void CalendarScheduleModel::Initialize(bool appStarting)
{
    for (int index = 0; index < std::ssize(data->EventsData); ++index)
    {
        // The reference is to the event itself, not to its slot in the vector, so it stays valid
        // in the handlers as the vector grows.
        CalendarEventModel& event = *events.emplace_back(eventModelFactory.Create(data, index, runner, appStarting));
        subscriptions += event.OnTriggered.Subscribe([this, &event, index] { HandleEventTriggered(event, index); });
        subscriptions += event.OnEventAvailable.Subscribe([this, &event] { OnEventAvailable.Raise(event); });
        subscriptions += event.OnAvailableEventExpired.Subscribe([this] { OnAvailableEventExpired.Raise(); });
    }
    // Older saves do not say whether the prize was paid; for them the count that it needs today decides.
    rewarded = data->PrizeGranted || TriggeredEventCount() >= std::max(1, EventsRequiredForReward());
}

CalendarEventModel* CalendarScheduleModel::FirstAvailableEvent() const
{
    const auto found = std::ranges::find_if(events, &CalendarEventModel::Available);
    return found == events.end() ? nullptr : found->get();
}

bool CalendarScheduleModel::IsTutorial() const
{
    return std::ranges::any_of(events, &CalendarEventModel::IsTutorialEvent);
}

// The tutorial has no fixed end, so the two extremes steer the owner's wait for `UtcNow` to reach
// this time: `MaxValue` keeps it waiting, and `MinValue` ends it at the next look.
DateTime CalendarScheduleModel::NextScheduleStartTime() const
{
    if (!IsTutorial())
        return settings.CycleEnd(StartTime());
    const auto isOver = [](const auto& event) { return event->BoostTriggered() && !event->BoostActive(); };
    return std::ranges::all_of(events, isOver) ? DateTime::MinValue : DateTime::MaxValue;
}

// The fraction is dropped, so a ratio of 0.7 asks for three of five events, not four.
int CalendarScheduleModel::EventsRequiredForReward() const
{
    // In single precision 0.7 of ten events is seven; in double it would be six.
    return static_cast<int>(settings.PrizeRequirementRatio * static_cast<float>(events.size()));
}

int CalendarScheduleModel::TriggeredEventCount() const
{
    return static_cast<int>(std::ranges::count_if(events, &CalendarEventModel::BoostTriggered));
}

void CalendarScheduleModel::TriggerAvailableEvent()
{
    if (CalendarEventModel* event = FirstAvailableEvent())
        event->Trigger();
}

void CalendarScheduleModel::HandleEventTriggered(CalendarEventModel& event, int index)
{
    const auto count = static_cast<int>(events.size());
    OnEventTriggered.Raise(event);
    analytics.ScheduleEventAccepted(event.EventId(), count, index, wallet.Current());
    // With seven of ten required, the seventh acceptance goes on to the prize and the eighth stops
    // here. The tutorial's schedule pays none.
    if (rewarded || IsTutorial() || TriggeredEventCount() < EventsRequiredForReward())
        return;

    const CurrencyInfo prize{Number(HardCurrencyReward()), CurrencyType::Hard, MapId::Invalid};
    wallet.Earn(HardCurrencyReward(), CurrencyEarnSource::Calendar);
    // The saved flag outlasts this model. If the prize was paid at seven and the settings later
    // ask for eight, the count alone would let the eighth acceptance pay again.
    rewarded = data->PrizeGranted = true;
    analytics.ScheduleBonusCollected(count, wallet.Current(), prize);
    OnScheduleRewardGranted.Raise(prize);
}

void CalendarScheduleModel::WhenDisposed()
{
    // Others may hold a share of an event, as a pending reveal does, so letting go of the vector
    // would not be enough to end it.
    for (const auto& event : events)
        event->Dispose();
}

}
