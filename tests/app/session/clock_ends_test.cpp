#include "app/city/map_manager.h"
#include "app/session/application_session.h"
#include "app/session/game_context.h"
#include "app/session/game_session.h"
#include "city/management/management_center.h"
#include "city/management/management_center_model.h"
#include "economy/boosts/timed_boost_manager.h"
#include "economy/wallets/player.h"
#include "engine/core/clock.h"
#include "events/calendar/calendar_manager.h"
#include "events/calendar/calendar_model.h"
#include "events/calendar/calendar_notification.h"
#include "events/calendar/calendar_schedule_model.h"
#include "offers/campaign/production_multiplier_model.h"
#include "offers/campaign/production_multiplier_notification.h"
#include "offers/daily/daily_reward_model.h"
#include "offers/daily/daily_reward_notifications.h"
#include "offers/offer_manager.h"
#include "offers/placements/ad_placements_manager.h"
#include "services/notifications/notification_kinds.h"
#include "support/game_test.h"

#include <chrono>
#include <filesystem>

namespace Fennowick
{
namespace
{
using namespace std::chrono;

/// The whole game with the phone's clock sent to either end of what a date can hold, from a save in which every
/// schedule runs: a boost, a claimed day of the daily calendar, the sports calendar, the mascot hunt and a campaign.
class ClockEndsTest : public GameTest
{
protected:
    static GameSession& Session() { return *GameSession::Current(); }

    /// Plays a little on the real day, with every schedule under way, and keeps the save.
    void SaveWithEverythingRunning()
    {
        Launch();
        Session().Player->WalletsManager.GetActiveSoftCurrencyWallet().Earn(Number(1e9), CurrencyEarnSource::Hack);
        for (const WorkstationId venue : {WorkstationId::Workstation2, WorkstationId::Workstation3})
            Session().ManagementCenterWrapper->Current()->BuildEntity(venue);
        Session().TimedBoostManager->IncomeBoost().ActivateGlobalBoost("test", 2, BoostSeconds);
        Session().OfferManager->DailyReward->AcceptOffer({});
        GameContext::Current()->AdPlacementsManager->ProductionMultiplier->AcceptOffer();
        StepSeconds(5);
        Quit();
        std::filesystem::copy_file(SavePath(), Sound(), std::filesystem::copy_options::overwrite_existing);
    }

    static std::filesystem::path Sound() { return SavePath().string() + ".sound"; }

    /// What every schedule says now, each in its own terms, as far as the game could live with it.
    static void ExpectEveryScheduleSane(const std::string& where)
    {
        SCOPED_TRACE(where);
        const TimeSpan dayLeft = Session().OfferManager->DailyReward->TimeLeft();
        EXPECT_GE(dayLeft, TimeSpan::Zero);
        EXPECT_LE(dayLeft, TimeSpan::FromDays(1));
        // A clock set back keeps what a boost had; one ahead may have run it out, until it is put right.
        if (const SharedBoost boost = Session().TimedBoostManager->IncomeBoost().GetBoost("test"))
        {
            EXPECT_LE(boost->TimeLeft(), TimeSpan::FromSeconds(BoostSeconds + 60)) << boost->ToString();
        }
        const ProductionMultiplierModel& campaign = *GameContext::Current()->AdPlacementsManager->ProductionMultiplier;
        EXPECT_LE(campaign.BoostTimeLeft(), TimeSpan::FromSeconds(campaign.MaxBoostTime()));
        const CalendarModel& calendar = *GameContext::Current()->CalendarManager->Model;
        ASSERT_TRUE(calendar.ActiveSchedule());
        EXPECT_NO_THROW(calendar.ActiveSchedule()->NextScheduleStartTime());
        // Every reminder that has something to say is due between now and the longest delay that a reminder has.
        using namespace Velmora::Notifications;
        ILocalNotificationSettings& settings = RemoteLocalNotificationSettings::Instance();
        const ITutorialStepStateProvider& tutorial = Session().TutorialState();
        const OpenCity open{.Id = [] { return GameContext::Current()->Id(); },
                            .ManagementCenter = []() -> const IManagementCenterModel& {
                                return *GameContext::Current()->MapManager->ManagementCenter;
                            }};
        DailyRewardModel& daily = *Session().OfferManager->DailyReward;
        std::vector<std::unique_ptr<ILocalNotifiable>> kinds;
        kinds.push_back(std::make_unique<DailyRewardNotCollected>(settings, tutorial, daily));
        kinds.push_back(std::make_unique<DailyReminderNotification>(1, settings, tutorial));
        kinds.push_back(std::make_unique<IdleRewardCapNotification>(MapId::Map0, settings, tutorial,
                                                                    Session().AllGameData(), open));
        kinds.push_back(std::make_unique<ProductionMultiplierNotification>(settings, tutorial,
                                                                           Session().TimedBoostManager->IncomeBoost()));
        kinds.push_back(std::make_unique<DailyRewardNotification>(settings, tutorial, daily));
        kinds.push_back(std::make_unique<DailyRewardExpiringNotification>(settings, tutorial, daily));
        for (const int number : {1, 2, 3})
            kinds.push_back(std::make_unique<SportsCalendarScheduleReadyNotification>(
                number, settings, tutorial, []() -> const CalendarScheduleModel* {
                    return GameContext::Current()->CalendarManager->Model->ActiveSchedule();
                }));
        for (const auto& kind : kinds)
            if (kind->CanNotify())
                for (const LocalNotificationInstance& reminder : kind->GetNotifications())
                {
                    EXPECT_GE(reminder.TimeToNotify(), TimeSpan::Zero) << reminder.ToString();
                    EXPECT_LE(reminder.TimeToNotify(), TimeSpan::FromDays(365)) << reminder.ToString();
                }
        // As the game goes to the background, which sets them.
        ApplicationSession::OnPause.Raise(true);
        ApplicationSession::OnPause.Raise(false);
    }

    static constexpr float BoostSeconds = 7200;
};

TEST_F(ClockEndsTest, EveryScheduleWaitsSanelyAtEitherEndOfTheClockAndGoesOnWhenItIsPutRight)
{
    struct Case
    {
        const char* Name;
        WallClock::TimePoint Far;
    };
    const WallClock::TimePoint real = WallClock::UtcNow();
    SaveWithEverythingRunning();
    for (const auto& [name, far] : {
             Case{"the first day", sys_days(year(1) / 1 / 1)},
             Case{"1950", sys_days(1950y / 1 / 1)},
             Case{"the last hour", sys_days(9999y / 12 / 31) + 23h},
             Case{"the last second", sys_days(9999y / 12 / 31) + 23h + 59min + 59s},
             Case{"past the end", sys_days(year(10000) / 1 / 2)},
         })
    {
        std::filesystem::copy_file(Sound(), SavePath(), std::filesystem::copy_options::overwrite_existing);
        WallClock::FollowFramesFrom(real + minutes(10));
        Launch();
        WallClock::FollowFramesFrom(far);
        StepSeconds(10);
        ExpectEveryScheduleSane(std::string(name) + ", while the game runs");
        // Saved there, and read there.
        Quit();
        Launch();
        StepSeconds(10);
        ExpectEveryScheduleSane(std::string(name) + ", started again there");
        // Put right between runs: what was saved at that end is read on the real day.
        Quit();
        WallClock::FollowFramesFrom(real + minutes(20));
        Launch();
        StepSeconds(10);
        ExpectEveryScheduleSane(std::string(name) + ", put right");
        Quit();
    }
}

}
}
