/*
 * Averages frame times over runs of thirty and moves one level at a time, waiting longer after
 * each failed step up.
 */
#include "engine/render/world_scale.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

float WorldScale::LowestFor(int shortSide, int fewest)
{
    if (fewest <= 0)
        return Floor;
    if (shortSide <= 0)
        return Ceiling;
    // With 540 wanted, a side of 900 gives 0.6, 1440 is held to 0.5 and 600 to 0.75.
    return std::clamp(static_cast<float>(fewest) / static_cast<float>(shortSide), Floor, Ceiling);
}

void WorldScale::Report(double frameSeconds, double budgetSeconds)
{
    if (!(budgetSeconds > 0) || !std::isfinite(budgetSeconds) || !(frameSeconds >= 0) || !std::isfinite(frameSeconds))
        return;
    share += frameSeconds / budgetSeconds;
    if (++frames < Run)
        return;

    const double average = share / frames;
    frames = 0;
    share = 0;
    if (held > 0)
        --held;
    if (average > Fall && level > 0)
    {
        // A step up that is late at once is where the frames' time lies: wait longer before the next try.
        hold = rose ? std::min(hold * 2, LongestHold) : Hold;
        // The first wait is 8 runs, then 16, 32 and on to 128 while steps up keep failing at once.
        held = hold;
        rose = false;
        --level;
    }
    else if (average < Rise && level < Levels && held == 0)
    {
        rose = true;
        ++level;
    }
    else
        rose = false;
}

}
