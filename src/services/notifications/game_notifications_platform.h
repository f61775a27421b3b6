/*
 * Declares local notifications in two layers. The manager offers the game simple calls and owns a
 * platform object; that object creates notifications, schedules them and talks to the phone's
 * notification center. Callers see interfaces at both layers, and the Android classes implement
 * them. A notification is created by the platform, filled through its setters and then given back
 * to the same platform for scheduling.
 */
#pragma once

#include "foundation/prelude.h"
#include "foundation/time/date_time.h"
#include "platform/notifications/notification_center.h"

#include <memory>
#include <optional>
#include <string>

namespace Velmora::Notifications
{

/// A notification under construction.
class IGameNotification
{
public:
    // Needed because notifications are owned and deleted through pointers to this interface.
    virtual ~IGameNotification() = default;

    // Empty until one is set or scheduling fills it in.
    virtual std::optional<int> Id() const = 0;
    virtual void SetId(std::optional<int> id) = 0;
    virtual void SetTitle(std::string title) = 0;
    virtual void SetBody(std::string body) = 0;
    // Android stores an empty number as -1.
    virtual void SetBadgeNumber(std::optional<int> number) = 0;
    /// On the phone's own clock. Throws when there is none.
    virtual void SetDeliveryTime(std::optional<DateTime> time) = 0;
    // Called by the platform once the notification has been handed to the phone.
    virtual void OnScheduled() = 0;
};

// Adds what the Android platform needs for sending. `ScheduleNotification` casts to this type, so
// a notification that does not implement it is never sent.
class IAndroidGameNotification : public IGameNotification
{
public:
    virtual const std::string& ChannelId() const = 0;
    virtual const Platform::PhoneNotification& GetNotification() const = 0;
};

// Wraps the phone's own notification record: the setters write straight into it, while id and
// channel are kept beside it because the center takes them separately.
class AndroidGameNotification final : public IAndroidGameNotification
{
public:
    // Set after sending and not cleared again. It stays false on an object built from a delivered
    // notification.
    bool Scheduled = false;

    // Sets the default icons but no channel, which `CreateNotification` adds.
    AndroidGameNotification();
    // Copies a notification that the phone has already delivered, so its icons are the delivered
    // ones and not the defaults.
    explicit AndroidGameNotification(const Platform::DeliveredNotification& delivered)
        : id(delivered.Id), channelId(delivered.Channel), notification(delivered.Notification)
    {
    }

    const std::string& ChannelId() const override { return channelId; }
    // A reference into this object, valid only as long as the object lives.
    const Platform::PhoneNotification& GetNotification() const override { return notification; }
    std::optional<int> Id() const override { return id; }

    void SetId(std::optional<int> value) override { id = value; }
    void SetTitle(std::string title) override { notification.Title = std::move(title); }
    void SetBody(std::string body) override { notification.Text = std::move(body); }
    void SetBadgeNumber(std::optional<int> number) override { notification.Number = number.value_or(-1); }
    void SetDeliveryTime(std::optional<DateTime> time) override;
    void SetSmallIcon(std::string name) { notification.SmallIcon = std::move(name); }
    void SetLargeIcon(std::string name) { notification.LargeIcon = std::move(name); }
    void SetChannelId(std::string value) { channelId = std::move(value); }
    void OnScheduled() override { Scheduled = true; }

private:
    // An empty id asks the phone to choose one.
    std::optional<int> id;
    std::string channelId;
    Platform::PhoneNotification notification;
};

/// One operating system's way with local notifications.
class IGameNotificationsPlatform : public Disposable
{
public:
    // Android's answer is constant, so callers cannot learn from it whether the owner has turned
    // notifications off.
    virtual bool HasPermissions() const = 0;
    virtual void Initialize() = 0;
    virtual std::unique_ptr<IGameNotification> CreateNotification() = 0;
    /// One without an id gets the id that the phone chose.
    virtual void ScheduleNotification(IGameNotification* gameNotification) = 0;
    /// Also removes those on display.
    virtual void CancelAllScheduledNotifications() = 0;
    /// The one whose tap opened the game, or null.
    virtual std::unique_ptr<IGameNotification> GetLastNotification() = 0;
    // After this the notification that opened the game is no longer remembered, so the same tap is
    // not handled twice.
    virtual void ForgetLastNotification() = 0;
    virtual void OnForeground() = 0;
    virtual void OnBackground() = 0;
};

// Forwards to the notification center and holds no list of what it has scheduled; cancelling and
// dismissing therefore apply to everything the center knows of.
class AndroidGameNotificationsPlatform final : public IGameNotificationsPlatform
{
public:
    // Belongs to this class and not to the interface, so subscribers need the concrete type. The
    // argument is a temporary that ends with the call: copy what must be kept.
    Event<const IGameNotification&> OnNotificationReceived;

    bool HasPermissions() const override { return true; }
    void Initialize() override;
    std::unique_ptr<IGameNotification> CreateNotification() override;
    void ScheduleNotification(IGameNotification* gameNotification) override;
    void CancelAllScheduledNotifications() override { center.CancelAll(); }
    std::unique_ptr<IGameNotification> GetLastNotification() override;
    void ForgetLastNotification() override { center.ForgetLastOpened(); }
    // Returning to the game removes what is on display but leaves scheduled notifications pending.
    void OnForeground() override { DismissAllDisplayedNotifications(); }
    // Nothing is needed here: scheduled notifications are already with the phone.
    void OnBackground() override {}
    void DismissAllDisplayedNotifications() { center.DismissAllDisplayed(); }

private:
    // Refers to the shared center, which this object does not own.
    Platform::INotificationCenter& center = Platform::INotificationCenter::Instance();
};

namespace GameNotificationPlatformFactory
{
// The one place that picks the implementation; the caller owns the result and sees only the
// interface.
Owned<IGameNotificationsPlatform> Create();
}

/// What the notification manager needs of the platform.
class IPlatformNotificationManager : public Disposable
{
public:
    /// Leaves the choice of an id to the phone.
    static constexpr int AnyId = -1;

    virtual bool HasPermissions() const = 0;
    /// Also clears away what is on display.
    virtual void Initialize() = 0;
    /// The delay counts on the phone's own clock, so 08:00 stays 08:00 when the clocks change overnight.
    virtual void Send(int id, TimeSpan delay, std::string title, std::string message, int badgeCount) = 0;
    virtual void CancelAll() = 0;
    // Takes true when the game goes to the background and false when it returns.
    virtual void GamePauseStateChange(bool paused) = 0;
    /// The id of the notification that opened the game, until it is forgotten.
    virtual std::optional<int> TryGetLastNotificationId() = 0;
    virtual void ForgetLastNotification() = 0;
};

// Translates the game's calls into those of the platform it owns. Apart from `Send`, `CancelAll`
// and `IsInitialized`, its methods use the platform without checking, so they must not be called
// after disposal.
class PlatformNotificationManager final : public IPlatformNotificationManager
{
public:
    explicit PlatformNotificationManager(Owned<IGameNotificationsPlatform> platform) : platform(std::move(platform)) {}

    // True from construction with a platform until disposal. It does not tell whether `Initialize`
    // has run.
    bool IsInitialized() const { return static_cast<bool>(platform); }

    bool HasPermissions() const override { return platform->HasPermissions(); }
    void Initialize() override;
    void Send(int id, TimeSpan delay, std::string title, std::string message, int badgeCount) override;
    void CancelAll() override;
    void GamePauseStateChange(bool paused) override;
    std::optional<int> TryGetLastNotificationId() override;
    void ForgetLastNotification() override { platform->ForgetLastNotification(); }

private:
    // Letting go of the platform is what turns later calls of `Send` and `CancelAll` into no-ops.
    // Notifications already scheduled are not cancelled by this method itself.
    void WhenDisposed() override { platform.Reset(); }

    Owned<IGameNotificationsPlatform> platform;
};

}
