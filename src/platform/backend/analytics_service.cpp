/*
 * Writes events and user properties as JSON lines stamped with a time and a session. Both go
 * through Append, which drops them while collection is off; the engine's own events go to a
 * separate log without stamps.
 */
#include "platform/backend/analytics_service.h"

#include "engine/core/clock.h"
#include "platform/services/services_folder.h"

namespace Platform
{

using Engine::Value;

void LocalAnalytics::LogEvent(const std::string& name, const EventParameters& parameters)
{
    Value values = Value::Object();
    for (const auto& [key, text] : parameters)
        values.Set(key, text);
    Append(Value::Object({{"event", name}, {"parameters", values}}));
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value)
{
    Append(Value::Object({{"userProperty", name}, {"value", value}}));
}

void LocalAnalytics::Append(Value entry)
{
    if (!enabled)
        return;
    const std::int64_t now =
        std::chrono::floor<std::chrono::seconds>(Engine::WallClock::UtcNow()).time_since_epoch().count();
    // The last time moves on in the same step. With a timeout of 1800 seconds, a gap of 1801 opens
    // a new session and one of 1800 does not. As lastEvent starts at 0, the first entry opens one
    // too.
    if (now - std::exchange(lastEvent, now) > sessionTimeout.count())
        sessionStart = now;
    entry.Set("time", now);
    entry.Set("session", sessionStart);
    ServicesFolder::AppendLog("analytics.jsonl", entry);
}

void SendEngineAnalyticsEvent(const std::string& name, const Value& parameters)
{
    ServicesFolder::AppendLog("engine-analytics.jsonl", Value::Object({{"event", name}, {"parameters", parameters}}));
}

}
