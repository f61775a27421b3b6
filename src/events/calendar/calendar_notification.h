#pragma once

#include "services/notifications/notification_kinds.h"

namespace Fennowick
{
class CalendarScheduleModel;
}

namespace Velmora::Notifications
{

/// The first, second or third reminder of a new sports schedule. The city does not list it with the other reminders.
class SportsCalendarScheduleReadyNotification final : public GameNotificationKind
{
public:
    /// Where the open city's running schedule is found when the reminder is asked; null while there is none.
    using FindSchedule = std::function<const Fennowick::CalendarScheduleModel*()>;

    /// Throws for a count of 0.
    SportsCalendarScheduleReadyNotification(int notifyAfterScheduleCount, ILocalNotificationSettings& settings,
                                            const Fennowick::ITutorialStepStateProvider& tutorial,
                                            FindSchedule activeSchedule);

private:
    bool HasSomethingToSay() const override;
    double DelaySeconds(const LocalNotificationEntrySettings&) const override;

    int notifyAfterScheduleCount;
    FindSchedule activeSchedule;
};

}
