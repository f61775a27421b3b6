/*
 * Does the time arithmetic of one saved boost: its end, what is left, and how its seconds shift
 * when another boost is merged in or some are taken back. Positions are counted in seconds from
 * StartDate, so the methods first work out how much is spent and then change only Duration and
 * Parts, never the start.
 */
#include "economy/boosts/timed_boost_data.h"

#include "foundation/formatters/time_formatter.h"
#include "foundation/providers/date_time_provider.h"

#include <algorithm>
#include <fmt/core.h>

namespace Fennowick
{
TimeSpan TimedBoostActivation::DurationSpan() const
{
    // A gift may be worded to last for ever. It is saved like any boost, and an end beyond the calendar's last day
    // would then keep every city from opening.
    constexpr double ThousandYears = 1000 * 365.0 * 24 * 60 * 60;
    // Only the returned span is limited; Duration keeps its saved value.
    return TimeSpan::FromSeconds(std::clamp(Duration, -ThousandYears, ThousandYears));
}

DateTime TimedBoostActivation::EndDate() const
{
    return StartDate + DurationSpan();
}

TimeSpan TimedBoostActivation::TimeLeft() const
{
    return EndDate() - DateTimeProvider::Instance().UtcNow();
}

double TimedBoostActivation::TimeSpent() const
{
    return std::min((DateTimeProvider::Instance().UtcNow() - StartDate).TotalSeconds(), Duration);
}

std::optional<BoostPart> TimedBoostActivation::Holding(const std::optional<DateTime>& begun, DateTime start) const
{
    const auto part = [this](DateTime of) {
        const auto found = std::ranges::find(Parts, of, &BoostPart::Begun);
        return found != Parts.end() ? std::optional(*found) : std::nullopt;
    };
    // A boost that was taken in is looked for first, since its beginning differs from this
    // record's own.
    if (begun)
        if (const std::optional<BoostPart> other = part(*begun))
            return other;
    // Beginnings are compared only when both sides have one; otherwise the start dates decide.
    if (!(begun && Begun ? *Begun == *begun : StartDate == start))
        return std::nullopt;
    // Its own seconds lie further on once it has taken in another that ran before them.
    return Begun ? part(*Begun).value_or(BoostPart{.Begun = *Begun}) : BoostPart{.Begun = StartDate};
}

void TimedBoostActivation::TakeIn(const TimedBoostActivation& other)
{
    const DateTime now = DateTimeProvider::Instance().UtcNow();
    // Clamping keeps a start ahead of the clock, or a boost past its end, from giving a position
    // outside the boost.
    const double spent = std::clamp((now - StartDate).TotalSeconds(), 0.0, Duration);
    const double otherSpent = std::clamp((now - other.StartDate).TotalSeconds(), 0.0, other.Duration);
    const double left = other.TimeLeft().TotalSeconds();
    const auto with = [](std::vector<BoostPart> parts, const std::optional<DateTime>& begun) {
        // A boost that has taken in nothing yet has no entry for itself, so one with From and At
        // of 0 is added to a copy of its list.
        if (begun && std::ranges::find(parts, *begun, &BoostPart::Begun) == parts.end())
            parts.push_back({.Begun = *begun});
        return parts;
    };
    std::vector<BoostPart> parts;
    // A part's seconds that lie below `spentThere` in the boost that holds it were spent; the others run from `at` on.
    const auto place = [&parts](const BoostPart& part, double spentThere, double at) {
        const double past = std::max(spentThere - part.At, 0.0);
        parts.push_back(
            {.Begun = part.Begun, .From = part.From + past, .At = at + std::max(part.At - spentThere, 0.0)});
    };
    // Say this boost has spent 20 of 100 seconds and the other 50 of 60. The other's last 10 go in
    // at 20, giving From 50 and At 20.
    for (const BoostPart& part : with(other.Parts, other.Begun))
        place(part, otherSpent, spent);
    // In the same example its own seconds move behind those 10, giving From 20 and At 30, and
    // Duration grows to 110.
    for (const BoostPart& part : with(Parts, Begun))
        place(part, spent, spent + left);
    Parts = std::move(parts);
    IncreaseDuration(left);
}

void TimedBoostActivation::TakeOff(double from, double to)
{
    const double spent = std::max((DateTimeProvider::Instance().UtcNow() - StartDate).TotalSeconds(), 0.0);
    // With 30 seconds spent, taking off 20 to 50 removes only 30 to 50, so a Duration of 100
    // becomes 80.
    Duration = std::max(Duration - std::max(to - std::max(from, spent), 0.0), 0.0);
}

double TimedBoostActivation::TakenBackFrom(double from) const
{
    double seconds = 0;
    for (const BoostSeconds& each : TakenBack)
        if (each.From >= from)
            seconds += each.To - each.From;
    return seconds;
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
    // Only a venue's own boost can pass the second test: a city's boost that failed the first has
    // another MapId.
    return AppliesTo(map) || (MapId == map && WorkstationId == workstation);
}
}
