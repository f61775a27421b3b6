/*
 * Tells when the calendar's reminders apply and how many seconds ahead they fall, asking the
 * calendar model afresh at each call.
 */
#include "offers/daily/daily_reward_notifications.h"

#include "offers/daily/daily_reward_model.h"

namespace Velmora::Notifications
{

using namespace Fennowick;

namespace
{
constexpr int LastCallHour = 19;

}

bool DailyRewardNotCollected::HasSomethingToSay() const
{
    return calendar.AllActive();
}

double DailyRewardNotification::DelaySeconds(const LocalNotificationEntrySettings&) const
{
    return calendar.TimeLeft().TotalSeconds();
}

bool DailyRewardExpiringNotification::HasSomethingToSay() const
{
    return calendar.AllActive();
}

double DailyRewardExpiringNotification::DelaySeconds(const LocalNotificationEntrySettings&) const
{
    const DateTime now = DateTime::Now();
    // At 18:00 this gives 3600 seconds; at 19:00 sharp it already means tomorrow evening, so the
    // delay is never zero.
    const DateTime evening = now.Date().AddHours(LastCallHour);
    return ((now < evening ? evening : evening.AddDays(1)) - now).TotalSeconds();
}

}
