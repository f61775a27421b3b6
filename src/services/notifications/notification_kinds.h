#pragma once

#include "economy/ids/map_id.h"
#include "economy/ids/workstation_id.h"
#include "foundation/settings/remote_settings.h"
#include "services/notifications/local_notification.h"
#include "services/notifications/local_notification_type.h"

#include <memory>
#include <vector>

namespace Fennowick::RemoteSettings
{
extern RemoteConfigObject<Notifications::LocalNotificationSettings> LocalNotificationSettings;
}

// The game's reminders. They keep no state, and read the current session and city when they are asked.
namespace Velmora::Notifications
{

using Fennowick::LocalNotificationType;
using ILocalNotificationSettings = Fennowick::SettingsSource<LocalNotificationSettings>;
using RemoteLocalNotificationSettings = Fennowick::RemoteAdapter<Fennowick::RemoteSettings::LocalNotificationSettings>;

/// A kind that sends one reminder, in a wording drawn from the settings. None does during the first session's tutorial.
class GameNotificationKind : public ILocalNotifiable
{
public:
    bool CanNotify() const final;
    /// Throws when the settings have no wording for this kind.
    std::vector<LocalNotificationInstance> GetNotifications() const final;

protected:
    GameNotificationKind(LocalNotificationType type, ILocalNotificationSettings& settings)
        : type(type), settings(settings)
    {
    }

private:
    virtual bool HasSomethingToSay() const { return true; }
    virtual double DelaySeconds(const LocalNotificationEntrySettings& entry) const = 0;

    LocalNotificationType type;
    ILocalNotificationSettings& settings;
};

/// After some days away.
class DailyReminderNotification final : public GameNotificationKind
{
public:
    DailyReminderNotification(int daysToNotify, ILocalNotificationSettings& settings)
        : GameNotificationKind(LocalNotificationType::DailyReturn, settings), daysToNotify(daysToNotify)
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
    IdleRewardCapNotification(Fennowick::MapId mapId, ILocalNotificationSettings& settings)
        : GameNotificationKind(LocalNotificationType::IdleRewardCap, settings), mapId(mapId)
    {
    }

private:
    bool HasSomethingToSay() const override;
    double DelaySeconds(const LocalNotificationEntrySettings&) const override;

    Fennowick::MapId mapId;
};

/// For a player who left the first city between one venue and the next.
class BetweenAttractionsNotification final : public GameNotificationKind
{
public:
    BetweenAttractionsNotification(Fennowick::WorkstationId lastBuilt, Fennowick::WorkstationId next,
                                   LocalNotificationType notificationType, ILocalNotificationSettings& settings)
        : GameNotificationKind(notificationType, settings), lastBuilt(lastBuilt), next(next)
    {
    }

private:
    bool HasSomethingToSay() const override;
    double DelaySeconds(const LocalNotificationEntrySettings& entry) const override { return entry.ScheduleTime; }

    Fennowick::WorkstationId lastBuilt, next;
};

}
