/*
 * Carries each analytics event from the caller to the sinks, and turns logged exceptions into
 * events of the same kind. SendEvent moves to the main thread, passes the gate in ValidateEvent,
 * which also adds the common parameters, and then lets DispatchEvent hand the event to the sinks
 * that its flags name. Exceptions enter through the crash handler or LogException and join that
 * path at the end. The gate depends on the persistence and developer settings, which are handed in
 * after construction.
 */
#include "services/analytics/analytics_manager.h"

#include "foundation/persistence/persistence_interface.h"
#include "foundation/text/string_extensions.h"
#include "foundation/versions/semantic_version.h"
#include "platform/services/instance.h"
#include "services/analytics/analytics_context.h"
#include "services/analytics/firebase_analytics_manager.h"
#include "services/analytics/firebase_manager_interface.h"
#include "services/social/social_manager.h"

#include <algorithm>

namespace Fennowick
{
namespace
{

constexpr char LogExceptionEvent[] = "LogException";
constexpr int MaxStackTraceLength = 500;

// True when at least one flag is shared. Default is 2, so it matches Firebase (2) but not Facebook
// (8), while All is -1, with every bit set, and matches each sink.
bool Contains(AnalyticsManager::Analytics source, AnalyticsManager::Analytics flags)
{
    return (static_cast<int>(source) & static_cast<int>(flags)) != 0;
}

}

// The subscription is declared last in the class, so the mutex and the set exist before the first
// entry arrives and outlive the subscription on destruction.
AnalyticsCrashHandler::AnalyticsCrashHandler(IAnalyticsManager& analytics)
    : analytics(analytics),
      logSubscription(Log::OnEntry().Subscribe([this](const LogEntry& entry) { HandleLogMessage(entry); }))
{
}

void AnalyticsCrashHandler::HandleLogMessage(const LogEntry& entry)
{
    if (entry.Level != LogLevel::Exception)
        return;

    // Our exceptions carry no call stack, so type and message stand in for it and tell one failure from another.
    const std::string trace = entry.ExceptionType + ": " + entry.Message;
    {
        // The lock covers only the set and is released before reporting. The mutex is not
        // recursive, and a report that logs an exception on this thread would come back to this
        // method.
        const std::scoped_lock lock(mutex);
        if (!exceptions.insert(trace).second)
            return;
    }
    analytics.LogException({entry.ExceptionType, entry.Message, trace}, "Possible uncaught LogException!");
}

AnalyticsManager& AnalyticsManager::Instance()
{
    return Platform::InstanceOf<AnalyticsManager>();
}

void AnalyticsManager::SetPersistence(IPersistence& store)
{
    persistence = store;
}

void AnalyticsManager::SetDeveloperSettings(IDeveloperSettings& settings)
{
    // Subscribing covers later updates only, so the list is also evaluated once right away. That
    // first look needs the persistence already set, since without it the user id is empty. The
    // settings are captured by reference and must outlive the subscription.
    const auto evaluate = [this, &settings] { isDeveloper = std::ranges::count(settings->DeveloperIds, UserId()) > 0; };
    developerSubscription = settings.OnUpdate.Subscribe(evaluate);
    evaluate();
}

bool AnalyticsManager::CanSendEvents() const
{
    return !isDeveloper && !(persistence && persistence->GameSaveMigration().IsMigrationInProgress());
}

void AnalyticsManager::SendSafeEvent(const std::function<void()>& event)
{
    Log::Guard(event);
}

void AnalyticsManager::LogException(const Platform::ExceptionReport& exception,
                                    const std::optional<std::string>& description)
{
    SendSafeEvent([&] {
        // Shortening these markers before the cut leaves more of the 500 characters for the trace
        // itself.
        const std::string trace =
            StringExtensions::Replace(exception.StackTrace, "<00000000000000000000000000000000>", "<>");
        Value parameters = Value::Object(
            {{"message", exception.Message}, {"stack_trace", StringExtensions::Truncate(trace, MaxStackTraceLength)}});
        if (description)
            parameters.Set("comment", *description);
        Log::Error("LogException Type: {}", exception.Type);
        ReportException(exception, std::move(parameters));
    });
}

// Takes its arguments by value, because the coroutine may resume on the main thread after the
// caller's own objects are gone.
Task<> AnalyticsManager::ReportException(Platform::ExceptionReport exception, Value parameters)
{
    co_await SwitchTo::MainThread();
    // The crash report does not ask the gate; the event below still does, in ValidateEvent.
    if (IAnalyticsBackend* firebase = Backend())
        firebase->LogException(exception);
    SendEvent(LogExceptionEvent, std::move(parameters), Analytics::Firebase, true);
}

void AnalyticsManager::SendEvent(const std::string& eventName, Value parameters)
{
    SendEvent(eventName, std::move(parameters), Analytics::Default, false);
}

Task<> AnalyticsManager::SendEvent(std::string eventName, Value parameters, Analytics listeners, bool forceSend)
{
    // The gate and the user id are the main thread's, so an event from a worker moves there before it asks them.
    co_await SwitchTo::MainThread();
    if (ValidateEvent(parameters))
        DispatchEvent(eventName, parameters, listeners, forceSend);
}

bool AnalyticsManager::ValidateEvent(Value& parameters) const
{
    if (!CanSendEvents())
        return false;
    parameters.Set("user_id", UserId());
    parameters.Set("version_number", context ? context->Version() : SemanticVersion().ToString());
    return true;
}

void AnalyticsManager::DispatchEvent(const std::string& eventName, const Value& parameters, Analytics listeners,
                                     bool forceSend) const
{
    if (Contains(listeners, Analytics::Engine))
        Platform::SendEngineAnalyticsEvent(eventName, parameters);
    if (Contains(listeners, Analytics::Firebase))
        FirebaseAnalyticsManager::SendFirebaseEvent(eventName, parameters, forceSend);
    if (FacebookManager* social = context ? context->Social() : nullptr;
        Contains(listeners, Analytics::Facebook) && social && social->Initialized())
        social->LogAppEvent(eventName, std::nullopt, parameters.Members().empty() ? Value() : parameters);
    // LogException has already written its own line to the log.
    if (eventName != LogExceptionEvent)
        Log::Info("Sending event {}", eventName);
}

std::string AnalyticsManager::UserId() const
{
    return persistence ? persistence->GetLastKnownUserId().value_or("") : "";
}

}
