#include "app/session/application_session.h"
#include "app/session/game_context.h"
#include "app/session/game_session.h"
#include "engine/core/clock.h"
#include "events/calendar/calendar_manager.h"
#include "events/calendar/calendar_model.h"
#include "events/calendar/calendar_notification.h"
#include "offers/campaign/production_multiplier_model.h"
#include "offers/campaign/production_multiplier_notification.h"
#include "offers/daily/daily_reward_model.h"
#include "offers/daily/daily_reward_notifications.h"
#include "offers/offer_manager.h"
#include "offers/placements/ad_placements_manager.h"
#include "services/notifications/notification_kinds.h"
#include "support/game_test.h"
#include "support/taught_save.h"

namespace Velmora::Notifications
{
namespace
{

using namespace Fennowick;

class ReminderKinds : public GameTest
{
protected:
    ReminderKinds() { Testing::WriteTaughtSave(SavePath(), false); }

    static double Delay(const ILocalNotifiable& kind)
    {
        return kind.GetNotifications().at(0).TimeToNotify().TotalSeconds();
    }

    ILocalNotificationSettings& settings = RemoteLocalNotificationSettings::Instance();
};

TEST_F(ReminderKinds, TheCampaignIsRecalledWhenItEndsAndAClaimedGiftOnlyAtMidnight)
{
    Launch();
    const ProductionMultiplierNotification campaignEnds(settings);
    EXPECT_FALSE(campaignEnds.CanNotify());
    ProductionMultiplierModel& campaign = *GameContext::Current()->AdPlacementsManager->ProductionMultiplier;
    campaign.AcceptOffer();
    StepSeconds(5);
    ASSERT_TRUE(campaignEnds.CanNotify());
    EXPECT_NEAR(Delay(campaignEnds), campaign.TimeReward() - 5, 1);

    GameSession::Current()->OfferManager->DailyReward->AcceptOffer({});
    EXPECT_FALSE(DailyRewardNotCollected(settings).CanNotify());
    EXPECT_FALSE(DailyRewardExpiringNotification(settings).CanNotify());
    EXPECT_TRUE(DailyRewardNotification(settings).CanNotify());
}

TEST_F(ReminderKinds, TimeAwayFromAnUnclaimedRewardBringsTheCapNearer)
{
    Launch();
    const IdleRewardCapNotification cap(MapId::Map0, settings);
    const double whole = Delay(cap);
    ApplicationSession::OnPause.Raise(true);
    WallClock::FollowFramesFrom(WallClock::UtcNow() + std::chrono::minutes(30));
    ApplicationSession::OnPause.Raise(false);
    EXPECT_NEAR(Delay(cap), whole - 1800, 2);
}

TEST_F(ReminderKinds, AScheduleHasThreeAndNoOthers)
{
    Launch();
    EXPECT_THROW(SportsCalendarScheduleReadyNotification(0, settings), ArgumentError);
    EXPECT_THROW(Delay(SportsCalendarScheduleReadyNotification(4, settings)), NotSupportedError);
    EXPECT_FALSE(SportsCalendarScheduleReadyNotification(1, settings).CanNotify());

    GameContext::Current()->CalendarManager->Model->CreateTutorialSchedule();
    const SportsCalendarScheduleReadyNotification first(1, settings), second(2, settings), third(3, settings);
    ASSERT_TRUE(first.CanNotify());
    EXPECT_GT(Delay(first), 0);
    EXPECT_LT(Delay(second), Delay(third));
}

}
}
