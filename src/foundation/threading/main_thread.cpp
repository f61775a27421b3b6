/*
 * Carries functions from worker threads to the thread that called `Initialize`. On that thread
 * `Schedule` runs the function directly; from any other it queues it under the lock and requests a
 * `Drain`, which runs the queue in order. The scene node's component switches `Exists`, and while
 * that is off, queued work stays where it is.
 */
#include "foundation/threading/main_thread.h"

#include "engine/core/frame.h"
#include "engine/scene/node.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

namespace Velmora::Threading
{
namespace
{
/// The queue is drained as posted work, not in an update, so that a save still
/// finishes in the background and at quit.
struct Dispatcher
{
    std::mutex Lock;
    std::deque<std::function<void()>> Queue;
    std::atomic<std::thread::id> RecordedThread;
    std::atomic<bool> Exists = false;
    // Guarded by `Lock`. Set from the post until `Drain` begins, so ten calls in a row post one
    // drain.
    bool DrainIsPosted = false;
    Handle<Node> Home;
    Subscription EngineShutdown;
};

Dispatcher& TheDispatcher()
{
    static Dispatcher dispatcher;
    return dispatcher;
}

/// Ties the dispatcher to a scene object, which anyone may destroy.
class DispatcherLife final : public Component
{
    void WhenCreated() override { TheDispatcher().Exists = true; }
    void WhenDestroyed() override { TheDispatcher().Exists = false; }
};

void Drain();

void RequestDrain()
{
    Dispatcher& dispatcher = TheDispatcher();
    const std::scoped_lock lock(dispatcher.Lock);
    // The exchange comes last: if the flag were set without a post, later requests would post
    // nothing.
    if (dispatcher.Exists && !dispatcher.Queue.empty() && !std::exchange(dispatcher.DrainIsPosted, true))
        Threads::PostToMainThread(Drain);
}

/// Runs what was queued before it began. A failure leaves the rest for the next
/// frame.
void Drain()
{
    Dispatcher& dispatcher = TheDispatcher();
    std::unique_lock lock(dispatcher.Lock);
    dispatcher.DrainIsPosted = false;
    bool succeeded = true;
    // The queue is tested again because `DropQueuedWork` may empty it while the lock is released.
    // With 3 queued and 2 added meanwhile, 3 run here and 2 wait for the next drain.
    for (auto left = dispatcher.Queue.size(); left > 0 && succeeded && dispatcher.Exists && !dispatcher.Queue.empty();
         --left)
    {
        auto action = std::move(dispatcher.Queue.front());
        dispatcher.Queue.pop_front();
        lock.unlock();
        // Leaves `action` empty, so that no captures are destroyed under the lock retaken below.
        succeeded = !action || Log::Guard(std::exchange(action, nullptr));
        lock.lock();
    }
    lock.unlock();
    RequestDrain();
}

void DropQueuedWork()
{
    Dispatcher& dispatcher = TheDispatcher();
    // Declared before the lock, so the dropped functions are destroyed after it is released.
    std::deque<std::function<void()>> dropped;
    const std::scoped_lock lock(dispatcher.Lock);
    dropped.swap(dispatcher.Queue);
}
} // namespace

bool MainThread::IsOnMainThread()
{
    // Before `Initialize` the recorded id is that of no thread, so this is false everywhere.
    return TheDispatcher().RecordedThread == std::this_thread::get_id();
}

void MainThread::Initialize(bool)
{
    Dispatcher& dispatcher = TheDispatcher();
    if (dispatcher.Exists)
        return;
    {
        // A shutdown of the engine drops posted work, and with it the request.
        const std::scoped_lock lock(dispatcher.Lock);
        dispatcher.DrainIsPosted = false;
    }
    dispatcher.RecordedThread = std::this_thread::get_id();
    dispatcher.EngineShutdown = Frame::OnShutdown().Subscribe(DropQueuedWork);
    dispatcher.Home = Node::Create("MainThread");
    dispatcher.Home->KeepAcrossScenes();
    dispatcher.Home->AddComponent<DispatcherLife>();
    // Posts for work queued before the dispatcher existed.
    RequestDrain();
}

void MainThread::Schedule(std::function<void()> action)
{
    Dispatcher& dispatcher = TheDispatcher();
    if (!dispatcher.Exists)
        Log::Error("Main thread not initialized");
    if (IsOnMainThread())
    {
        if (action)
            action();
        return;
    }
    {
        const std::scoped_lock lock(dispatcher.Lock);
        dispatcher.Queue.push_back(std::move(action));
    }
    RequestDrain();
}

// Keeps the queue and the recorded thread; waiting work can still run after another `Initialize`.
void MainThread::Destroy()
{
    if (const Handle<Node> home = TheDispatcher().Home)
        home->Destroy();
}

SynchronizationContextAwaiter MainThreadWrapper::Context() const
{
    return MainThread::Context();
}

bool MainThreadWrapper::IsOnMainThread() const
{
    return MainThread::IsOnMainThread();
}

void MainThreadWrapper::Initialize(bool keepAlive)
{
    MainThread::Initialize(keepAlive);
}

void MainThreadWrapper::Schedule(std::function<void()> action)
{
    MainThread::Schedule(std::move(action));
}

void MainThreadWrapper::Destroy()
{
    MainThread::Destroy();
}
} // namespace Velmora::Threading
