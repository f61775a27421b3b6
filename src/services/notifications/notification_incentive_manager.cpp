/*
 * Wires the invitation together: it creates the model, hands it to the popup's controller and then
 * starts it.
 */
#include "services/notifications/notification_incentive_manager.h"

#include "city/management/management_center.h"
#include "services/notifications/notification_incentive_model.h"
#include "services/notifications/notification_permission_popup.h"
#include "services/notifications/sports_local_notification.h"
#include "ui/audio/sound_effects_model.h"

namespace Fennowick
{

NotificationIncentiveManager::NotificationIncentiveManager(
    NotificationIncentiveData& data, ITutorialStepStateProvider& tutorial, IManagementCenterModel& managementCenter,
    const Notifications::ILocalNotificationManager& notifications, ISoundEffectsModel& sounds, Handle<Node> popups)
{
    model = &Own<NotificationIncentiveModel>(data, tutorial, managementCenter, notifications,
                                             RemoteNotificationIncentiveSettings::Instance());
    Own<AskForNotificationPermissionPopupUIController>(
        *model, AskForNotificationPermissionViewFactory::LazyCreateUI(*popups), sounds);
    // Comes last because Initialize at once handles a venue that is already available, and the
    // controller is in place by then.
    model->Initialize();
}

}
