#include "economy/boosts/timed_boost_data.h"

#include "foundation/formatters/time_formatter.h"

#include <algorithm>
#include <fmt/core.h>

namespace Fennowick
{
TimeSpan TimedBoostActivation::DurationSpan() const
{
    // A gift may be worded to last for ever. It is saved like any boost, and an end beyond the calendar's last day
    // would then keep every city from opening.
    constexpr double ThousandYears = 1000 * 365.0 * 24 * 60 * 60;
    return TimeSpan::FromSeconds(std::clamp(Duration, -ThousandYears, ThousandYears));
}

DateTime TimedBoostActivation::EndDate() const
{
    return StartDate + DurationSpan();
}

TimeSpan TimedBoostActivation::TimeLeft() const
{
    return EndDate() - DateTime::UtcNow();
}

double TimedBoostActivation::TimeSpent() const
{
    return std::min((DateTime::UtcNow() - StartDate).TotalSeconds(), Duration);
}

std::string TimedBoostActivation::FormattedDuration() const
{
    return IsPermanent ? "∞" : TimeFormatter::Format(Duration, TimeFormatterUnit::All & ~TimeFormatterUnit::Days);
}

std::string TimedBoostActivation::ToString() const
{
    return fmt::format("Id: {}, Map: {}, StartDate: {}, Multiplier: {}, Duration: {}", Id, EnumName(MapId),
                       StartDate.ToString(), Multiplier, Duration);
}

bool TimedBoostActivation::AppliesTo(Fennowick::MapId map) const
{
    return BoostType == TimedBoostType::Global || (BoostType == TimedBoostType::Local && MapId == map);
}

bool TimedBoostActivation::AppliesTo(Fennowick::MapId map, Fennowick::WorkstationId workstation) const
{
    return AppliesTo(map) || (MapId == map && WorkstationId == workstation);
}
}
