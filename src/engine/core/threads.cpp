/*
 * Keeps one mutex-guarded set of queues: actions for the main thread, timed actions sorted by due
 * time, and actions for a pool of four threads that the first post starts. Actions are moved out
 * under the lock and called without it, so a running action may post more. One condition wakes the
 * pool; the other wakes whoever waits for main thread work or for idle workers.
 */
#include "engine/core/threads.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>

namespace Engine::Threads
{
namespace
{

using Action = std::function<void()>;

constexpr size_t WorkerCount = 4;

struct Queues
{
    std::mutex Lock;
    std::condition_variable WorkArrived;
    std::condition_variable Progressed;
    std::vector<Action> ForMainThread;
    std::multimap<double, Action> Timed;
    std::deque<Action> ForWorkers;
    std::vector<std::thread> Workers;
    int BusyWorkers = 0;
    bool Stopping = false;
};

Queues& TheQueues()
{
    // Allocated once and not deleted, so a thread or static destructor that posts late during
    // process exit still finds a live mutex.
    static auto* queues = new Queues;
    return *queues;
}

void Work(Queues& queues)
{
    std::unique_lock lock(queues.Lock);
    for (;;)
    {
        queues.WorkArrived.wait(lock, [&] { return queues.Stopping || !queues.ForWorkers.empty(); });
        // Stopping alone does not end the thread: it leaves only once the queue is empty, so work
        // already queued is still run.
        if (queues.ForWorkers.empty())
            return;
        Action action = std::move(queues.ForWorkers.front());
        queues.ForWorkers.pop_front();
        // Counted under the same lock that took the action, so a waiter can't see an empty queue
        // and no busy worker while the action is in flight.
        ++queues.BusyWorkers;
        lock.unlock();
        Log::Guard(action);
        // Destroys the captures while unlocked, since their destructors may post and the mutex is
        // not recursive, and before the worker counts as idle.
        action = nullptr;
        lock.lock();
        --queues.BusyWorkers;
        queues.Progressed.notify_all();
    }
}

}

bool IsMainThread()
{
    thread_local const bool isMain = gettid() == getpid();
    return isMain;
}

void PostToMainThread(Action action)
{
    Queues& queues = TheQueues();
    const std::scoped_lock lock(queues.Lock);
    queues.ForMainThread.push_back(std::move(action));
    queues.Progressed.notify_all();
}

void PostAfter(double realSeconds, Action action)
{
    Queues& queues = TheQueues();
    const std::scoped_lock lock(queues.Lock);
    // Equal due times keep their posting order, as a multimap adds an equal key behind the others.
    queues.Timed.emplace(Time::RealTime() + realSeconds, std::move(action));
}

void PostToWorker(Action action)
{
    Queues& queues = TheQueues();
    const std::scoped_lock lock(queues.Lock);
    while (!queues.Stopping && queues.Workers.size() < WorkerCount)
        queues.Workers.emplace_back(Work, std::ref(queues));
    queues.ForWorkers.push_back(std::move(action));
    queues.WorkArrived.notify_one();
}

void RunPostedWork()
{
    Queues& queues = TheQueues();
    std::vector<Action> due;
    {
        const std::scoped_lock lock(queues.Lock);
        // The swap leaves an empty queue, so what these actions post waits for the next call
        // instead of prolonging this one.
        due.swap(queues.ForMainThread);
        while (!queues.Timed.empty() && queues.Timed.begin()->first <= Time::RealTime())
            due.push_back(std::move(queues.Timed.extract(queues.Timed.begin()).mapped()));
    }
    for (Action& action : due)
    {
        Log::Guard(action);
        action = nullptr;
    }
}

void WaitForIdleWorkers()
{
    Queues& queues = TheQueues();
    std::unique_lock lock(queues.Lock);
    queues.Progressed.wait(lock, [&] { return queues.ForWorkers.empty() && queues.BusyWorkers == 0; });
}

bool RunPostedWorkUntil(const std::function<bool()>& done, double timeoutSeconds)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(timeoutSeconds);
    Queues& queues = TheQueues();
    for (;;)
    {
        RunPostedWork();
        if (done())
            return true;
        if (Clock::now() >= deadline)
            return false;
        std::unique_lock lock(queues.Lock);
        // Checked under the lock, so a post can't slip in unnoticed before the wait. The 2 ms
        // limit covers what notifies nobody, such as a timed action falling due.
        if (queues.ForMainThread.empty())
            queues.Progressed.wait_for(lock, std::chrono::milliseconds(2));
    }
}

void Shutdown()
{
    Queues& queues = TheQueues();
    WaitForIdleWorkers();
    std::vector<std::thread> workers;
    {
        const std::scoped_lock lock(queues.Lock);
        queues.Stopping = true;
        // Moved out so that the joins run without the lock, which the workers need in order to
        // leave. The emptied vector makes a later post start a new pool.
        workers.swap(queues.Workers);
        queues.WorkArrived.notify_all();
    }
    for (std::thread& worker : workers)
        worker.join();

    // Dropping an action can cancel a task, which posts again.
    for (bool dropped = true; dropped;)
    {
        std::vector<Action> posted;
        std::multimap<double, Action> timed;
        std::deque<Action> unstarted;
        // Declared last and so released first: the dropped actions are destroyed after it, and
        // their destructors can post without deadlock.
        const std::scoped_lock lock(queues.Lock);
        posted.swap(queues.ForMainThread);
        timed.swap(queues.Timed);
        unstarted.swap(queues.ForWorkers);
        dropped = !posted.empty() || !timed.empty() || !unstarted.empty();
        // Stays set until a round finds nothing, so a post to the workers made by a dropped action
        // is queued for the next round and starts no thread.
        queues.Stopping = dropped;
    }
}

}
