#pragma once

#include "engine/core/clock.h"
#include "engine/core/event.h"

#include <optional>
#include <string>

namespace Platform
{

struct NotificationChannel
{
    static constexpr int DefaultImportance = 3;

    std::string Id, Name, Description;
    int Importance = DefaultImportance;

    bool operator==(const NotificationChannel&) const = default;

    static void Describe(auto& fields, auto& self)
    {
        fields("id", self.Id)("name", self.Name)("description", self.Description)("importance", self.Importance);
    }
};

struct PhoneNotification
{
    std::string Title, Text;
    std::string SmallIcon, LargeIcon;
    Engine::WallClock::TimePoint FireTime;
    /// What the launcher shows on the game's icon; -1 for nothing.
    int Number = -1;
};

struct DeliveredNotification
{
    int Id = 0;
    std::string Channel;
    PhoneNotification Notification;
};

/// The phone's notifications. One that has fallen due is on display until it is opened or dismissed. Several may share
/// an id. Main thread only.
class INotificationCenter
{
public:
    /// One has fallen due while the game runs.
    Engine::Event<const DeliveredNotification&> OnNotificationReceived;

    /// The local one, which keeps them in "notifications.json" in the data folder. See docs/services.md.
    static INotificationCenter& Instance();

    virtual ~INotificationCenter() = default;

    /// Replaces a channel of the same id.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Gives the id, which the phone chooses when there is none.
    virtual int Send(const PhoneNotification& notification, const std::string& channelId, std::optional<int> id) = 0;
    /// Those still to come and those on display.
    virtual void CancelAll() = 0;
    virtual void DismissAllDisplayed() = 0;

    /// The one whose tap last brought the game to the front, until it is forgotten.
    virtual std::optional<DeliveredNotification> LastOpened() = 0;
    virtual void ForgetLastOpened() = 0;
};

}
