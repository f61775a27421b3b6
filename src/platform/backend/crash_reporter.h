#pragma once

#include "engine/core/value.h"

#include <deque>
#include <mutex>
#include <string>

namespace Platform
{

struct ExceptionReport
{
    std::string Type;
    std::string Message;
    /// May be empty.
    std::string StackTrace;
};

/// A crash reporter: what it is told beforehand goes out with every report. Safe from any thread.
class ICrashReporter
{
public:
    virtual ~ICrashReporter() = default;

    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    /// One line of what led up to a report.
    virtual void Log(const std::string& line) = 0;
    virtual void LogException(const ExceptionReport& exception) = 0;
};

/// Appends one line for each report to crashes.jsonl in the services folder.
class LocalCrashReporter final : public ICrashReporter
{
public:
    /// The name tells its lines from those of other reporters.
    LocalCrashReporter(std::string name, std::size_t maxLogLines) : name(std::move(name)), maxLogLines(maxLogLines) {}

    void SetUserId(const std::string& id) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void Log(const std::string& line) override;
    void LogException(const ExceptionReport& exception) override;

    std::string CustomKey(const std::string& key) const;

private:
    const std::string name;
    const std::size_t maxLogLines;

    mutable std::mutex mutex;
    std::string userId;
    Engine::Value keys = Engine::Value::Object();
    std::deque<std::string> lines;
};

}
