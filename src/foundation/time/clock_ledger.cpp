#include "foundation/time/clock_ledger.h"

#include <algorithm>
#include <functional>

namespace Velmora
{
namespace
{
/// The longest that the clock can be behind: all of the calendar.
constexpr TimeSpan AllOfTime = TimeSpan::FromTicks(DateTime::MaxValue.Ticks() - DateTime::MinValue.Ticks());
}

void ClockLedger::See(DateTime now, bool away)
{
    if (Latest == DateTime::MinValue)
    {
        // A save from before the game kept count: whatever it holds ahead of now came from a clock that ran ahead,
        // until a jump shows where the clock has been.
        Latest = Position = now;
        Unseen = {{now, DateTime::MaxValue}};
        Behind = {};
        return;
    }
    Tidy();
    Behind = std::clamp(Behind, TimeSpan{}, AllOfTime);
    if (now < Position)
    {
        // Back into time that nobody saw: the clock ran ahead and is being put right, and nothing is seen by that,
        // neither below now nor above it. Back into time already seen: the clock is set back by the whole step.
        if (!IsUnseen(now))
            Behind = std::min(Behind + (Position - now), AllOfTime);
    }
    else if (now - Position <= Jump)
    {
        // The clock runs, and has seen what it ran over. A clock that is behind runs in time seen before, while real
        // time goes on beyond the latest.
        Cut(Position, now);
        if (Behind > TimeSpan{})
        {
            const DateTime lived = std::max(Latest, Latest + (now - Position));
            Cut(Latest, lived);
            Latest = lived;
        }
    }
    else
    {
        // A jump forward first makes up for what the clock was set back by; beyond the latest, what it jumped over is
        // unseen. It sees nothing on the way.
        Behind -= std::min(Behind, SeenWithin(Position, now));
        if (now > Latest && now - Latest > Jump)
            Unseen.push_back({Latest, now, away});
        Tidy();
    }
    // A clock that shows time nobody saw has been put right, and is behind no more, however it came there.
    if (IsUnseen(now))
        Behind = {};
    Bound();
    Latest = std::max(Latest, now);
    Position = now;
}

void ClockLedger::Cut(DateTime from, DateTime to)
{
    if (!(from < to))
        return;
    std::vector<Stretch> left;
    for (const Stretch& each : Unseen)
    {
        if (each.To <= from || each.From >= to)
        {
            left.push_back(each);
            continue;
        }
        if (each.From < from)
            left.push_back({each.From, from, each.Away});
        if (to < each.To)
            left.push_back({to, each.To, each.Away});
    }
    Unseen = std::move(left);
}

void ClockLedger::Tidy()
{
    // What this game writes is in time order and apart; a record from elsewhere may be anything.
    const auto apart = [](const Stretch& earlier, const Stretch& later) { return earlier.To <= later.From; };
    std::erase_if(Unseen, [](const Stretch& each) { return !(each.From < each.To); });
    if (std::ranges::adjacent_find(Unseen, std::not_fn(apart)) == Unseen.end())
        return;
    std::ranges::sort(Unseen, {}, &Stretch::From);
    std::vector<Stretch> joined;
    for (const Stretch& each : Unseen)
    {
        if (!joined.empty() && !apart(joined.back(), each))
        {
            // Time that may have passed for real stays so when joined.
            joined.back().To = std::max(joined.back().To, each.To);
            joined.back().Away = joined.back().Away || each.Away;
        }
        else
            joined.push_back(each);
    }
    Unseen = std::move(joined);
}

void ClockLedger::Bound()
{
    if (Unseen.size() <= MostStretches)
        return;
    // In one pass, since a record from elsewhere may bring any number: the widest gaps stay, the others are joined.
    std::vector<TimeSpan> gaps;
    for (size_t index = 1; index < Unseen.size(); ++index)
        gaps.push_back(Unseen[index].From - Unseen[index - 1].To);
    constexpr size_t kept = MostStretches - 1;
    std::vector<TimeSpan> widest = gaps;
    std::ranges::nth_element(widest, widest.begin() + (kept - 1), std::ranges::greater{});
    const TimeSpan least = widest[kept - 1];
    // Gaps as wide as the least kept may be many; keep only as many of them as fit.
    size_t wider = std::ranges::count_if(gaps, [least](TimeSpan gap) { return gap > least; });
    std::vector<Stretch> joined{Unseen.front()};
    for (size_t index = 1; index < Unseen.size(); ++index)
    {
        const TimeSpan gap = gaps[index - 1];
        if (gap > least || (gap == least && wider < kept))
        {
            wider += gap == least ? 1 : 0;
            joined.push_back(Unseen[index]);
        }
        else
        {
            joined.back().To = Unseen[index].To;
            joined.back().Away = joined.back().Away || Unseen[index].Away;
        }
    }
    Unseen = std::move(joined);
}

TimeSpan ClockLedger::SeenWithin(DateTime from, DateTime to) const
{
    TimeSpan seen = to - from;
    for (const Stretch& each : Unseen)
        if (each.From < to && each.To > from)
            seen -= std::min(each.To, to) - std::max(each.From, from);
    return seen;
}

bool ClockLedger::IsUnseen(DateTime time) const
{
    return std::ranges::any_of(Unseen, [time](const Stretch& each) { return each.Holds(time); });
}

bool ClockLedger::IsJumpedWhileRunning(DateTime time) const
{
    return std::ranges::any_of(Unseen, [time](const Stretch& each) { return !each.Away && each.Holds(time); });
}

TimeSpan ClockLedger::Overshoot(DateTime stored, DateTime now)
{
    See(now);
    return stored > now && IsUnseen(now) ? stored - now : TimeSpan{};
}
} // namespace Velmora
