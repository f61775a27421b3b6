/*
 * Keeps a log in place of a real social network: each call becomes one JSON object appended to a
 * file in the services folder, told apart by its "call" member. The initialized flag only answers
 * `IsInitialized`; events are recorded whether or not it is set.
 */
#include "platform/social/social_network.h"

#include "engine/core/frame.h"
#include "platform/services/answer.h"
#include "platform/services/conditions.h"
#include "platform/services/services_folder.h"

namespace Platform
{
using Engine::Value;

namespace
{
bool initialized = false;

// A failed append is dropped here, so callers never learn that an entry was lost.
void Record(const Value& entry)
{
    ServicesFolder::AppendLog("social.jsonl", entry);
}
}

void SocialNetwork::Initialize(std::function<void()> whenInitialized)
{
    // Static, so repeated calls subscribe only once.
    static const Engine::Subscription engineShutdown =
        Engine::Frame::OnShutdown().Subscribe([] { initialized = false; });
    Later([whenInitialized = std::move(whenInitialized)] {
        // An injected error ends this silently: `whenInitialized` is never called.
        if (Conditions::TakeError("social.initialize"))
            return;
        // Set before the callback runs, so that the callback already sees `IsInitialized` as true.
        initialized = true;
        Record(Value::Object({{"call", "initialize"}}));
        whenInitialized();
    });
}

bool SocialNetwork::IsInitialized()
{
    return initialized;
}

void SocialNetwork::ActivateApp()
{
    Record(Value::Object({{"call", "activateApp"}}));
}

void SocialNetwork::SetAutoLogAppEventsEnabled(bool enabled)
{
    Record(Value::Object({{"call", "autoLogAppEvents"}, {"enabled", enabled}}));
}

void SocialNetwork::SetAdvertiserTrackingEnabled(bool enabled)
{
    Record(Value::Object({{"call", "advertiserTracking"}, {"enabled", enabled}}));
}

void SocialNetwork::LogAppEvent(const std::string& name, std::optional<float> valueToSum, const Value& parameters)
{
    Value entry = Value::Object({{"call", "event"}, {"name", name}});
    // An absent value leaves the member out, which keeps it distinct from a sum of 0.
    if (valueToSum)
        entry.Set("valueToSum", *valueToSum);
    if (!parameters.IsNull())
        entry.Set("parameters", parameters);
    Record(entry);
}
} // namespace Platform
