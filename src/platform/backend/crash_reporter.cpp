/*
 * Gathers a user id, keys and recent log lines, and writes them out with each exception as one
 * JSON line. A single mutex guards all three.
 */
#include "platform/backend/crash_reporter.h"

#include "platform/services/services_folder.h"

namespace Platform
{

using Engine::Value;

void LocalCrashReporter::SetUserId(const std::string& id)
{
    const std::scoped_lock lock(mutex);
    userId = id;
}

void LocalCrashReporter::SetCustomKey(const std::string& key, const std::string& value)
{
    const std::scoped_lock lock(mutex);
    keys.Set(key, value);
}

std::string LocalCrashReporter::CustomKey(const std::string& key) const
{
    const std::scoped_lock lock(mutex);
    const Value* value = keys.Find(key);
    // An unknown key gives the same empty text as a key set to nothing.
    return value ? value->AsString() : std::string();
}

void LocalCrashReporter::Log(const std::string& line)
{
    const std::scoped_lock lock(mutex);
    lines.push_back(line);
    // With a limit of 40, the 41st line pushes out the oldest. A limit of zero keeps none.
    if (lines.size() > maxLogLines)
        lines.pop_front();
}

void LocalCrashReporter::LogException(const ExceptionReport& exception)
{
    Value report = Value::Object({{"reporter", name},
                                  {"type", exception.Type},
                                  {"message", exception.Message},
                                  {"stackTrace", exception.StackTrace}});
    {
        // Held only while the state is copied, not during the write: other threads can go on
        // logging, and a log entry made by the write itself could not lock the mutex twice.
        const std::scoped_lock lock(mutex);
        report.Set("userId", userId);
        report.Set("keys", keys);
        report.Set("log", Value::Array({lines.begin(), lines.end()}));
    }
    ServicesFolder::AppendLog("crashes.jsonl", report);
}

}
