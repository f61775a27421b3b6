/*
 * Passes keys, the user id, log lines and exceptions to the crash reporter. Keys and the id that
 * come before the backend is available are kept, and Initialize sends them. Lines and exceptions
 * that come that early are dropped.
 */
#include "account/backend/firebase_crashlytics.h"

#include "account/backend/firebase_manager.h"

namespace Fennowick
{

void FirebaseCrashlytics::Initialize()
{
    // The handler captures this, so the subscription must not outlive the object; WhenDisposed
    // drops it.
    logSubscription = Engine::Log::OnEntry().Subscribe([this](const LogEntry& entry) { HandleLogMessage(entry); });
    SendHeldMetadata();
    if (!userId.empty())
        reporter.SetUserId(userId);
}

void FirebaseCrashlytics::OnMetadataSet(const std::string& key, const std::string& value)
{
    metadataQueue.emplace_back(key, value);
    if (firebase.Available())
        SendHeldMetadata();
}

void FirebaseCrashlytics::SendHeldMetadata()
{
    for (const auto& [key, value] : metadataQueue)
        reporter.SetCustomKey(key, value);
    // Without this, each new key would send all the earlier ones again.
    metadataQueue.clear();
}

void FirebaseCrashlytics::OnUserIdSet(const std::string& id)
{
    userId = id;
    if (firebase.Available())
        reporter.SetUserId(id);
}

void FirebaseCrashlytics::Log(const std::string& message)
{
    if (firebase.Available())
        reporter.Log(message);
}

void FirebaseCrashlytics::LogException(const Platform::ExceptionReport& exception)
{
    if (firebase.Available())
        reporter.LogException(exception);
}

void FirebaseCrashlytics::HandleLogMessage(const LogEntry& entry)
{
    switch (entry.Level)
    {
    case LogLevel::Info: return Log("Log: " + entry.Message);
    case LogLevel::Warning: return Log("Warning: " + entry.Message);
    case LogLevel::Error: return Log("Error: " + entry.Message);
    case LogLevel::Exception: return; // the analytics facade makes a report of it
    }
}

}
