/*
 * Checks when the individual kinds of reminder may be sent and how long they wait. Each test
 * launches the game on a prepared save, builds the kind by hand from the running session or city,
 * changes the game's state and asks the kind again. Nothing is scheduled on the phone here:
 * CanNotify and the delay of the first notification are read directly.
 */
#include "app/city/map_manager.h"
#include "app/session/application_session.h"
#include "app/session/game_context.h"
#include "app/session/game_session.h"
#include "city/management/management_center_model.h"
#include "economy/boosts/timed_boost_manager.h"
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
    // The save has to be on disk before a test calls Launch, which is why it is written during
    // construction.
    ReminderKinds() { Testing::WriteTaughtSave(SavePath(), false); }

    // In seconds. A kind that returns no notification makes at() throw.
    static double Delay(const ILocalNotifiable& kind)
    {
        return kind.GetNotifications().at(0).TimeToNotify().TotalSeconds();
    }

    static const ITutorialStepStateProvider& Tutorial() { return GameSession::Current()->TutorialState(); }

    // Hands over functions instead of values, so the city is looked up at the moment of each call.
    // The explicit return type matters: without it the lambda would return the management center
    // by value.
    static OpenCity Open()
    {
        return {.Id = [] { return GameContext::Current()->Id(); },
                .ManagementCenter = []() -> const IManagementCenterModel& {
                    return *GameContext::Current()->MapManager->ManagementCenter;
                }};
    }

    static SportsCalendarScheduleReadyNotification ScheduleReady(int count)
    {
        return SportsCalendarScheduleReadyNotification(
            count, RemoteLocalNotificationSettings::Instance(), Tutorial(), []() -> const CalendarScheduleModel* {
                // Without a city or a calendar the answer is null, which stands for no active
                // schedule.
                const GameContext* city = GameContext::Current();
                return city && city->CalendarManager ? city->CalendarManager->Model->ActiveSchedule() : nullptr;
            });
    }

    ILocalNotificationSettings& settings = RemoteLocalNotificationSettings::Instance();
};

TEST_F(ReminderKinds, TheCampaignIsRecalledWhenItEndsAndAClaimedGiftOnlyAtMidnight)
{
    Launch();
    const ProductionMultiplierNotification campaignEnds(settings, Tutorial(),
                                                        GameSession::Current()->TimedBoostManager->IncomeBoost());
    EXPECT_FALSE(campaignEnds.CanNotify());
    ProductionMultiplierModel& campaign = *GameContext::Current()->AdPlacementsManager->ProductionMultiplier;
    campaign.AcceptOffer();
    StepSeconds(5);
    ASSERT_TRUE(campaignEnds.CanNotify());
    // The kind was built before the offer was accepted and must still follow the boost. For a
    // reward of 600 seconds it would now be due in about 595.
    EXPECT_NEAR(Delay(campaignEnds), campaign.TimeReward() - 5, 1);

    DailyRewardModel& calendar = *GameSession::Current()->OfferManager->DailyReward;
    calendar.AcceptOffer({});
    // Claiming silences both reminders about an uncollected reward, while the plain daily one
    // remains.
    EXPECT_FALSE(DailyRewardNotCollected(settings, Tutorial(), calendar).CanNotify());
    EXPECT_FALSE(DailyRewardExpiringNotification(settings, Tutorial(), calendar).CanNotify());
    EXPECT_TRUE(DailyRewardNotification(settings, Tutorial(), calendar).CanNotify());
}

TEST_F(ReminderKinds, TimeAwayFromAnUnclaimedRewardBringsTheCapNearer)
{
    Launch();
    const IdleRewardCapNotification cap(MapId::Map0, settings, Tutorial(), GameSession::Current()->AllGameData(),
                                        Open());
    const double whole = Delay(cap);
    ApplicationSession::OnPause.Raise(true);
    // The absence lies between the two pause events, so the clock has to move after the first and
    // before the second. No frames run meanwhile. A cap 7200 seconds away would then be 5400 away.
    WallClock::FollowFramesFrom(WallClock::UtcNow() + std::chrono::minutes(30));
    ApplicationSession::OnPause.Raise(false);
    EXPECT_NEAR(Delay(cap), whole - 1800, 2);
}

TEST_F(ReminderKinds, AScheduleHasThreeAndNoOthers)
{
    Launch();
    EXPECT_THROW(ScheduleReady(0), ArgumentError);
    // Zero is refused with an argument error, whereas four fails as unsupported by the time its
    // delay is read.
    EXPECT_THROW(Delay(ScheduleReady(4)), NotSupportedError);
    EXPECT_FALSE(ScheduleReady(1).CanNotify());

    GameContext::Current()->CalendarManager->Model->CreateTutorialSchedule();
    const SportsCalendarScheduleReadyNotification first = ScheduleReady(1), second = ScheduleReady(2),
                                                  third = ScheduleReady(3);
    // The third is compared with the second, and the first need only lie in the future.
    ASSERT_TRUE(first.CanNotify());
    EXPECT_GT(Delay(first), 0);
    EXPECT_LT(Delay(second), Delay(third));
}

}
}
