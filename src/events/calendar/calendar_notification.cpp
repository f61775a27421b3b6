/*
 * Decides whether a reminder of a schedule has something to say and after how many seconds, by the
 * number it was built with. Number 1 reads the running schedule through the callback each time it
 * is asked, while 2 and 3 take their delays from the remote settings and need no schedule.
 */
#include "events/calendar/calendar_notification.h"

#include "events/calendar/calendar_model.h"
#include "foundation/providers/date_time_provider.h"

namespace Velmora::Notifications
{

using namespace Fennowick;

SportsCalendarScheduleReadyNotification::SportsCalendarScheduleReadyNotification(
    int notifyAfterScheduleCount, ILocalNotificationSettings& settings, const ITutorialStepStateProvider& tutorial,
    FindSchedule activeSchedule)
    : GameNotificationKind(LocalNotificationType::SportsCalendarScheduleReady, settings, tutorial),
      notifyAfterScheduleCount(notifyAfterScheduleCount), activeSchedule(std::move(activeSchedule))
{
    if (notifyAfterScheduleCount == 0)
        throw ArgumentError("0 is not a valid value for notifyAfterScheduleCount");
}

// Reminder 1 reads its delay from the running schedule without a null check, so `DelaySeconds`
// relies on this having been true first.
bool SportsCalendarScheduleReadyNotification::HasSomethingToSay() const
{
    return *RemoteSettings::CalendarAB.Value() && (notifyAfterScheduleCount != 1 || activeSchedule());
}

double SportsCalendarScheduleReadyNotification::DelaySeconds(const LocalNotificationEntrySettings&) const
{
    // The time left until the next schedule: one that follows in two hours gives 7200.
    if (notifyAfterScheduleCount == 1)
        return (activeSchedule()->NextScheduleStartTime() - DateTimeProvider::Instance().UtcNow()).TotalSeconds();
    if (notifyAfterScheduleCount == 2)
        return RemoteCalendarEventSettings::Instance()->GeneralSettings.SecondLocalNotificationTime;
    if (notifyAfterScheduleCount == 3)
        return RemoteCalendarEventSettings::Instance()->GeneralSettings.ThirdLocalNotificationTime;
    throw NotSupportedError(fmt::format("There is no reminder number {} of a schedule.", notifyAfterScheduleCount));
}

}
