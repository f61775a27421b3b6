/*
 * Ties the daily calendar to the game's local notifications through three kinds of reminder. Each
 * hands its type, the settings and the tutorial state to the shared base, and overrides only the
 * questions that it answers for itself: whether there is anything to say, and after how many
 * seconds. The answers come from the calendar model, held by reference, so it has to outlive the
 * reminders.
 */
#pragma once

#include "services/notifications/notification_kinds.h"

namespace Fennowick
{
class IDailyRewardModel;
}

namespace Velmora::Notifications
{

// The reminders of the daily reward calendar.

/// As soon as is allowed: today's reward is waiting.
class DailyRewardNotCollected final : public GameNotificationKind
{
public:
    DailyRewardNotCollected(ILocalNotificationSettings& settings, const Fennowick::ITutorialStepStateProvider& tutorial,
                            Fennowick::IDailyRewardModel& calendar)
        : GameNotificationKind(LocalNotificationType::DailyRewardNotCollected, settings, tutorial), calendar(calendar)
    {
    }

private:
    bool HasSomethingToSay() const override;
    double DelaySeconds(const LocalNotificationEntrySettings&) const override { return 5; }

    // Not const, because asking whether a reward can be claimed may first settle the saved dates
    // and make the entries anew, even from a const method here.
    Fennowick::IDailyRewardModel& calendar;
};

/// At midnight, whether today's reward was claimed or not.
class DailyRewardNotification final : public GameNotificationKind
{
public:
    DailyRewardNotification(ILocalNotificationSettings& settings, const Fennowick::ITutorialStepStateProvider& tutorial,
                            Fennowick::IDailyRewardModel& calendar)
        : GameNotificationKind(LocalNotificationType::DailyReward, settings, tutorial), calendar(calendar)
    {
    }

private:
    // Without its own condition, this kind keeps the base's answer, so a claim made today does not
    // silence it.
    double DelaySeconds(const LocalNotificationEntrySettings&) const override;

    Fennowick::IDailyRewardModel& calendar;
};

/// In the evening, if today's reward is still waiting.
class DailyRewardExpiringNotification final : public GameNotificationKind
{
public:
    DailyRewardExpiringNotification(ILocalNotificationSettings& settings,
                                    const Fennowick::ITutorialStepStateProvider& tutorial,
                                    Fennowick::IDailyRewardModel& calendar)
        : GameNotificationKind(LocalNotificationType::DailyRewardExpiring, settings, tutorial), calendar(calendar)
    {
    }

private:
    bool HasSomethingToSay() const override;
    double DelaySeconds(const LocalNotificationEntrySettings&) const override;

    Fennowick::IDailyRewardModel& calendar;
};

}
