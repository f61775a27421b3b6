#pragma once

#include "engine/core/clock.h"
#include "engine/core/record.h"

#include <optional>
#include <string>
#include <string_view>

namespace Platform
{

/// A failure that conditions.json asks a service to report.
struct InjectedError
{
    int Code = 0;
    std::string Message;
};

/// The state of the outside world: "conditions.json" in the services folder,
/// which may be edited while the game runs. Without the file the phone is
/// online and all is well; a damaged file is logged once and counts as absent.
/// Each service reads a section of its own and names its operations;
/// docs/services.md lists them. Safe from any thread.
///
///     { "offline": false,
///       "device": { "language": "ja" },
///       "errors": { "documents.get": 14, "storage.put": { "code": -13030,
///       "message": "...", "skip": 1, "times": 2 } } }
class Conditions
{
public:
    static bool Offline();

    /// The services' own clock: the machine's, which no phone's clock moves. `"servicesClockAhead": SECONDS` sets it
    /// that far ahead, or behind when negative, as the time that has passed on the servers.
    static Engine::WallClock::TimePoint ServicesNow();

    /// A top-level member; null when absent.
    static Engine::Value Section(std::string_view name);

    /// A section read as a record. What is absent keeps the record's defaults,
    /// and so does a section that does not fit.
    template <class Record>
    static Record Read(std::string_view name)
    {
        try
        {
            const Engine::Value section = Section(name);
            return section.IsNull() ? Record{} : Engine::ReadContent<Record>(section);
        }
        catch (const Engine::Error& error)
        {
            ReportUnfit(name, error.what());
            return Record{};
        }
    }

    /// Asked once for each call of an operation. "skip" lets that many calls pass
    /// first, and "times" limits how many fail; both count from the moment the
    /// entry was last changed.
    static std::optional<InjectedError> TakeError(std::string_view operation);

    /// Forgets the counts of injected errors.
    static void Reset();

private:
    static void ReportUnfit(std::string_view name, const char* reason);
};

} // namespace Platform
