#pragma once

#include <functional>

/// The main thread's queue and the worker pool. Most code uses them through the functions of task.h.
namespace Engine::Threads
{

/// The main thread is the one that started the process.
bool IsMainThread();

/// Queues an action for the next frame, also when called on the main thread.
void PostToMainThread(std::function<void()> action);
/// Runs an action on the main thread once that many real seconds have passed.
void PostAfter(double realSeconds, std::function<void()> action);
/// Actions start in the order posted, several at a time. An action must never block on another one.
void PostToWorker(std::function<void()> action);

/// Runs what was posted before this call. A failing action is logged and the rest go on.
void RunPostedWork();

/// Blocks until no worker has anything to do. Tests and the play driver call it between frames, so that a run does not
/// depend on the machine's speed.
void WaitForIdleWorkers();

/// Blocks the main thread, running posted work meanwhile, until the condition holds or the time is up. For quitting.
bool RunPostedWorkUntil(const std::function<bool()>& done, double timeoutSeconds);

/// Lets the workers finish, joins them, and drops what is still posted. The pool starts again when it is next needed.
void Shutdown();

}
