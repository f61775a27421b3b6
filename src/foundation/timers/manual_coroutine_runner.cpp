/*
 * Steps a held routine by hand and keeps its latest wait for the caller to inspect, without ever
 * waiting for it.
 */
#include "foundation/timers/manual_coroutine_runner.h"

namespace Velmora
{

RoutineHandle ManualCoroutineRunner::StartCoroutine(Routine next)
{
    routine = std::make_shared<Routine>(std::move(next));
    return {};
}

bool ManualCoroutineRunner::MoveNext()
{
    const auto stepped = routine;
    if (!stepped || !stepped->Step())
        return false;
    current = stepped->Current();
    return true;
}

void ManualCoroutineRunner::Reset() const
{
    if (routine)
        throw NotSupportedError("A routine cannot be reset.");
}

void ManualCoroutineRunner::MoveToEnd()
{
    while (MoveNext())
    {
        const auto nested = current.Nested;
        // The break leaves only this inner loop; the outer routine then goes on to its next step.
        while (nested && nested->Step())
            if (MoveToEndBreakFunc && MoveToEndBreakFunc())
                break;
    }
}

}
