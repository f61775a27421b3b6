/*
 * Connects the session's notification manager to the player's setting and to the app's pausing,
 * and reports an opened notification to analytics. Construction only builds the manager;
 * `Initialize` makes the subscriptions and should run once, since they add up.
 */
#include "services/notifications/sports_local_notification.h"

#include "foundation/notifiers/application_pause_notifier.h"
#include "services/analytics/analytics_manager_interface.h"
#include "services/notifications/local_notification_type.h"
#include "ui/settings/game_settings_model_interface.h"

namespace Fennowick
{

SportsLocalNotification::SportsLocalNotification(IGameSettingsModel& gameSettings,
                                                 IApplicationPauseNotifier& pauseNotifier, IAnalyticsManager& analytics,
                                                 Notifications::IPushNotificationManager* pushNotifications)
    : gameSettings(gameSettings), pauseNotifier(pauseNotifier), analytics(analytics),
      manager(Notifications::LocalNotificationManager::Builder(LocalizationProvider::Instance())
                  .WithPushNotifications(pushNotifications)
                  .Build())
{
}

void SportsLocalNotification::Initialize()
{
    subscriptions +=
        gameSettings.OnNotificationChange.Subscribe([this](bool active) { manager->SetNotificationActive(active); });
    subscriptions += pauseNotifier.OnPause.Subscribe([this](bool paused) { HandlePause(paused); });
    // The event tells of changes only, so the setting as it stands now is applied by hand.
    manager->SetNotificationActive(gameSettings.IsNotificationActive());
}

void SportsLocalNotification::HandlePause(bool paused)
{
    Notifications::IPlatformNotificationManager& phone = manager->PlatformNotificationManager();
    phone.GamePauseStateChange(paused);
    if (const std::optional<int> id = phone.TryGetLastNotificationId())
    {
        // The ids double as values of `LocalNotificationType`, so the two must stay in step.
        analytics.OpenLocalNotification(static_cast<LocalNotificationType>(*id));
        // Without this, the next pause or resume would find the same id and report it again.
        phone.ForgetLastNotification();
    }
}

}
