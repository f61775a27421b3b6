#include "foundation/time/clock_ledger.h"

#include <algorithm>
#include <functional>

namespace Velmora
{
void ClockLedger::See(DateTime now)
{
    if (Latest == DateTime::MinValue)
    {
        // A save from before the game kept count: whatever it holds ahead of now came from a clock that ran ahead,
        // until a jump shows where the clock has been.
        Latest = Position = now;
        Unseen = {{now, DateTime::MaxValue}};
        return;
    }
    Tidy();
    const auto in = std::ranges::find_if(Unseen, [now](const Stretch& each) { return each.Holds(now); });
    if (in != Unseen.end())
    {
        // A jump forward into a stretch, from in it or below it, leaves what it jumped over unseen; a clock that runs
        // in it, or comes back into it from ahead, has seen it up to now.
        if (now > Position && now - Position > Jump)
        {
            const Stretch above{now, in->To};
            in->To = now;
            Unseen.insert(in + 1, above);
        }
        else
            in->From = now;
    }
    else if (now > Latest && now - Latest > Jump)
        Unseen.push_back({Latest, now});
    std::erase_if(Unseen, [](const Stretch& each) { return each.From >= each.To; });
    // The shortest go first: a clock is put right into a long stretch, and the one that it lives in stays. In one
    // step, since a record from elsewhere may bring any number.
    if (Unseen.size() > MostStretches)
    {
        const auto longest = [now](const Stretch& each) {
            return each.Holds(now) ? TimeSpan::MaxValue : each.To - each.From;
        };
        std::ranges::nth_element(Unseen, Unseen.begin() + MostStretches, std::ranges::greater{}, longest);
        Unseen.resize(MostStretches);
        std::ranges::sort(Unseen, {}, &Stretch::From);
    }
    Latest = std::max(Latest, now);
    Position = now;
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
            joined.back().To = std::max(joined.back().To, each.To);
        else
            joined.push_back(each);
    }
    Unseen = std::move(joined);
}

bool ClockLedger::IsUnseen(DateTime time) const
{
    return std::ranges::any_of(Unseen, [time](const Stretch& each) { return each.Holds(time); });
}

TimeSpan ClockLedger::Overshoot(DateTime stored, DateTime now)
{
    See(now);
    return stored > now && IsUnseen(now) ? stored - now : TimeSpan{};
}
} // namespace Velmora
