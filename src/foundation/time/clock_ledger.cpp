#include "foundation/time/clock_ledger.h"

namespace Velmora
{
void ClockLedger::See(DateTime now)
{
    if (Latest == DateTime::MinValue)
    {
        // A save from before the game kept count: whatever it holds ahead of now came from a clock that ran ahead,
        // until the first jump shows where the clock has been.
        Latest = GapFrom = Position = now;
        GapTo = DateTime::MaxValue;
        return;
    }
    if (Unseen(now))
    {
        // Time passes in the stretch. Only a first jump bounds the open stretch of a new count.
        if (GapTo == DateTime::MaxValue && Unseen(Position) && now - Position > Jump)
            GapTo = now;
        else
            GapFrom = now;
    }
    else if (now > Latest && now - Latest > Jump)
    {
        // Only the latest jump: a clock that jumps away from a stretch it was put right into, and is put back once
        // more, is taken at its word.
        GapFrom = Latest;
        GapTo = now;
    }
    Latest = std::max(Latest, now);
    Position = now;
}

TimeSpan ClockLedger::Overshoot(DateTime stored, DateTime now)
{
    See(now);
    return stored > now && Unseen(now) ? stored - now : TimeSpan{};
}
} // namespace Velmora
