#pragma once

#include "services/notifications/notification_kinds.h"

namespace Velmora::Notifications
{

/// When the campaign runs out.
class ProductionMultiplierNotification final : public GameNotificationKind
{
public:
    explicit ProductionMultiplierNotification(ILocalNotificationSettings& settings)
        : GameNotificationKind(LocalNotificationType::ProductionMultiplier, settings)
    {
    }

private:
    bool HasSomethingToSay() const override;
    double DelaySeconds(const LocalNotificationEntrySettings&) const override;
};

}
