#pragma once

#include "foundation/prelude.h"

namespace Velmora
{

/// Holds one routine and steps it only when told to, whatever it waits for.
class ManualCoroutineRunner : public Object, public ICoroutineRunner
{
public:
    /// Asked after each step of a nested routine in `MoveToEnd`; true abandons the rest of that routine.
    std::function<bool()> MoveToEndBreakFunc;

    /// Replaces the held routine without stepping it, and gives no handle.
    RoutineHandle StartCoroutine(Routine next) override;
    /// Drops the held routine, whatever the handle.
    void StopCoroutine(const RoutineHandle&) override { routine.reset(); }
    void StopAllCoroutines() override {}
    std::string RunnerName() const override { return "ManualCoroutineRunner"; }

    bool IsRunning() const { return routine != nullptr; }

    /// One step; false when no routine is held or it has ended.
    bool MoveNext();
    const Wait& Current() const { return current; }
    /// Throws for a held routine: a coroutine cannot be wound back.
    void Reset() const;

    /// Steps to the end, entering nested routines one level deep.
    void MoveToEnd();

private:
    /// Shared with the step under way, which may replace it.
    std::shared_ptr<Routine> routine;
    Wait current;
};

}
