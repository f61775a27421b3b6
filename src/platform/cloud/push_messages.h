#pragma once

#include "engine/core/event.h"

#include <map>
#include <string>

namespace Platform
{

struct PushMessage
{
    /// The player opened the app from this message.
    bool Opened = false;
    std::map<std::string, std::string> Data;

    static void Describe(auto& fields, auto& self) { fields("opened", self.Opened)("data", self.Data); }
};

/// The backend's push messages. Main thread only.
class IPushMessages
{
public:
    /// With the registration token, which must never reach a log.
    Engine::Event<const std::string&> OnTokenReceived;
    Engine::Event<const PushMessage&> OnMessageReceived;

    /// The local one. Once registered, it takes each "push/*.json" out of the services folder within a second.
    static IPushMessages& Instance();

    virtual ~IPushMessages() = default;

    /// Registers this installation as soon as it is online.
    virtual void EnableTokenRegistration() = 0;
};

}
