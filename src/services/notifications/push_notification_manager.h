#pragma once

namespace Velmora::Notifications
{

/// Messages from a server. They are started together with the phone's own notifications, for each city that opens.
class IPushNotificationManager
{
public:
    virtual ~IPushNotificationManager() = default;

    virtual void Initialize() = 0;
};

}
