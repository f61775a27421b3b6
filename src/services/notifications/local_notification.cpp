/*
 * Formats the reminder records as text and turns delays in seconds into spans of at most 365 days.
 * The overloads of GetSafeTimeSpan all end in GetSafeMaxTimeSpan, which sets that limit, and
 * differ in whether a negative delay is raised to zero or kept.
 */
#include "services/notifications/local_notification.h"

#include "foundation/text/format.h"

#include <algorithm>

namespace Velmora::Notifications
{

constexpr double LongestDelaySeconds = 365 * 24 * 3600;

std::string LocalNotificationEntrySettings::ToString() const
{
    return Format("Id: {0}, Title: {1}, Body: {2}, ScheduleTime: {3}", Id, Title, Body, ScheduleTime);
}

std::string LocalNotificationInstance::ToString() const
{
    // An unset text yields an empty string, so its label vanishes too; a set but empty one still
    // prints its label.
    const auto ifSet = [](const char* label, const std::optional<std::string>& text) {
        return text ? label + *text + " " : "";
    };
    return Format("Id: {0} TitleTag: {1} {2}BodyTag: {3} {4}Persistent: {5} TimeToNotify: {6}", Id, TitleTag,
                  ifSet("TitleOverride: ", TitleOverride), BodyTag, ifSet("BodyOverride: ", BodyOverride), Persistent,
                  TimeToNotify());
}

std::string Notification::ToString() const
{
    return Format("Id: {0} TimeToNotify: {1} Title: {2} Body: {3}", Id, TimeToNotify, Title, Message);
}

TimeSpan NotificationUtils::GetSafeTimeSpan(double seconds)
{
    return GetSafeMaxTimeSpan(std::max(seconds, 0.0));
}

TimeSpan NotificationUtils::GetSafeMaxTimeSpan(double seconds)
{
    return TimeSpan::FromSeconds(std::min(seconds, LongestDelaySeconds));
}

// For -30 seconds a persistent reminder gets zero, while another keeps -30, which
// LocalNotificationManager::Schedule drops.
TimeSpan NotificationUtils::GetSafeTimeSpan(double seconds, bool isPersistent)
{
    return isPersistent ? GetSafeTimeSpan(seconds) : GetSafeMaxTimeSpan(seconds);
}

TimeSpan NotificationUtils::GetSafeTimeSpan(TimeSpan span, bool isPersistent)
{
    return GetSafeTimeSpan(span.TotalSeconds(), isPersistent);
}

}
