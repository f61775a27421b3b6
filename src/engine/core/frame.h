#pragma once

#include "engine/core/event.h"

#include <functional>

/// The frame: input, posted work, update, routines, late update, layout, draw, end-of-frame waits, then freeing.
/// Whoever owns the loop (the window, the play driver, a test) steps it.
namespace Engine::Frame
{

/// Where the engine's systems join in, in the order in which they run.
enum class Phase
{
    Input,
    /// After the posted work: asynchronous loads finish.
    Loading,
    Update,
    /// After the routines: animators and particles advance.
    Animation,
    LateUpdate,
    Layout,
    Draw,
    /// After the end-of-frame waits: what lasts one frame is cleared.
    End
};

/// Calls the action in that phase of every frame. A failure is logged and the frame goes on.
Subscription Join(Phase phase, std::function<void()> action);

/// Runs one frame that covers that many real seconds.
void Step(double realSeconds);

/// What stands in for frames in the background: real time passes and posted work runs, while game time stands still.
void StepPaused(double realSeconds);

/// Raised by `Shutdown`, for systems that hold scene objects or devices. They must be usable again afterwards.
Event<>& OnShutdown();

/// Unloads every scene, ends the workers and frees what has ended: the end of the process, or of a test.
void Shutdown();

}
