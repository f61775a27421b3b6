/*
 * Decides which of the game's reminders apply and builds each with a random wording and a delay.
 * GameNotificationKind fixes the path: CanNotify checks the tutorial and then HasSomethingToSay,
 * and GetNotifications draws an entry and turns DelaySeconds into a span. Subclasses supply the
 * delay and may override HasSomethingToSay. CanNotify must be asked first, since the delay of
 * IdleRewardCapNotification needs the city's record to exist.
 */
#include "services/notifications/notification_kinds.h"

#include "city/management/management_center_model.h"
#include "city/map/game_context_data.h"
#include "city/venues/attraction.h"
#include "economy/idle/idle_reward_settings.h"
#include "economy/ids/tutorial_step_state_provider.h"
#include "foundation/collections/enumerable_extensions.h"

namespace Fennowick
{
RemoteConfigObject<Notifications::LocalNotificationSettings> RemoteSettings::LocalNotificationSettings{
    "LocalNotificationSettings", DefaultResource{"local-notification-settings"}};
}

namespace Velmora::Notifications
{

using namespace Fennowick;

bool GameNotificationKind::CanNotify() const
{
    return tutorial.IsStepComplete(TutorialStepId::FinalExplanation) && HasSomethingToSay();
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

bool IdleRewardCapNotification::HasSomethingToSay() const
{
    return cities.contains(mapId);
}

double IdleRewardCapNotification::DelaySeconds(const LocalNotificationEntrySettings&) const
{
    // at() throws for a city without a record; HasSomethingToSay rules that out beforehand.
    const IdleRewardData& bookmark = cities.at(mapId).IdleReward;
    // The open city's bookmark moves up to now in this same pause, but only after the reminders have been asked for.
    const bool startsNow = open.Id() == mapId && bookmark.IdleRewardClaimed;
    const double awaySoFar = startsNow ? 0 : bookmark.SecondsAway(DateTimeProvider::Instance());
    // With a MaxOfflineTime of 7200 and 9000 seconds away this gives -1800: a persistent entry is
    // then treated as due now, any other is dropped.
    return RemoteIdleRewardSettings::Instance()->MaxOfflineTime - awaySoFar;
}

bool BetweenAttractionsNotification::HasSomethingToSay() const
{
    // A venue missing from the list matches neither state, so the reminder stays silent.
    const auto is = [this](WorkstationId id, bool built) {
        return std::ranges::any_of(open.ManagementCenter().UnlockableEntities(), [=](const IMapAttractionModel* venue) {
            return venue->Id() == id && venue->IsEntityBuilt() == built;
        });
    };
    return open.Id() == MapId::Map0 && is(lastBuilt, true) && is(next, false);
}
}
