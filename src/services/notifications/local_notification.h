#pragma once

#include "engine/core/record_needs.h"
#include "foundation/prelude.h"
#include "foundation/time/time_span.h"
#include "services/notifications/local_notification_type.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::Notifications
{

/// One wording of one kind of reminder. A kind that has several draws among them.
struct LocalNotificationEntrySettings
{
    int Id = 0;
    /// Terms.
    std::string Title, Body;
    /// Whether it is still sent when its moment has passed.
    bool Persistent = false;
    /// Seconds, for the kinds that have no moment of their own.
    float ScheduleTime = 0;

    std::string ToString() const;
    bool operator==(const LocalNotificationEntrySettings&) const = default;

    static void Require(Engine::Needs& needs, const LocalNotificationEntrySettings& self)
    {
        needs.Seconds("scheduleTime", self.ScheduleTime);
    }

    static void Describe(auto& fields, auto& self)
    {
        fields("notificationType", self.Id)("title", self.Title)("body", self.Body);
        fields("persistent", self.Persistent)("scheduleTime", self.ScheduleTime);
    }
};

struct LocalNotificationSettings
{
    std::vector<LocalNotificationEntrySettings> LocalNotifications;

    bool operator==(const LocalNotificationSettings&) const = default;
    static void Describe(auto& fields, auto& self) { fields("localNotifications", self.LocalNotifications); }

    /// Every kind of reminder draws its words from the entries of its own type.
    static void Require(Engine::Needs& needs, const LocalNotificationSettings& self)
    {
        using Fennowick::LocalNotificationType;
        for (const LocalNotificationType type : EnumValues<LocalNotificationType>())
            needs.That(type == LocalNotificationType::Invalid ||
                           std::ranges::find(self.LocalNotifications, static_cast<int>(type),
                                             &LocalNotificationEntrySettings::Id) != self.LocalNotifications.end(),
                       "localNotifications", fmt::format("must hold an entry of the type {}", EnumName(type)));
    }
};

/// A reminder as its kind asks for it, before it is fitted into the day.
struct LocalNotificationInstance
{
    int Id = 0;
    std::string TitleTag, BodyTag;
    bool Persistent = false;
    TimeSpan Delay;
    /// Texts that stand in for the translated terms.
    std::optional<std::string> TitleOverride{}, BodyOverride{};
    std::optional<TimeSpan> TimeToNotifyOverride{};

    static LocalNotificationInstance FromNotificationSettings(const LocalNotificationEntrySettings& entry,
                                                              TimeSpan timeToNotify)
    {
        return {entry.Id, entry.Title, entry.Body, entry.Persistent, timeToNotify};
    }

    TimeSpan TimeToNotify() const { return TimeToNotifyOverride.value_or(Delay); }
    std::string ToString() const;
};

/// A reminder in the queue: translated, and with its final delay.
struct Notification
{
    int Id = 0;
    TimeSpan TimeToNotify;
    std::string Title, Message;

    std::string ToString() const;
};

/// A kind of reminder. It is asked each time the game goes to the background.
class ILocalNotifiable
{
public:
    virtual ~ILocalNotifiable() = default;

    virtual bool CanNotify() const = 0;
    virtual std::vector<LocalNotificationInstance> GetNotifications() const = 0;
};

/// No delay is longer than a year.
namespace NotificationUtils
{
/// A moment in the past becomes now.
TimeSpan GetSafeTimeSpan(double seconds);
/// A moment in the past stays there, and its reminder is dropped.
TimeSpan GetSafeMaxTimeSpan(double seconds);
TimeSpan GetSafeTimeSpan(double seconds, bool isPersistent);
TimeSpan GetSafeTimeSpan(TimeSpan span, bool isPersistent);
}

}
