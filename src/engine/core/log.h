#pragma once

#include "engine/core/event.h"

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>

namespace Engine
{

enum class LogLevel
{
    Info,
    Warning,
    Error,
    Exception
};

struct LogEntry
{
    LogLevel Level = LogLevel::Info;
    std::string Message;
    /// For an exception report, the short name of the exception's type.
    std::string ExceptionType;
};

/// The log, usable from any thread. With one argument the text is written as it is; with more it is a fmt pattern.
namespace Log
{

void Write(const LogEntry& entry);

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest)
{
    Info(fmt::vformat(pattern, fmt::make_format_args(first, rest...)));
}

template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest)
{
    Warning(fmt::vformat(pattern, fmt::make_format_args(first, rest...)));
}

template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest)
{
    Error(fmt::vformat(pattern, fmt::make_format_args(first, rest...)));
}

void Exception(const std::exception& failure);
void Exception(const std::exception_ptr& failure);

/// Runs the action, and turns a failure into an exception report. Tells whether it succeeded.
template <class Action>
bool Guard(Action&& action)
{
    try
    {
        action();
        return true;
    }
    catch (...)
    {
        Exception(std::current_exception());
        return false;
    }
}

/// Raised for every entry, on the thread that wrote it. What a handler logs in turn is written but not raised.
Event<const LogEntry&>& OnEntry();

/// Appends to this file from now on; an empty path closes it. A full file moves to the same name plus ".old".
void SetFile(const std::string& path);

/// Entries from this level up also go to stderr; at first warnings and worse.
void SetConsoleLevel(LogLevel level);
void SilenceConsole();

}
}
