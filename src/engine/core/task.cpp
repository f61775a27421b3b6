/*
 * Ends tasks and wakes those who await them. An outcome is set once, by whoever wins Claim, and
 * Finish or Cancel then hands out the continuations queued by Then, each to the side it was queued
 * from. For a coroutine the continuation comes from Resumer, which owns the suspended frame, and
 * Conclude turns what the frame left behind into the outcome. AsyncLock builds on the same parts,
 * with a queue of task sources.
 */
#include "engine/core/task.h"

#include "engine/core/log.h"

#include <deque>

namespace Engine
{
namespace Detail
{
namespace
{

bool IsCancellation(const std::exception_ptr& failure)
{
    // An exception_ptr shows its type only by being rethrown, and it must not be null here.
    try
    {
        std::rethrow_exception(failure);
    }
    catch (const CancelledError&)
    {
        return true;
    }
    catch (...)
    {
        return false;
    }
}

/// Owns a suspended coroutine frame until it is resumed.
struct SuspendedFrame
{
    ~SuspendedFrame()
    {
        if (Frame)
            Frame.destroy();
    }

    std::coroutine_handle<> Frame;
};

}

TaskState::~TaskState()
{
    if (failure && !observed)
        Log::Exception(failure);
}

void TaskState::Finish(std::exception_ptr withFailure)
{
    std::vector<Continuation> waiting;
    {
        const std::scoped_lock guard(lock);
        // A CancelledError counts as a cancellation and leaves failure empty, so the destructor
        // does not log it.
        if (withFailure && IsCancellation(withFailure))
            cancelled = true;
        else
            failure = std::move(withFailure);
        // Set and swapped under one lock, so Then either queues in time or sees the task
        // completed. The actions run after unlocking, as one may call Then on this state again.
        completed = true;
        waiting.swap(continuations);
    }
    for (Continuation& continuation : waiting)
    {
        if (!continuation.OnMainThread)
            Threads::PostToWorker(std::move(continuation.Action));
        else if (Threads::IsMainThread())
            continuation.Action();
        else
            Threads::PostToMainThread(std::move(continuation.Action));
    }
}

void TaskState::Cancel()
{
    if (!Claim())
        return;
    // Cancelling happens inside destructors, where nobody's code should run: those who wait hear of it a frame later.
    std::vector<Continuation> waiting;
    {
        const std::scoped_lock guard(lock);
        cancelled = true;
        completed = true;
        waiting.swap(continuations);
    }
    for (Continuation& continuation : waiting)
        (continuation.OnMainThread ? Threads::PostToMainThread : Threads::PostToWorker)(std::move(continuation.Action));
}

std::exception_ptr TaskState::ObserveFailure()
{
    if (!completed)
        return nullptr;
    observed = true;
    return failure;
}

void TaskState::ThrowIfUnsuccessful()
{
    if (!completed)
        throw InvalidOperationError("The task has not ended yet.");
    if (cancelled)
        throw CancelledError("The task was cancelled.");
    if (failure)
        std::rethrow_exception(ObserveFailure());
}

void TaskState::Then(std::function<void()> action)
{
    // A failure is now the awaiter's business. If the awaiter ends first, an answer such as "not found", which it was
    // going to handle, must not turn into a crash report.
    observed = true;
    const bool onMainThread = Threads::IsMainThread();
    {
        const std::scoped_lock guard(lock);
        if (!completed)
            return continuations.push_back({std::move(action), onMainThread});
    }
    (onMainThread ? Threads::PostToMainThread : Threads::PostToWorker)(std::move(action));
}

void TaskPromiseBase::Conclude(TaskState& state) const
{
    // With neither set, the frame was destroyed while suspended, before the coroutine reached its
    // end.
    if (!Returned && !Failure)
        state.Cancel();
    else if (state.Claim())
        state.Finish(Failure);
}

std::function<void()> TaskPromiseBase::Resumer(std::coroutine_handle<> frame) const
{
    // Copies of a std::function must share one frame; when the last copy goes without having run,
    // the frame is destroyed.
    auto suspended = std::make_shared<SuspendedFrame>();
    suspended->Frame = frame;
    return [suspended = std::move(suspended), owner = Owner] {
        // Taken out first, so that SuspendedFrame cannot destroy a frame that has already been
        // resumed.
        const auto taken = std::exchange(suspended->Frame, nullptr);
        if (owner && owner->Ended)
            taken.destroy();
        else
            taken.resume();
    };
}

}

Task<> CompletedTask()
{
    co_return;
}

Task<> Delay(double realSeconds)
{
    const TaskSource<> source;
    // The queued action holds a copy of the source; if it is dropped unrun, the task is cancelled.
    Threads::PostAfter(realSeconds, [source] { source.SetResult(); });
    return source.GetTask();
}

Task<> WhenAll(std::vector<Task<>> tasks)
{
    std::exception_ptr firstFailure;
    // Awaiting in turn does not delay the tasks, which are already running. The first failure is
    // the first in list order: if tasks 0 and 2 fail, that of task 0 is thrown, even if task 2
    // failed earlier.
    for (const Task<>& task : tasks)
    {
        try
        {
            co_await task;
        }
        catch (...)
        {
            if (!firstFailure)
                firstFailure = std::current_exception();
        }
    }
    if (firstFailure)
        std::rethrow_exception(firstFailure);
}

struct AsyncLock::Shared
{
    std::mutex Lock;
    std::deque<TaskSource<Guard>> Waiting;
    bool Held = false;
};

AsyncLock::AsyncLock() : shared(std::make_shared<Shared>()) {}

Task<AsyncLock::Guard> AsyncLock::Acquire()
{
    const TaskSource<Guard> source;
    {
        const std::scoped_lock lock(shared->Lock);
        if (std::exchange(shared->Held, true))
        {
            shared->Waiting.push_back(source);
            return source.GetTask();
        }
    }
    source.SetResult(shared);
    return source.GetTask();
}

bool AsyncLock::IsHeld() const
{
    const std::scoped_lock lock(shared->Lock);
    return shared->Held;
}

void AsyncLock::Guard::Release()
{
    // Leaves held empty, so a second call, or the destructor after a release, does nothing.
    const auto released = std::move(held);
    if (!released)
        return;
    std::unique_lock lock(released->Lock);
    if (released->Waiting.empty())
    {
        released->Held = false;
        return;
    }
    const TaskSource<Guard> next = std::move(released->Waiting.front());
    released->Waiting.pop_front();
    // Held stays true, so no newcomer can get in before the next waiter. The mutex is freed first
    // because SetResult may resume that waiter inside this call, and it may use the lock again.
    lock.unlock();
    next.SetResult(released);
}

}
