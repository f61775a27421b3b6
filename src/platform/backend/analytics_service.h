#pragma once

#include "engine/core/value.h"

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace Platform
{

/// Names and values, in the order given.
using EventParameters = std::vector<std::pair<std::string, std::string>>;

/// The backend's analytics. Main thread only.
class IAnalyticsService
{
public:
    virtual ~IAnalyticsService() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    /// How long a silence ends an analytics session.
    virtual void SetSessionTimeout(std::chrono::seconds timeout) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

/// Appends one line for each event to analytics.jsonl in the services folder.
class LocalAnalytics final : public IAnalyticsService
{
public:
    void SetCollectionEnabled(bool value) override { enabled = value; }
    void SetSessionTimeout(std::chrono::seconds timeout) override { sessionTimeout = timeout; }
    void LogEvent(const std::string& name, const EventParameters& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

private:
    void Append(Engine::Value entry);

    bool enabled = true;
    std::chrono::seconds sessionTimeout = std::chrono::minutes(30);
    /// Seconds since 1970. A session is known by the time of its first event.
    std::int64_t sessionStart = 0;
    std::int64_t lastEvent = 0;
};

/// The engine's own analytics, which know nothing of the backend: one line in engine-analytics.jsonl.
void SendEngineAnalyticsEvent(const std::string& name, const Engine::Value& parameters);

}
