#include "foundation/time/clock_ledger.h"

#include <algorithm>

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
    // The shortest go first: a clock is put right into a long stretch, and the one that it lives in stays.
    while (Unseen.size() > MostStretches)
    {
        const auto shortest = std::ranges::min_element(Unseen, {}, [now](const Stretch& each) {
            return each.Holds(now) ? TimeSpan::MaxValue : each.To - each.From;
        });
        Unseen.erase(shortest);
    }
    Latest = std::max(Latest, now);
    Position = now;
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
