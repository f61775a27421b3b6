#pragma once

#include "foundation/localization/localization_provider.h"
#include "services/notifications/game_notifications_platform.h"
#include "services/notifications/local_notification.h"
#include "services/notifications/local_notification_scheduler.h"
#include "services/notifications/push_notification_manager.h"

#include <memory>
#include <vector>

namespace Velmora::Notifications
{

using LocalNotifiables = std::vector<std::unique_ptr<ILocalNotifiable>>;

struct NotificationManagerDebugOptions
{
    bool IsDebugEnabled = false;
    /// Everything is sent five seconds from now.
    bool InstantNotifications = false;
    bool LogNotifications = false;

    static NotificationManagerDebugOptions FromRelease() { return {}; }
};

using INotificationManagerDebugOptions = NotificationManagerDebugOptions;

class DisabledPushNotifications final : public IPushNotificationManager
{
public:
    void Initialize() override {}
};

class ILocalNotificationManager : public Disposable
{
public:
    virtual IPlatformNotificationManager& PlatformNotificationManager() const = 0;
    virtual bool HasPermissions() const = 0;
    /// Replaces the kinds of reminder. Of two that want the same moment, the earlier in the list gets it.
    virtual void Initialize(LocalNotifiables notifiables) = 0;
    /// Replaces all that is pending. When a kind throws, so does this, and nothing is sent.
    virtual void ScheduleAll() = 0;
    /// It starts off. Switching it off cancels all that is pending.
    virtual void SetNotificationActive(bool active) = 0;
};

/// Collects the reminders of all kinds when the game goes to the background, fits them into the day, and hands them to
/// the phone in the order of their delivery. It knows nothing of the game.
class LocalNotificationManager final : public ILocalNotificationManager
{
public:
    /// Builds a manager with the usual settings, over this phone's platform.
    class Builder
    {
    public:
        explicit Builder(const ILocalizationProvider& localizationProvider) : localizationProvider(localizationProvider)
        {
        }

        Builder& WithPushNotifications(IPushNotificationManager* pushNotificationManager);
        Owned<LocalNotificationManager> Build() const;

    private:
        const ILocalizationProvider& localizationProvider;
        IPushNotificationManager* pushNotifications = nullptr;
    };

    const ILocalNotificationManagerSettings Settings;
    const INotificationManagerDebugOptions DebugOptions;

    LocalNotificationManager(Owned<IPlatformNotificationManager> platformNotificationManager,
                             const ILocalNotificationManagerSettings& notificationSettings,
                             std::unique_ptr<ILocalNotificationScheduler> scheduler,
                             IPushNotificationManager& pushNotifications,
                             const ILocalizationProvider& localizationProvider,
                             INotificationManagerDebugOptions debugOptions);

    bool IsActive() const { return active; }

    IPlatformNotificationManager& PlatformNotificationManager() const override { return *platform; }
    bool HasPermissions() const override { return platform->HasPermissions(); }
    void Initialize(LocalNotifiables notifiables) override;
    void ScheduleAll() override;
    void SetNotificationActive(bool value) override;

    void ResetNotifiables() { localNotifiables.clear(); }
    void RegisterNotifiable(std::unique_ptr<ILocalNotifiable> notifiable)
    {
        localNotifiables.push_back(std::move(notifiable));
    }
    void CancelAll();

private:
    void WhenDisposed() override { platform.Reset(); }
    void ScheduleSafely(const LocalNotificationInstance& instance, DateTime now);
    void Schedule(const LocalNotificationInstance& instance, DateTime now);

    Owned<IPlatformNotificationManager> platform;
    std::unique_ptr<ILocalNotificationScheduler> scheduler;
    IPushNotificationManager& pushNotifications;
    const ILocalizationProvider& localizationProvider;
    LocalNotifiables localNotifiables;
    /// Earliest first.
    std::vector<Notification> notificationsToSchedule;
    bool active = false;
};

}
