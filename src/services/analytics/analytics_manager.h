#pragma once

#include "services/analytics/analytics_manager_interface.h"
#include "ui/settings/developer_settings.h"

#include <mutex>
#include <set>

namespace Fennowick
{

class IAnalyticsBackend;
class IAnalyticsContext;
class IPersistence;

/// Turns exception reports in the log into analytics events and crash reports, each distinct one once in a process.
class AnalyticsCrashHandler
{
public:
    explicit AnalyticsCrashHandler(IAnalyticsManager& analytics);

private:
    void HandleLogMessage(const LogEntry& entry);

    IAnalyticsManager& analytics;
    std::mutex mutex;
    std::set<std::string> exceptions;
    Subscription logSubscription;
};

/// The pipeline behind every analytics event: the gate that keeps migrations and developers out of the figures, the
/// parameters that all events carry, and the hand-over to the sinks on the main thread.
class AnalyticsManager final : public Object, public IAnalyticsManager
{
public:
    /// The sinks, as flags.
    enum class Analytics
    {
        None = 0,
        Firebase = 2,
        Facebook = 8,
        Engine = 16,
        Default = Firebase,
        All = -1,
    };

    /// Made at first use, on the main thread.
    static AnalyticsManager& Instance();

    void SetPersistence(IPersistence& store);
    /// Where the backend is found, each time an event goes out: it comes and goes with the process's services.
    void SetBackend(std::function<IAnalyticsBackend*()> find) { findBackend = std::move(find); }
    /// Null while there is none.
    IAnalyticsBackend* Backend() const { return findBackend ? findBackend() : nullptr; }
    void SetDeveloperSettings(IDeveloperSettings& settings);
    /// What the events read of the sessions and the process's services. It must outlive the events.
    void SetContext(const IAnalyticsContext& around) { context = &around; }

    bool CanSendEvents() const override;
    void SendSafeEvent(const std::function<void()>& event) override;
    void LogException(const Platform::ExceptionReport& exception,
                      const std::optional<std::string>& description) override;

    /// From any thread. A forced event is spared the sink's second look at the gate, not the first one here.
    Task<> SendEvent(std::string eventName, Value parameters, Analytics listeners, bool forceSend);

protected:
    const IAnalyticsContext* Context() const override { return context; }

private:
    void SendEvent(const std::string& eventName, Value parameters) override;
    bool ValidateEvent(Value& parameters) const;
    void DispatchEvent(const std::string& eventName, const Value& parameters, Analytics listeners,
                       bool forceSend) const;
    Task<> ReportException(Platform::ExceptionReport exception, Value parameters);
    std::string UserId() const;

    Handle<IPersistence> persistence;
    const IAnalyticsContext* context = nullptr;
    std::function<IAnalyticsBackend*()> findBackend;
    Subscription developerSubscription;
    bool isDeveloper = false;
    AnalyticsCrashHandler crashHandler{*this};
};

}
