/*
 * Keeps one routine per slot by numbering every start and stop. Start wraps the given routine in
 * RunToEnd, which compares its own number with the shared counter after each step and gives up
 * once they differ. This works even when a step stops, restarts or destroys the slot that runs it.
 */
#include "foundation/timers/unique_coroutine.h"

namespace Velmora
{

UniqueCoroutine::UniqueCoroutine() = default;

UniqueCoroutine::UniqueCoroutine(ICoroutineRunner& runner)
{
    SetRunner(runner);
}

UniqueCoroutine::~UniqueCoroutine()
{
    Dispose();
}

std::unique_ptr<UniqueCoroutine> UniqueCoroutine::StartNew(ICoroutineRunner& runner, Routine routine)
{
    auto slot = std::make_unique<UniqueCoroutine>(runner);
    slot->Start(std::move(routine));
    return slot;
}

void UniqueCoroutine::Setup(ICoroutineRunner& newRunner)
{
    Stop();
    SetRunner(newRunner);
}

void UniqueCoroutine::SetRunner(ICoroutineRunner& newRunner)
{
    runner = newRunner;
    runnerSet = true;
    name = newRunner.RunnerName();
}

void UniqueCoroutine::Start(Routine routine)
{
    if (!runner)
        throw InvalidOperationError("Runner instance is not set. Used to be: " + name);
    Stop();

    // This local share of the counter can still be read if the first step destroys the slot. If
    // the counter was 4, Stop made it 5 and mine is 6; a Stop inside the first step makes it 7,
    // and the mismatch shows below.
    const auto latest = generation;
    const uint64_t mine = ++*latest;
    starting = true;
    RoutineHandle started;
    Log::Guard([&] { started = runner->StartCoroutine(RunToEnd(std::move(routine), latest, mine)); });

    // The first step may have stopped, restarted or even destroyed this slot.
    if (*latest != mine)
        return started.Stop();
    handle = started;
    starting = false;
}

void UniqueCoroutine::Stop()
{
    ++*generation;
    starting = false;
    if (runner && handle)
        runner->StopCoroutine(std::exchange(handle, {}));
}

void UniqueCoroutine::Dispose()
{
    Stop();
    handle = {};
    runner = nullptr;
    runnerSet = false;
}

Routine UniqueCoroutine::RunToEnd(Routine routine, std::shared_ptr<const uint64_t> latest, uint64_t mine)
{
    while (routine.Step())
    {
        // No member may be touched before this test, because the slot may be gone after any step.
        if (*latest != mine)
            co_return;
        co_yield routine.Current();
    }
    if (*latest != mine)
        co_return;
    // Cleared before the event, so a listener that calls Start keeps its new handle.
    handle = {};
    OnCoroutineFullyExecuted.Raise();
}

}
