/*
 * Sets up push messages once the backend is available and reports opened ones to analytics.
 * Initialize either calls SetUp at once or leaves it to the dependency result. HandleMessage then
 * tells the game's own reminders from other pushes by their data keys.
 */
#include "account/backend/firebase_push_notification.h"

#include "account/backend/firebase_manager.h"
#include "platform/cloud/push_messages.h"
#include "services/analytics/analytics_manager.h"

#include <charconv>

namespace Fennowick
{
namespace
{

std::string Entry(const NotificationData::Dictionary& data, const std::string& key)
{
    return data.contains(key) ? data.at(key) : "";
}

// Takes a name spelled exactly as EnumName gives it, or else a whole number: "3" gives 3, while
// "3x", an empty text or a number too large for int gives 0.
LocalNotificationType ReadKind(const std::string& text)
{
    if (const auto named = ParseEnum<LocalNotificationType>(text); named && EnumName(*named) == text)
        return *named;
    int number = 0;
    const char* end = text.data() + text.size();
    return static_cast<LocalNotificationType>(std::from_chars(text.data(), end, number).ptr == end ? number : 0);
}

}

NotificationData NotificationData::FromDictionary(const Dictionary& data)
{
    return {EqualsIgnoringCase(Entry(data, IsLocalKey), "True"), ReadKind(Entry(data, NotificationTypeKey))};
}

NotificationData::Dictionary NotificationData::ToDictionary() const
{
    return {{IsLocalKey, IsLocal ? "True" : "False"}, {NotificationTypeKey, EnumName(NotificationType)}};
}

void FirebasePushNotification::Initialize()
{
    if (IsDisposed() || std::exchange(requested, true))
        return;
    if (firebase.Available())
        SetUp();
    else
        subscriptions += firebase.OnFirebaseDependenciesResult.Subscribe([this] { SetUp(); });
}

void FirebasePushNotification::SetUp()
{
    if (!firebase.Available())
        return;
    // Drops the wait for the dependency result, so another result cannot set up twice. It must
    // precede the subscriptions below, which go into the same set.
    subscriptions.Clear();

    Platform::IPushMessages& push = Platform::IPushMessages::Instance();
    push.EnableTokenRegistration();
    subscriptions += push.OnTokenReceived.Subscribe([] { Log::Info("[Firebase Push] Received a registration token"); });
    subscriptions += push.OnMessageReceived.Subscribe(HandleMessage);
}

void FirebasePushNotification::HandleMessage(const Platform::PushMessage& message)
{
    if (!message.Opened)
        return;
    // The key's presence decides, whatever its value.
    if (message.Data.contains(NotificationData::IsLocalKey))
        AnalyticsManager::Instance().OpenLocalNotification(
            NotificationData::FromDictionary(message.Data).NotificationType);
    else
        AnalyticsManager::Instance().OpenPushNotification(Entry(message.Data, "id"));
}

}
