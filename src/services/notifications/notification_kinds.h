#pragma once

#include "city/map/game_context_data.h"
#include "economy/ids/map_id.h"
#include "economy/ids/workstation_id.h"
#include "foundation/settings/remote_settings.h"
#include "services/notifications/local_notification.h"
#include "services/notifications/local_notification_type.h"

#include <functional>
#include <memory>
#include <vector>

namespace Fennowick
{
class IManagementCenterModel;
class ITutorialStepStateProvider;
}

namespace Fennowick::RemoteSettings
{
extern RemoteConfigObject<Notifications::LocalNotificationSettings> LocalNotificationSettings;
}

// The game's reminders. They keep no state, and read the session and the open city when they are asked.
namespace Velmora::Notifications
{

using Fennowick::LocalNotificationType;
using ILocalNotificationSettings = Fennowick::SettingsSource<LocalNotificationSettings>;
using RemoteLocalNotificationSettings = Fennowick::RemoteAdapter<Fennowick::RemoteSettings::LocalNotificationSettings>;

/// The city open when a reminder is asked. The reminders outlive the city that made them, so it is looked up each time.
struct OpenCity
{
    std::function<Fennowick::MapId()> Id;
    std::function<const Fennowick::IManagementCenterModel&()> ManagementCenter;
};

/// A kind that sends one reminder, in a wording drawn from the settings. None does during the first session's tutorial.
class GameNotificationKind : public ILocalNotifiable
{
public:
    bool CanNotify() const final;
    /// Throws when the settings have no wording for this kind.
    std::vector<LocalNotificationInstance> GetNotifications() const final;

protected:
    GameNotificationKind(LocalNotificationType type, ILocalNotificationSettings& settings,
                         const Fennowick::ITutorialStepStateProvider& tutorial)
        : type(type), settings(settings), tutorial(tutorial)
    {
    }

private:
    virtual bool HasSomethingToSay() const { return true; }
    virtual double DelaySeconds(const LocalNotificationEntrySettings& entry) const = 0;

    LocalNotificationType type;
    ILocalNotificationSettings& settings;
    const Fennowick::ITutorialStepStateProvider& tutorial;
};

/// After some days away.
class DailyReminderNotification final : public GameNotificationKind
{
public:
    DailyReminderNotification(int daysToNotify, ILocalNotificationSettings& settings,
                              const Fennowick::ITutorialStepStateProvider& tutorial)
        : GameNotificationKind(LocalNotificationType::DailyReturn, settings, tutorial), daysToNotify(daysToNotify)
    {
    }

private:
    double DelaySeconds(const LocalNotificationEntrySettings&) const override
    {
        return TimeSpan::FromDays(daysToNotify).TotalSeconds();
    }

    int daysToNotify;
};

/// When a city's offline earnings stop growing.
class IdleRewardCapNotification final : public GameNotificationKind
{
public:
    /// `cities` are the session's records of every city reached.
    IdleRewardCapNotification(Fennowick::MapId mapId, ILocalNotificationSettings& settings,
                              const Fennowick::ITutorialStepStateProvider& tutorial,
                              const Fennowick::GameContextDataMap& cities, OpenCity open)
        : GameNotificationKind(LocalNotificationType::IdleRewardCap, settings, tutorial), mapId(mapId), cities(cities),
          open(std::move(open))
    {
    }

private:
    bool HasSomethingToSay() const override;
    double DelaySeconds(const LocalNotificationEntrySettings&) const override;

    Fennowick::MapId mapId;
    const Fennowick::GameContextDataMap& cities;
    OpenCity open;
};

/// For a player who left the first city between one venue and the next.
class BetweenAttractionsNotification final : public GameNotificationKind
{
public:
    BetweenAttractionsNotification(Fennowick::WorkstationId lastBuilt, Fennowick::WorkstationId next,
                                   LocalNotificationType notificationType, ILocalNotificationSettings& settings,
                                   const Fennowick::ITutorialStepStateProvider& tutorial, OpenCity open)
        : GameNotificationKind(notificationType, settings, tutorial), lastBuilt(lastBuilt), next(next),
          open(std::move(open))
    {
    }

private:
    bool HasSomethingToSay() const override;
    double DelaySeconds(const LocalNotificationEntrySettings& entry) const override { return entry.ScheduleTime; }

    Fennowick::WorkstationId lastBuilt, next;
    OpenCity open;
};

}
