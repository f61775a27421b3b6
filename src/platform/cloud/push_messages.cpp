#include "platform/cloud/push_messages.h"

#include "engine/core/log.h"
#include "platform/random_token.h"
#include "platform/services/answer.h"
#include "platform/services/conditions.h"
#include "platform/services/instance.h"
#include "platform/services/services_folder.h"

#include <set>

namespace Platform
{
using namespace Engine;

namespace
{

constexpr double PollSeconds = 1;

std::set<std::string> WaitingMessages()
{
    std::set<std::string> files;
    for (const std::string& name : ServicesFolder::List("push"))
        if (name.ends_with(".json") && !name.starts_with('.'))
            files.insert("push/" + name);
    return files;
}

class LocalPushMessages : public Object, public IPushMessages
{
public:
    void EnableTokenRegistration() override
    {
        if (!std::exchange(enabled, true))
            Listen();
    }

private:
    Task<> Listen()
    {
        co_await AwaitTurn();
        for (bool registered = false;; co_await Delay(PollSeconds))
        {
            if (Conditions::Offline())
                continue;
            if (!std::exchange(registered, true))
                OnTokenReceived.Raise(RandomToken());
            for (const std::string& file : WaitingMessages())
                Log::Guard([&] { Deliver(file); });
        }
    }

    void Deliver(const std::string& file)
    {
        // One that cannot be read is reported once, and left where it is.
        if (unreadable.contains(file))
            return;
        std::optional<std::string> text;
        std::string version;
        try
        {
            text = ServicesFolder::Read(file, version);
        }
        catch (const std::exception&)
        {
            unreadable.insert(file);
            throw;
        }
        // Removed first, so that a damaged message is reported once, and only one of two phones gets a message. Only
        // the message that was read is taken: one written over it meanwhile has taken its place, and waits its turn.
        if (text && ServicesFolder::RemoveVersion(file, version))
            OnMessageReceived.Raise(FromJson<PushMessage>(*text));
    }

    bool enabled = false;
    std::set<std::string> unreadable;
};

}

IPushMessages& IPushMessages::Instance()
{
    return InstanceOf<LocalPushMessages>();
}

}
