#include "events/calendar/calendar_notification.h"

#include "app/session/game_context.h"
#include "events/calendar/calendar_manager.h"
#include "events/calendar/calendar_model.h"

namespace Velmora::Notifications
{

using namespace Fennowick;

namespace
{
const CalendarScheduleModel* ActiveSchedule()
{
    const GameContext* city = GameContext::Current();
    return city && city->CalendarManager ? city->CalendarManager->Model->ActiveSchedule() : nullptr;
}

}

SportsCalendarScheduleReadyNotification::SportsCalendarScheduleReadyNotification(int notifyAfterScheduleCount,
                                                                                 ILocalNotificationSettings& settings)
    : GameNotificationKind(LocalNotificationType::SportsCalendarScheduleReady, settings),
      notifyAfterScheduleCount(notifyAfterScheduleCount)
{
    if (notifyAfterScheduleCount == 0)
        throw ArgumentError("0 is not a valid value for notifyAfterScheduleCount");
}

bool SportsCalendarScheduleReadyNotification::HasSomethingToSay() const
{
    return *RemoteSettings::CalendarAB.Value() && (notifyAfterScheduleCount != 1 || ActiveSchedule());
}

double SportsCalendarScheduleReadyNotification::DelaySeconds(const LocalNotificationEntrySettings&) const
{
    if (notifyAfterScheduleCount == 1)
        return (ActiveSchedule()->NextScheduleStartTime() - DateTime::UtcNow()).TotalSeconds();
    if (notifyAfterScheduleCount == 2)
        return RemoteCalendarEventSettings::Instance()->GeneralSettings.SecondLocalNotificationTime;
    if (notifyAfterScheduleCount == 3)
        return RemoteCalendarEventSettings::Instance()->GeneralSettings.ThirdLocalNotificationTime;
    throw NotSupportedError(fmt::format("There is no reminder number {} of a schedule.", notifyAfterScheduleCount));
}

}
