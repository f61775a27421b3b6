/*
 * Finds the delay for a reminder in three steps: it moves the moment into the permitted hours,
 * raises the delay to the minimum, then steps behind delays already taken.
 */
#include "services/notifications/local_notification_scheduler.h"

#include <algorithm>

namespace Velmora::Notifications
{

TimeSpan LocalNotificationScheduler::GetNextAvailableTime(TimeSpan timeToNotify, DateTime now,
                                                          const std::vector<TimeSpan>& scheduledNotifications) const
{
    const TimeSpan interval = TimeSpan::FromSeconds(settings.NotificationInterval);
    const TimeSpan candidate =
        std::max(NextPermitted(now + timeToNotify) - now, TimeSpan::FromSeconds(settings.MinimumTimeToNotify));

    // Each reminder in the way widens the window, so a chain of them is followed to its end.
    TimeSpan free = candidate;
    // With an interval of 900, a candidate of 3600, and 3600 and 4500 taken, the first hit sets
    // free to 4500 and the window to 1800, and the second sets free to 5400. Ascending input
    // matters, since the last hit decides.
    TimeSpan window = interval;
    for (const TimeSpan taken : scheduledNotifications)
    {
        if (taken < candidate || taken - candidate > window)
            continue;
        window += interval;
        free = taken + interval;
    }
    return free;
}

// With hours 8 to 22, 03:00 becomes 08:00 the same day, 22:00 becomes 08:00 the next day, and
// 21:59 stays.
DateTime LocalNotificationScheduler::NextPermitted(DateTime target) const
{
    if (target.Hour() < settings.StartHour)
        return target.Date().AddHours(settings.StartHour);
    if (target.Hour() >= settings.EndHour)
        return target.Date().AddDays(1).AddHours(settings.StartHour);
    return target;
}

}
