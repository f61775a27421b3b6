#pragma once

#include "engine/core/event.h"
#include "platform/backend/crash_reporter.h"

#include <exception>

namespace Platform
{

/// The engine's own crash reports, which need no backend: when an uncaught exception ends the process, it leaves a
/// report with the last lines of the log and the metadata given here. One exists at a time.
class CrashReportHandler
{
public:
    explicit CrashReportHandler(std::size_t logBufferSize);
    CrashReportHandler(const CrashReportHandler&) = delete;
    CrashReportHandler& operator=(const CrashReportHandler&) = delete;
    ~CrashReportHandler();

    void SetUserMetadata(const std::string& key, const std::string& value) { reporter.SetCustomKey(key, value); }
    std::string GetUserMetadata(const std::string& key) const { return reporter.CustomKey(key); }

private:
    [[noreturn]] static void ReportAndAbort();

    LocalCrashReporter reporter;
    Engine::Subscription logSubscription;
    std::terminate_handler previousHandler;
};

}
