/*
 * Declares the notification for the end of the campaign's boost, which reads the boost from the
 * provider whenever it is asked and keeps no copy of its own.
 */
#pragma once

#include "economy/boosts/timed_boost_data.h"
#include "services/notifications/notification_kinds.h"

namespace Fennowick
{
class ITimedBoostProvider;
}

namespace Velmora::Notifications
{

/// When the campaign runs out.
class ProductionMultiplierNotification final : public GameNotificationKind
{
public:
    /// `incomeBoosts` are the session's, which hold the campaign's boost while it runs.
    ProductionMultiplierNotification(ILocalNotificationSettings& settings,
                                     const Fennowick::ITutorialStepStateProvider& tutorial,
                                     const Fennowick::ITimedBoostProvider& incomeBoosts)
        : GameNotificationKind(LocalNotificationType::ProductionMultiplier, settings, tutorial),
          incomeBoosts(incomeBoosts)
    {
    }

private:
    // True only for a boost that exists and is of the Global type.
    bool HasSomethingToSay() const override;
    double DelaySeconds(const LocalNotificationEntrySettings&) const override;
    // May be null when no campaign is running.
    Fennowick::SharedBoost Campaign() const;

    // Held by reference, so the provider must outlive this object.
    const Fennowick::ITimedBoostProvider& incomeBoosts;
};

}
