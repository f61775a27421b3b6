/*
 * Runs an action after a wait by wrapping both in a small routine and handing it to a runner. The
 * free functions take the caller's runner and return its handle, while the static methods of the
 * component use one shared runner, made on first use, and return nothing, so their calls cannot be
 * stopped one by one.
 */
#include "foundation/timers/coroutine_runner.h"

#include "engine/scene/node.h"
#include "foundation/timers/yielder.h"

namespace Velmora
{
namespace
{

// Takes both by value, so they live in the routine itself and outlast the call that made it. The
// wait may be a plain Wait or a whole Routine.
Routine CallAfter(auto wait, std::function<void()> action)
{
    co_yield std::move(wait);
    action();
}

}

REGISTER_COMPONENT(CoroutineRunner);

RoutineHandle BehaviourExtensions::DelayCall(ICoroutineRunner& runner, Wait wait, std::function<void()> action)
{
    return runner.StartCoroutine(CallAfter(std::move(wait), std::move(action)));
}

RoutineHandle BehaviourExtensions::DelayCall(ICoroutineRunner& runner, float delaySeconds, std::function<void()> action)
{
    return DelayCall(runner, WaitForSeconds(delaySeconds), std::move(action));
}

RoutineHandle BehaviourExtensions::DelayCallByFrames(ICoroutineRunner& runner, int frameCount,
                                                     std::function<void()> action)
{
    // Uses the routine from Yielder, not the free WaitFrames, whose wait lasts one frame longer
    // and never ends at once.
    return runner.StartCoroutine(CallAfter(Yielder::WaitFrames(frameCount), std::move(action)));
}

CoroutineRunner& CoroutineRunner::Instance()
{
    static Handle<CoroutineRunner> instance;
    // Tested on each call, so a new runner is made whenever the handle has become empty.
    if (!instance)
    {
        Node& node = Node::Create("Coroutine Runner");
        node.KeepAcrossScenes();
        instance = node.AddComponent<CoroutineRunner>();
    }
    return *instance;
}

void CoroutineRunner::DelayCall(Wait wait, std::function<void()> action)
{
    BehaviourExtensions::DelayCall(Instance(), std::move(wait), std::move(action));
}

void CoroutineRunner::DelayCallByFrames(int frameCount, std::function<void()> action)
{
    BehaviourExtensions::DelayCallByFrames(Instance(), frameCount, std::move(action));
}

}
