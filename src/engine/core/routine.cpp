/*
 * Runs coroutines piece by piece from the frame loop. RoutineHost::Start wraps a Routine in a
 * RunningRoutine, puts it on one program-wide list and runs it to its first wait; StepRoutines and
 * StepEndOfFrameRoutines later walk that list and resume those whose wait is over. The list has no
 * lock, so all of this belongs on one thread. Stopping goes through RunningRoutine::End, which
 * puts off destroying frames while one of them is being stepped.
 */
#include "engine/core/routine.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"

#include <cmath>

namespace Engine
{

struct Detail::RunningRoutine
{
    /// The started routine first, then those nested in it.
    std::vector<Routine> Stack;
    Wait Waiting;
    double Due = 0;
    int64_t WaitingSinceFrame = 0;
    bool Stepping = false;
    bool Ended = false;

    void End()
    {
        Ended = true;
        // A running frame must not be destroyed, so a stop from inside a step only sets the flag;
        // Protected calls End again after the step.
        if (Stepping)
            return;
        Waiting = {};
        while (!Stack.empty())
        {
            // Taken off the stack before its frame is destroyed, so a local whose destructor stops
            // this routine again finds the stack consistent.
            const Routine innermost = std::move(Stack.back());
            Stack.pop_back();
        }
    }

    /// Runs the action with the coroutine frames protected from a stop, and ends the routine if it fails.
    template <class Action>
    void Protected(Action action)
    {
        Stepping = true;
        const bool succeeded = Log::Guard(action);
        Stepping = false;
        if (!succeeded || Ended || Stack.empty())
            End();
    }

    void RunToNextWait()
    {
        while (!Ended && !Stack.empty())
        {
            if (!Stack.back().Step())
                Stack.pop_back();
            else if (Wait wait = std::move(Stack.back().Current()); wait.Nested)
                Stack.push_back(std::move(*wait.Nested));
            else
                return BeginWait(std::move(wait));
        }
    }

    void BeginWait(Wait wait)
    {
        Waiting = std::move(wait);
        WaitingSinceFrame = Time::FrameCount();
        // The next multiple strictly after now: with a step of 0.25 at time 1.1, floor(4.4) + 1 =
        // 5 gives 1.25, and so does time 1.0.
        if (Waiting.What == Wait::Kind::FixedStep)
            Due = (std::floor(Time::GameTime() / Time::FixedStep) + 1) * Time::FixedStep;
        else
            Due = (Waiting.What == Wait::Kind::RealSeconds ? Time::RealTime() : Time::GameTime()) + Waiting.Seconds;
    }

    bool IsWaitOver() const
    {
        // Frame times add up to a whole second only up to rounding.
        constexpr double Slack = 1e-6;
        switch (Waiting.What)
        {
        case Wait::Kind::GameSeconds:
        case Wait::Kind::FixedStep: return Time::GameTime() + Slack >= Due;
        case Wait::Kind::RealSeconds: return Time::RealTime() + Slack >= Due;
        case Wait::Kind::Condition: return !(*Waiting.KeepWaiting)();
        case Wait::Kind::EndOfFrame: return false;
        default: return true;
        }
    }
};

namespace
{

using Detail::RunningRoutine;

std::vector<std::shared_ptr<RunningRoutine>>& Scheduled()
{
    static auto* scheduled = new std::vector<std::shared_ptr<RunningRoutine>>;
    return *scheduled;
}

}

Routine& Routine::operator=(Routine&& other) noexcept
{
    // The old frame ends up in previous, which destroys it on return; moving a routine onto itself
    // keeps its frame.
    const Routine previous(std::exchange(frame, std::exchange(other.frame, nullptr)));
    return *this;
}

Routine::~Routine()
{
    if (frame)
        frame.destroy();
}

bool Routine::Step()
{
    if (!frame || frame.done())
        return false;
    frame.resume();
    // The frame stays suspended at its end, so the promise can still be read. A nested routine's
    // failure ends the whole stack and is not thrown into the outer coroutine.
    if (frame.promise().Failure)
        std::rethrow_exception(frame.promise().Failure);
    return !frame.done();
}

Wait& Routine::Current()
{
    return frame.promise().Yielded;
}

std::suspend_always Routine::promise_type::yield_value(const Wait& wait)
{
    Yielded = wait;
    return {};
}

std::suspend_always Routine::promise_type::yield_value(Routine&& nested)
{
    Yielded = Wait(Wait::Kind::Nested);
    Yielded.Nested = std::make_shared<Routine>(std::move(nested));
    return {};
}

Wait NextFrame()
{
    return {};
}

Wait WaitForSeconds(float gameSeconds)
{
    return Wait(Wait::Kind::GameSeconds, gameSeconds);
}

Wait WaitForRealSeconds(float realSeconds)
{
    return Wait(Wait::Kind::RealSeconds, realSeconds);
}

Wait WaitForEndOfFrame()
{
    return Wait(Wait::Kind::EndOfFrame);
}

Wait WaitForFixedStep()
{
    return Wait(Wait::Kind::FixedStep);
}

Wait WaitWhile(std::function<bool()> keepWaiting)
{
    Wait wait(Wait::Kind::Condition);
    wait.KeepWaiting = std::make_shared<std::function<bool()>>(std::move(keepWaiting));
    return wait;
}

Wait WaitUntil(std::function<bool()> done)
{
    return WaitWhile([done = std::move(done)] { return !done(); });
}

bool RoutineHandle::IsRunning() const
{
    return running && !running->Ended;
}

void RoutineHandle::Stop() const
{
    // A copy, because the routine's frame may own this very handle.
    if (const auto stopped = running)
        stopped->End();
}

RoutineHandle RoutineHost::Start(Routine routine)
{
    const auto running = std::make_shared<RunningRoutine>();
    running->Stack.push_back(std::move(routine));
    // Ended handles are swept only when the vector is about to grow, so starts with room left skip
    // the scan.
    if (started.size() == started.capacity())
        std::erase_if(started, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Listed before the first step, so a StopAll made inside that step reaches this routine too.
    started.emplace_back(running);
    Scheduled().push_back(running);

    running->Protected([&] { running->RunToNextWait(); });
    return running->Ended ? RoutineHandle() : RoutineHandle(running);
}

void RoutineHost::StopAll()
{
    // Emptied first, since destroying a frame may run code that starts or stops routines on this
    // host.
    for (const RoutineHandle& handle : std::exchange(started, {}))
        handle.Stop();
}

void StepRoutines()
{
    auto& scheduled = Scheduled();
    std::erase_if(scheduled, [](const auto& running) { return running->Ended; });
    const int64_t frame = Time::FrameCount();
    // Routines started during the pass lie beyond count and wait for a later one. They may
    // reallocate the list, which is why the loop refers to the routine and not to its slot.
    for (size_t i = 0, count = scheduled.size(); i < count; ++i)
    {
        RunningRoutine& running = *scheduled[i];
        if (running.Ended || running.WaitingSinceFrame == frame)
            continue;
        // The wait is tested under Protected too, since a condition is the caller's code and may
        // throw or stop the routine.
        running.Protected([&] {
            if (running.IsWaitOver())
                running.RunToNextWait();
        });
    }
}

void StepEndOfFrameRoutines()
{
    auto& scheduled = Scheduled();
    for (size_t i = 0, count = scheduled.size(); i < count; ++i)
    {
        RunningRoutine& running = *scheduled[i];
        // WaitingSinceFrame is not checked, so a wait begun earlier in this frame ends in this
        // frame.
        if (!running.Ended && running.Waiting.What == Wait::Kind::EndOfFrame)
            running.Protected([&] { running.RunToNextWait(); });
    }
}

}
