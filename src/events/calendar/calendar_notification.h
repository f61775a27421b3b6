#pragma once

#include "services/notifications/notification_kinds.h"

namespace Velmora::Notifications
{

/// The first, second or third reminder of a new sports schedule. The city does not list it with the other reminders.
class SportsCalendarScheduleReadyNotification final : public GameNotificationKind
{
public:
    /// Throws for a count of 0.
    SportsCalendarScheduleReadyNotification(int notifyAfterScheduleCount, ILocalNotificationSettings& settings);

private:
    bool HasSomethingToSay() const override;
    double DelaySeconds(const LocalNotificationEntrySettings&) const override;

    int notifyAfterScheduleCount;
};

}
