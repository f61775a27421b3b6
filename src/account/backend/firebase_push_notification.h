#pragma once

#include "foundation/prelude.h"
#include "services/notifications/local_notification_type.h"
#include "services/notifications/push_notification_manager.h"

#include <map>
#include <string>

namespace Platform
{
struct PushMessage;
}

namespace Fennowick
{

class FirebaseManager;

/// The two data keys that mark a push message as one of the game's own reminders.
struct NotificationData
{
    using Dictionary = std::map<std::string, std::string>;

    static constexpr const char* IsLocalKey = "isLocal";
    static constexpr const char* NotificationTypeKey = "notificationType";

    bool IsLocal = false;
    LocalNotificationType NotificationType{};

    /// What is missing or unreadable keeps its default.
    static NotificationData FromDictionary(const Dictionary& data);
    Dictionary ToDictionary() const;
    std::string ToJson() const { return Engine::ToJson(*this); }

    static void Describe(auto& fields, auto& self)
    {
        fields(IsLocalKey, self.IsLocal)(NotificationTypeKey, self.NotificationType);
    }
};

/// Registers this installation for push messages, and tells analytics when one of them has opened the app.
class FirebasePushNotification final : public Disposable, public Notifications::IPushNotificationManager
{
public:
    explicit FirebasePushNotification(FirebaseManager& firebase) : firebase(firebase) {}

    /// Sets up once, as soon as the backend is available, however often it is called.
    void Initialize() override;

private:
    void SetUp();
    static void HandleMessage(const Platform::PushMessage& message);

    FirebaseManager& firebase;
    bool requested = false;
};

}
