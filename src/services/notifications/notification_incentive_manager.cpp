#include "services/notifications/notification_incentive_manager.h"

#include "app/session/game_session.h"
#include "city/management/management_center.h"
#include "services/notifications/notification_incentive_model.h"
#include "services/notifications/notification_permission_popup.h"
#include "services/notifications/sports_local_notification.h"
#include "ui/audio/audio_model.h"
#include "ui/hud/persistent_ui.h"
#include "ui/ui_manager.h"

namespace Fennowick
{

NotificationIncentiveManager::NotificationIncentiveManager(NotificationIncentiveData& data)
{
    const GameSession& session = *GameSession::Current();
    Node& popups = *session.UIManager->PersistentUIView->PopupsContainer;
    model = &Own<NotificationIncentiveModel>(data, session.TutorialState(), *session.ManagementCenterWrapper->Current(),
                                             session.LocalNotification->LocalNotificationManager(),
                                             RemoteNotificationIncentiveSettings::Instance());
    Own<AskForNotificationPermissionPopupUIController>(
        *model, AskForNotificationPermissionViewFactory::LazyCreateUI(popups), session.AudioModel->SFX());
    model->Initialize();
}

}
