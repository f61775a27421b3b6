/*
 * Copies log messages into a reporter and takes over the terminate handler, so that an uncaught
 * exception is written down before the process ends. A terminate handler gets no arguments, so it
 * finds the object through the static pointer.
 */
#include "platform/backend/crash_report_handler.h"

#include "engine/core/errors.h"
#include "engine/core/log.h"

#include <cstdlib>

namespace Platform
{
namespace
{

std::atomic<CrashReportHandler*> installed = nullptr;

}

CrashReportHandler::CrashReportHandler(std::size_t logBufferSize)
    : reporter("engine", logBufferSize), logSubscription(Engine::Log::OnEntry().Subscribe(
                                             [this](const Engine::LogEntry& entry) { reporter.Log(entry.Message); })),
      previousHandler(std::set_terminate(ReportAndAbort))
{
    installed = this;
}

CrashReportHandler::~CrashReportHandler()
{
    installed = nullptr;
    std::set_terminate(previousHandler);
}

void CrashReportHandler::ReportAndAbort()
{
    // Only one caller gets the pointer. Another thread that terminates, or a failure during the
    // report, finds null and goes straight to abort.
    if (CrashReportHandler* handler = installed.exchange(nullptr))
    {
        const std::exception_ptr failure = std::current_exception();
        handler->reporter.LogException(
            {"Crash", failure ? Engine::MessageOf(failure) : "The process was terminated.", ""});
        handler->previousHandler();
    }
    std::abort();
}

}
