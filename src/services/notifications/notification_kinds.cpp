#include "services/notifications/notification_kinds.h"

#include "app/save/game_context_data.h"
#include "app/session/game_context.h"
#include "app/session/game_session.h"
#include "city/management/management_center_model.h"
#include "city/setup/map_manager.h"
#include "city/venues/attraction.h"
#include "economy/boosts/timed_boost_manager.h"
#include "economy/idle/idle_reward_settings.h"
#include "economy/ids/tutorial_step_state_provider.h"
#include "events/calendar/calendar_manager.h"
#include "events/calendar/calendar_model.h"
#include "foundation/collections/enumerable_extensions.h"
#include "offers/campaign/production_multiplier_model.h"
#include "offers/daily/daily_reward_model.h"
#include "offers/offer_manager.h"

namespace Fennowick
{
RemoteConfigObject<Notifications::LocalNotificationSettings> RemoteSettings::LocalNotificationSettings{
    "LocalNotificationSettings", DefaultResource{"local-notification-settings"}};
}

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

constexpr int LastCallHour = 19;

DailyRewardModel& DailyReward()
{
    return *GameSession::Current()->OfferManager->DailyReward;
}

SharedBoost Campaign()
{
    return GameSession::Current()->TimedBoostManager->IncomeBoost().GetBoost(ProductionMultiplierModel::BOOST_ID);
}

}

bool GameNotificationKind::CanNotify() const
{
    return GameSession::Current()->TutorialState().IsStepComplete(TutorialStepId::FinalExplanation) &&
           HasSomethingToSay();
}

std::vector<LocalNotificationInstance> GameNotificationKind::GetNotifications() const
{
    const auto current = settings.Value();
    const auto isMine = [this](const LocalNotificationEntrySettings& entry) {
        return entry.Id == static_cast<int>(type);
    };
    const LocalNotificationEntrySettings entry = EnumerableExtensions::Random(current->LocalNotifications, isMine);
    return {LocalNotificationInstance::FromNotificationSettings(
        entry, NotificationUtils::GetSafeTimeSpan(DelaySeconds(entry), entry.Persistent))};
}

bool DailyRewardNotCollected::HasSomethingToSay() const
{
    return DailyReward().AllActive();
}

bool IdleRewardCapNotification::HasSomethingToSay() const
{
    return GameSession::Current()->AllGameData().contains(mapId);
}

double IdleRewardCapNotification::DelaySeconds(const LocalNotificationEntrySettings&) const
{
    const IdleRewardData& bookmark = GameSession::Current()->AllGameData().at(mapId).IdleReward;
    // The open city's bookmark moves up to now in this same pause, but only after the reminders have been asked for.
    const bool startsNow = GameContext::Current()->Id() == mapId && bookmark.IdleRewardClaimed;
    const double awaySoFar = startsNow ? 0 : bookmark.SecondsAway(DateTime::UtcNow());
    return RemoteIdleRewardSettings::Instance()->MaxOfflineTime - awaySoFar;
}

bool ProductionMultiplierNotification::HasSomethingToSay() const
{
    const SharedBoost boost = Campaign();
    return boost && boost->BoostType == TimedBoostType::Global;
}

double ProductionMultiplierNotification::DelaySeconds(const LocalNotificationEntrySettings&) const
{
    return Campaign()->TimeLeft().TotalSeconds();
}

bool BetweenAttractionsNotification::HasSomethingToSay() const
{
    const GameContext& city = *GameContext::Current();
    const auto is = [&city](WorkstationId id, bool built) {
        return std::ranges::any_of(
            city.MapManager->ManagementCenter->UnlockableEntities(),
            [=](const IMapAttractionModel* venue) { return venue->Id() == id && venue->IsEntityBuilt() == built; });
    };
    return city.Id() == MapId::Map0 && is(lastBuilt, true) && is(next, false);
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

std::vector<std::unique_ptr<ILocalNotifiable>> LocalNotificationFactory::CreateAll(ILocalNotificationSettings& settings)
{
    std::vector<std::unique_ptr<ILocalNotifiable>> kinds;
    const auto addBetween = [&](WorkstationId lastBuilt, WorkstationId next, LocalNotificationType type) {
        kinds.push_back(std::make_unique<BetweenAttractionsNotification>(lastBuilt, next, type, settings));
    };

    kinds.push_back(std::make_unique<DailyRewardNotCollected>(settings));
    for (const int days : {1, 3, 5})
        kinds.push_back(std::make_unique<DailyReminderNotification>(days, settings));
    kinds.push_back(std::make_unique<IdleRewardCapNotification>(MapId::Map0, settings));
    kinds.push_back(std::make_unique<ProductionMultiplierNotification>(settings));
    addBetween(WorkstationId::Workstation1, WorkstationId::Workstation2,
               LocalNotificationType::BetweenTennisAndAthletics);
    addBetween(WorkstationId::Workstation1, WorkstationId::Workstation2,
               LocalNotificationType::BetweenTennisAndAthleticsExtra);
    addBetween(WorkstationId::Workstation2, WorkstationId::Workstation3,
               LocalNotificationType::BetweenAthleticsAndPool);
    kinds.push_back(std::make_unique<DailyRewardNotification>(settings));
    kinds.push_back(std::make_unique<DailyRewardExpiringNotification>(settings));
    return kinds;
}

}
