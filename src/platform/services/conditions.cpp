#include "platform/services/conditions.h"

#include "engine/core/log.h"
#include "platform/descriptor_relative.h"
#include "platform/files.h"
#include "platform/services/file_sighting.h"
#include "platform/services/services_folder.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <ctime>
#include <map>
#include <mutex>
#include <set>

namespace Platform
{
using Engine::Value;

namespace
{

/// A hundred years either way: the servers' clock is never set further.
constexpr double MostSecondsAhead = 100.0 * 366 * 24 * 3600;

/// An entry of "errors".
struct ErrorRule
{
    int Code = 0;
    std::string Message = "An error injected by conditions.json.";
    int Skip = 0;
    int Times = -1; // without end

    static void Describe(auto& fields, auto& self)
    {
        fields("code", self.Code)("message", self.Message)("skip", self.Skip)("times", self.Times);
    }
};

struct CallCount
{
    Value Rule;
    int Calls = 0;
};

using Sighting = FileSighting;

struct Memory
{
    /// Of the file whose text is below, taken before it was read.
    std::optional<Sighting> Seen;
    std::string Text;
    Value Parsed;
    std::map<std::string, CallCount, std::less<>> Counts;
    std::set<std::string, std::less<>> ReportedUnfit;
};

std::mutex memoryMutex;
Memory memory;

std::mutex sightMutex;
std::uint64_t sightOpening = 0;
std::string sightPath;

/// Nothing when the folder is closed or the file's place is unknown.
std::optional<Sighting> Sight()
{
    const std::uint64_t opening = ServicesFolder::Opening();
    if (opening == 0)
        return std::nullopt;

    const std::scoped_lock lock(sightMutex);
    if (sightOpening != opening)
    {
        try
        {
            sightPath = ServicesFolder::Path("conditions.json").native();
            sightOpening = opening;
        }
        catch (const std::exception&)
        {
            return std::nullopt; // the read says why
        }
    }

    std::optional<struct stat> status;
    try
    {
        // Out of reach of the fault hook, as its read is.
        const Relative::IgnoredFaults ignored;
        status = Files::StatusOf(sightPath);
    }
    catch (const FileError&)
    {
        return std::nullopt;
    }
    if (!status)
        return Sighting::Missing(opening);
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return Sighting::Of(opening, *status, now);
}

std::mutex unreadableMutex;
std::string unreadableReason;

// Out of reach of the fault hook: this is the world outside the phone, and a
// broken disk must not change it. What cannot be read counts as missing.
std::string ReadText()
{
    if (!ServicesFolder::IsOpen())
        return "";
    try
    {
        const std::string text =
            Files::Read(ServicesFolder::Path("conditions.json"), Files::Faults::Ignored).value_or("");
        const std::scoped_lock lock(unreadableMutex);
        unreadableReason.clear();
        return text;
    }
    catch (const std::exception& error)
    {
        std::unique_lock lock(unreadableMutex);
        if (std::exchange(unreadableReason, error.what()) == error.what())
            return "";
        lock.unlock();
        Engine::Log::Warning("[Conditions] conditions.json is ignored: {}", error.what());
        return "";
    }
}

} // namespace

bool Conditions::Offline()
{
    return Read<bool>("offline");
}

Engine::WallClock::TimePoint Conditions::ServicesNow()
{
    const double ahead = Read<double>("servicesClockAhead");
    const auto now = std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
    if (!std::isfinite(ahead) || std::abs(ahead) > MostSecondsAhead)
        return now;
    return now + std::chrono::microseconds(static_cast<std::int64_t>(ahead * 1e6));
}

Value Conditions::Section(std::string_view name)
{
    // Asked for many times a second: a file that stands as it did when last read
    // is not read again.
    const std::optional<Sighting> sighting = Sight();
    {
        const std::scoped_lock lock(memoryMutex);
        if (sighting && memory.Seen && sighting->ShowsNoChangeSince(*memory.Seen))
            return memory.Parsed[name];
    }

    const std::string text = ReadText();
    std::unique_lock lock(memoryMutex);
    memory.Seen = sighting;
    if (text == memory.Text)
        return memory.Parsed[name];

    memory.Text = text;
    memory.Parsed = nullptr;
    memory.ReportedUnfit.clear();
    try
    {
        memory.Parsed = text.empty() ? Value() : Value::ParseJson(text);
        std::erase_if(memory.Counts,
                      [](const auto& count) { return count.second.Rule != memory.Parsed["errors"][count.first]; });
        return memory.Parsed[name];
    }
    catch (const Engine::FormatError& error)
    {
        lock.unlock();
        Engine::Log::Error("[Conditions] conditions.json is ignored: {}", error.what());
        return {};
    }
}

std::optional<InjectedError> Conditions::TakeError(std::string_view operation)
{
    const Value entry = Section("errors")[operation];
    if (entry.IsNull())
        return std::nullopt;

    ErrorRule rule;
    try
    {
        rule = Engine::ReadContent<ErrorRule>(entry.IsObject() ? entry : Value::Object({{"code", entry}}));
    }
    catch (const Engine::Error& error)
    {
        ReportUnfit(operation, error.what());
        return std::nullopt;
    }

    const std::scoped_lock lock(memoryMutex);
    const int earlierCalls = memory.Counts.try_emplace(std::string(operation), CallCount{entry}).first->second.Calls++;
    if (earlierCalls < rule.Skip || (rule.Times >= 0 && earlierCalls - rule.Skip >= rule.Times))
        return std::nullopt;
    return InjectedError{rule.Code, rule.Message};
}

void Conditions::Reset()
{
    const std::scoped_lock lock(memoryMutex);
    memory = {};
}

void Conditions::ReportUnfit(std::string_view name, const char* reason)
{
    std::unique_lock lock(memoryMutex);
    if (!memory.ReportedUnfit.emplace(name).second)
        return;
    lock.unlock();
    Engine::Log::Error("[Conditions] \"{}\" in conditions.json is ignored: {}", name, reason);
}

} // namespace Platform
