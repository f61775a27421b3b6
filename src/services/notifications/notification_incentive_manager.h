#pragma once

#include "foundation/prelude.h"

namespace Velmora::Notifications
{
class ILocalNotificationManager;
}

namespace Fennowick
{

class IManagementCenterModel;
class ISoundEffectsModel;
class ITutorialStepStateProvider;
class NotificationIncentiveModel;
struct NotificationIncentiveData;

/// Builds the invitation to allow notifications over the current session, whose first city must have begun to open.
class NotificationIncentiveManager final : public Disposable
{
public:
    /// `popups` is where the question is asked.
    NotificationIncentiveManager(NotificationIncentiveData& data, ITutorialStepStateProvider& tutorial,
                                 IManagementCenterModel& managementCenter,
                                 const Notifications::ILocalNotificationManager& notifications,
                                 ISoundEffectsModel& sounds, Handle<Node> popups);

    NotificationIncentiveModel& Model() const { return *model; }

private:
    NotificationIncentiveModel* model = nullptr;
};

}
