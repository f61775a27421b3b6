#pragma once

#include "foundation/time/date_time.h"

#include <vector>

namespace Velmora::Notifications
{

struct LocalNotificationManagerSettings
{
    /// No reminder comes sooner than this many seconds after the player has left.
    float MinimumTimeToNotify = 900;
    /// Seconds between two reminders that ask for the same moment.
    float NotificationInterval = 900;
    /// The permitted hours on the phone's clock, without the last.
    int StartHour = 8;
    int EndHour = 22;
};

using ILocalNotificationManagerSettings = LocalNotificationManagerSettings;

class ILocalNotificationScheduler
{
public:
    virtual ~ILocalNotificationScheduler() = default;

    /// `now` is local time, and the delays already taken are in ascending order.
    virtual TimeSpan GetNextAvailableTime(TimeSpan timeToNotify, DateTime now,
                                          const std::vector<TimeSpan>& scheduledNotifications) const = 0;
};

/// Moves a reminder out of the night, and behind those that come shortly after it. The second may push it past the
/// last permitted hour.
class LocalNotificationScheduler final : public ILocalNotificationScheduler
{
public:
    explicit LocalNotificationScheduler(const ILocalNotificationManagerSettings& settings) : settings(settings) {}

    TimeSpan GetNextAvailableTime(TimeSpan timeToNotify, DateTime now,
                                  const std::vector<TimeSpan>& scheduledNotifications) const override;

private:
    DateTime NextPermitted(DateTime target) const;

    LocalNotificationManagerSettings settings;
};

}
