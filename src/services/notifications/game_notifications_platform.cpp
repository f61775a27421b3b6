/*
 * Builds, schedules and clears local notifications on Android. The manager turns a title, a
 * message and a delay into a notification made by its platform object, which passes it to the
 * phone's notification center and stores the returned id. `Initialize` has to run first, since it
 * registers the channel that new notifications name.
 */
#include "services/notifications/game_notifications_platform.h"

#include "foundation/errors.h"

namespace Velmora::Notifications
{

constexpr const char* RemindersChannel = "Reminders";

AndroidGameNotification::AndroidGameNotification()
{
    SetSmallIcon("small_0");
    SetLargeIcon("large_0");
}

void AndroidGameNotification::SetDeliveryTime(std::optional<DateTime> time)
{
    if (!time)
        throw ArgumentNullError("value");
    // To the nearest second: a time worked out from a delay may fall a hair short of the minute that was meant.
    const DateTime rounded = time->ToUniversalTime().AddSeconds(0.5);
    notification.FireTime = WallClock::TimePoint(std::chrono::seconds(DateTimeExtensions::ToUnixTimestamp(rounded)));
}

void AndroidGameNotificationsPlatform::Initialize()
{
    center.RegisterChannel({RemindersChannel, "Reminders", "Game reminders"});
    // Clearing first lets `Initialize` run again without raising each received notification twice.
    subscriptions.Clear();
    subscriptions += center.OnNotificationReceived.Subscribe([this](const Platform::DeliveredNotification& delivered) {
        OnNotificationReceived.Raise(AndroidGameNotification(delivered));
    });
}

std::unique_ptr<IGameNotification> AndroidGameNotificationsPlatform::CreateNotification()
{
    auto notification = std::make_unique<AndroidGameNotification>();
    notification->SetChannelId(RemindersChannel);
    return notification;
}

void AndroidGameNotificationsPlatform::ScheduleNotification(IGameNotification* gameNotification)
{
    // Null is an error of the caller and throws, while a notification of another platform's kind
    // is silently ignored.
    if (!gameNotification)
        throw ArgumentNullError("gameNotification");
    auto* notification = dynamic_cast<IAndroidGameNotification*>(gameNotification);
    if (!notification)
        return;
    // The center returns the id in use, which is stored so that the caller can read it even when
    // the phone chose it.
    notification->SetId(center.Send(notification->GetNotification(), notification->ChannelId(), notification->Id()));
    notification->OnScheduled();
}

std::unique_ptr<IGameNotification> AndroidGameNotificationsPlatform::GetLastNotification()
{
    const auto opened = center.LastOpened();
    return opened ? std::make_unique<AndroidGameNotification>(*opened) : nullptr;
}

Owned<IGameNotificationsPlatform> GameNotificationPlatformFactory::Create()
{
    return MakeOwned<AndroidGameNotificationsPlatform>();
}

void PlatformNotificationManager::Initialize()
{
    platform->Initialize();
    // Starting counts as coming to the foreground, which dismisses the notifications on display.
    GamePauseStateChange(false);
}

void PlatformNotificationManager::Send(int id, TimeSpan delay, std::string title, std::string message, int badgeCount)
{
    // After disposal there is no platform, and sending does nothing.
    if (!platform)
        return;
    const auto notification = platform->CreateNotification();
    // `AnyId` must not reach the notification as a real id: leaving it empty is what makes the
    // phone choose.
    if (id != AnyId)
        notification->SetId(id);
    notification->SetTitle(std::move(title));
    notification->SetBody(std::move(message));
    notification->SetBadgeNumber(badgeCount);
    notification->SetDeliveryTime(DateTime::Now() + delay);
    // The platform only borrows the notification, which is destroyed when this method returns.
    platform->ScheduleNotification(notification.get());
}

void PlatformNotificationManager::CancelAll()
{
    if (platform)
        platform->CancelAllScheduledNotifications();
}

void PlatformNotificationManager::GamePauseStateChange(bool paused)
{
    if (paused)
        platform->OnBackground();
    else
        platform->OnForeground();
}

std::optional<int> PlatformNotificationManager::TryGetLastNotificationId()
{
    const auto notification = platform->GetLastNotification();
    // Empty when no notification opened the game.
    return notification ? notification->Id() : std::nullopt;
}

}
