#pragma once

#include "engine/scene/component.h"
#include "foundation/prelude.h"

namespace Velmora
{

/// Delayed calls on a runner. They are dropped if the runner ends or is deactivated first.
namespace BehaviourExtensions
{

RoutineHandle DelayCall(ICoroutineRunner& runner, Wait wait, std::function<void()> action);
RoutineHandle DelayCall(ICoroutineRunner& runner, float delaySeconds, std::function<void()> action);
/// With no frames to wait, the action runs inside this call.
RoutineHandle DelayCallByFrames(ICoroutineRunner& runner, int frameCount, std::function<void()> action);

}

/// A component that does nothing but run routines, for owners that are not components themselves.
class CoroutineRunner : public Component
{
public:
    /// The runner that lasts as long as the process.
    static CoroutineRunner& Instance();

    static void DelayCall(Wait wait, std::function<void()> action);
    static void DelayCallByFrames(int frameCount, std::function<void()> action);
};

}
