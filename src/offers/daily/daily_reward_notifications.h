#pragma once

#include "services/notifications/notification_kinds.h"

namespace Velmora::Notifications
{

// The reminders of the daily reward calendar.

/// As soon as is allowed: today's reward is waiting.
class DailyRewardNotCollected final : public GameNotificationKind
{
public:
    explicit DailyRewardNotCollected(ILocalNotificationSettings& settings)
        : GameNotificationKind(LocalNotificationType::DailyRewardNotCollected, settings)
    {
    }

private:
    bool HasSomethingToSay() const override;
    double DelaySeconds(const LocalNotificationEntrySettings&) const override { return 5; }
};

/// At midnight, whether today's reward was claimed or not.
class DailyRewardNotification final : public GameNotificationKind
{
public:
    explicit DailyRewardNotification(ILocalNotificationSettings& settings)
        : GameNotificationKind(LocalNotificationType::DailyReward, settings)
    {
    }

private:
    double DelaySeconds(const LocalNotificationEntrySettings&) const override;
};

/// In the evening, if today's reward is still waiting.
class DailyRewardExpiringNotification final : public GameNotificationKind
{
public:
    explicit DailyRewardExpiringNotification(ILocalNotificationSettings& settings)
        : GameNotificationKind(LocalNotificationType::DailyRewardExpiring, settings)
    {
    }

private:
    bool HasSomethingToSay() const override;
    double DelaySeconds(const LocalNotificationEntrySettings&) const override;
};

}
