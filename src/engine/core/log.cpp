#include "engine/core/log.h"

#include "engine/core/clock.h"
#include "engine/core/errors.h"

#include <fmt/chrono.h>

#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine::Log
{
namespace
{

constexpr long MaxFileBytes = 1 << 20;
/// A longer entry is cut. A text from outside may be of any length, and an entry is for a person to read.
constexpr std::size_t MaxMessageBytes = 4096;

struct Outputs
{
    std::mutex Lock;
    std::string Path;
    std::FILE* File = nullptr;
    std::optional<LogLevel> ConsoleLevel = LogLevel::Warning;

    void Reopen()
    {
        if (File)
            std::fclose(File);
        File = Path.empty() ? nullptr : OpenForAppending(Path);
    }

    /// Only a regular file that no other name leads to, never through a link, and without waiting, as a pipe would for
    /// its reader. Otherwise the log goes to the console alone.
    static std::FILE* OpenForAppending(const std::string& path)
    {
        const int descriptor =
            ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
        if (descriptor < 0)
            return nullptr;
        struct stat status
        {
        };
        std::FILE* file = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1
                              ? ::fdopen(descriptor, "a")
                              : nullptr;
        if (!file)
            ::close(descriptor);
        return file;
    }

    /// Whether no other name has come to lead to the open file since it was opened.
    bool HasNoOtherName() const
    {
        struct stat status
        {
        };
        return ::fstat(::fileno(File), &status) == 0 && status.st_nlink == 1;
    }

    void Append(const std::string& line)
    {
        if (File && !HasNoOtherName())
        {
            std::fclose(File);
            File = nullptr;
        }
        if (File && std::ftell(File) > MaxFileBytes)
        {
            // Where the older lines cannot move aside, they go, rather than the log outgrowing its cap.
            if (std::rename(Path.c_str(), (Path + ".old").c_str()) == 0 || ::ftruncate(::fileno(File), 0) != 0)
                Reopen();
            else
                std::fseek(File, 0, SEEK_END);
        }
        if (!File)
            return;
        std::fwrite(line.data(), 1, line.size(), File);
        std::fflush(File);
    }
};

Outputs& TheOutputs()
{
    static auto* outputs = new Outputs;
    return *outputs;
}

std::string LineOf(const LogEntry& entry)
{
    constexpr const char* Levels[] = {"info", "warning", "error", "exception"};
    const auto seconds = std::chrono::floor<std::chrono::seconds>(WallClock::UtcNow()).time_since_epoch().count();
    return fmt::format("{:%FT%TZ} [{}] {}{}{}\n", fmt::gmtime(static_cast<std::time_t>(seconds)),
                       Levels[static_cast<int>(entry.Level)], entry.ExceptionType,
                       entry.ExceptionType.empty() ? "" : ": ", entry.Message);
}

/// The beginning, never a part of a character, and the whole length.
LogEntry Shortened(const LogEntry& entry)
{
    std::size_t end = MaxMessageBytes;
    while (end > 0 && (static_cast<unsigned char>(entry.Message[end]) & 0xC0) == 0x80)
        --end;
    return {entry.Level,
            fmt::format("{}... ({} bytes)", std::string_view(entry.Message).substr(0, end), entry.Message.size()),
            entry.ExceptionType};
}

}

void Write(const LogEntry& written)
{
    std::optional<LogEntry> cut;
    if (written.Message.size() > MaxMessageBytes)
        cut = Shortened(written);
    const LogEntry& entry = cut ? *cut : written;
    const std::string line = LineOf(entry);
    {
        Outputs& outputs = TheOutputs();
        const std::scoped_lock lock(outputs.Lock);
        outputs.Append(line);
        if (outputs.ConsoleLevel && entry.Level >= *outputs.ConsoleLevel)
            std::fputs(line.c_str(), stderr);
    }

    thread_local bool raising = false;
    if (std::exchange(raising, true))
        return;
    Guard([&] { OnEntry().Raise(entry); });
    raising = false;
}

void Info(std::string_view message)
{
    Write({LogLevel::Info, std::string(message)});
}

void Warning(std::string_view message)
{
    Write({LogLevel::Warning, std::string(message)});
}

void Error(std::string_view message)
{
    Write({LogLevel::Error, std::string(message)});
}

void Exception(const std::exception& failure)
{
    Write({LogLevel::Exception, failure.what(), ShortTypeName(typeid(failure))});
}

void Exception(const std::exception_ptr& failure)
{
    try
    {
        std::rethrow_exception(failure);
    }
    catch (const std::exception& known)
    {
        Exception(known);
    }
    catch (...)
    {
        Write({LogLevel::Exception, MessageOf(failure), "Unknown"});
    }
}

Event<const LogEntry&>& OnEntry()
{
    static auto* event = new Event<const LogEntry&>;
    return *event;
}

void SetFile(const std::string& path)
{
    const std::scoped_lock lock(TheOutputs().Lock);
    TheOutputs().Path = path;
    TheOutputs().Reopen();
}

void SetConsoleLevel(LogLevel level)
{
    const std::scoped_lock lock(TheOutputs().Lock);
    TheOutputs().ConsoleLevel = level;
}

void SilenceConsole()
{
    const std::scoped_lock lock(TheOutputs().Lock);
    TheOutputs().ConsoleLevel.reset();
}

}
