#include "offers/daily/daily_reward_notifications.h"

#include "app/session/game_session.h"
#include "offers/daily/daily_reward_model.h"
#include "offers/offer_manager.h"

namespace Velmora::Notifications
{

using namespace Fennowick;

namespace
{
DailyRewardModel& DailyReward()
{
    return *GameSession::Current()->OfferManager->DailyReward;
}

constexpr int LastCallHour = 19;

}

bool DailyRewardNotCollected::HasSomethingToSay() const
{
    return DailyReward().AllActive();
}

double DailyRewardNotification::DelaySeconds(const LocalNotificationEntrySettings&) const
{
    return DailyReward().TimeLeft().TotalSeconds();
}

bool DailyRewardExpiringNotification::HasSomethingToSay() const
{
    return DailyReward().AllActive();
}

double DailyRewardExpiringNotification::DelaySeconds(const LocalNotificationEntrySettings&) const
{
    const DateTime now = DateTime::Now();
    const DateTime evening = now.Date().AddHours(LastCallHour);
    return ((now < evening ? evening : evening.AddDays(1)) - now).TotalSeconds();
}

}
