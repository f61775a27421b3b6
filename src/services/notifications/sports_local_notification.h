#pragma once

#include "services/notifications/local_notification_manager.h"

namespace Velmora
{
class IApplicationPauseNotifier;
}

namespace Fennowick
{

class IAnalyticsManager;
class IGameSettingsModel;

class ISportsLocalNotification : public Disposable
{
public:
    virtual Notifications::ILocalNotificationManager& LocalNotificationManager() const = 0;
    /// Until this is called, no reminder is scheduled.
    virtual void Initialize() = 0;
};

/// The session's reminders: switches them with the player's setting, and reports the one that brought the player back.
class SportsLocalNotification final : public ISportsLocalNotification
{
public:
    /// There may be no push service.
    SportsLocalNotification(IGameSettingsModel& gameSettings, IApplicationPauseNotifier& pauseNotifier,
                            IAnalyticsManager& analytics, Notifications::IPushNotificationManager* pushNotifications);

    Notifications::ILocalNotificationManager& LocalNotificationManager() const override { return *manager; }
    void Initialize() override;

private:
    void WhenDisposed() override { manager.Reset(); }
    void HandlePause(bool paused);

    IGameSettingsModel& gameSettings;
    IApplicationPauseNotifier& pauseNotifier;
    IAnalyticsManager& analytics;
    Owned<Notifications::ILocalNotificationManager> manager;
};

}
