/*
 * Checks how coroutine tasks move between worker threads and the main thread, and what becomes of
 * them when the object they belong to ends first. The Worker's coroutine takes a lock, awaits an
 * input and then touches its own members, so a resumption after the owner's end would show. Finish
 * runs a task to its result or rethrows its failure, and StepFrames lets frames pass without
 * waiting for a task.
 */
#include "engine/core/task.h"

#include "support/engine_test.h"

using namespace Engine;
using Tasks = EngineTest;

namespace
{

struct Worker : Disposable
{
    Task<int> Double(Task<int> input, AsyncLock& lock)
    {
        // The guard lives in the coroutine's frame, so the lock stays held across the next await
        // until that frame ends.
        const auto guard = co_await lock.Acquire();
        const int value = co_await input;
        ResumedOnMainThread = Threads::IsMainThread();
        if (Then)
            Then();
        // Factor is read after Then, which may have dropped the owner, so the object has to last
        // until this step is over.
        co_return value* Factor;
    }

    std::function<void()> Then;
    int Factor = 2;
    bool ResumedOnMainThread = false;
};

}

TEST_F(Tasks, WorkDoneOnAWorkerResumesItsCallerOnTheMainThread)
{
    Worker worker;
    AsyncLock lock;
    const Task<int> input = RunOnWorker([]() -> Task<int> {
        const Task<bool> wasOnMain = RunOnMainThread(Threads::IsMainThread);
        const bool hopped = co_await wasOnMain;
        // The 21 needs both halves: the inner call ran on the main thread, and the await came back
        // to a worker. Otherwise the result below would be 0 and not 42.
        co_return hopped && !Threads::IsMainThread() ? 21 : 0;
    });

    EXPECT_EQ(Finish(worker.Double(input, lock)), 42);
    EXPECT_TRUE(worker.ResumedOnMainThread);
}

TEST_F(Tasks, AnEndedOwnerIsNeverResumedAndItsGuardsRelease)
{
    auto gone = MakeOwned<Worker>();
    Worker next;
    AsyncLock lock;
    const TaskSource<int> source;
    gone->Then = [] { FAIL(); };
    const Task<int> abandoned = gone->Double(source.GetTask(), lock);
    const Task<int> waiting = next.Double(TaskFromResult(4), lock);

    gone.Reset();
    StepFrames();
    // Ending the owner does not free the lock at once. Its coroutine still waits for the source,
    // and only when that completes does the frame go and release the guard.
    EXPECT_FALSE(waiting.IsCompleted());
    source.SetResult(1);

    EXPECT_THROW(Finish(abandoned), CancelledError);
    EXPECT_EQ(Finish(waiting), 8);
    EXPECT_FALSE(lock.IsHeld());
}

TEST_F(Tasks, AFailureMeantForAnEndedOwnerIsNotLogged)
{
    auto gone = MakeOwned<Worker>();
    AsyncLock lock;
    {
        const TaskSource<int> source;
        // The task is dropped unawaited, which would normally send its failure to the log. The
        // ended owner is what keeps it silent.
        gone->Double(source.GetTask(), lock);
        gone.Reset();
        source.SetFailure(std::make_exception_ptr(Error("not found")));
    }
    StepFrames(2);
    EXPECT_EQ(CountLogged("not found"), 0);
}

TEST_F(Tasks, AnObjectMayBeDroppedInsideItsOwnContinuation)
{
    auto owner = MakeOwned<Worker>();
    AsyncLock lock;
    owner->Then = [&] { owner.Reset(); };
    EXPECT_EQ(Finish(owner->Double(RunOnWorker([] { return 3; }), lock)), 6);
}

TEST_F(Tasks, AFailureReachesItsAwaiterOrElseTheLog)
{
    const auto failing = [](const char* message) { return RunOnWorker([message] { throw IoError(message); }); };
    EXPECT_THROW(Finish(WhenAll({Delay(0.5), failing("awaited")})), IoError);

    // Nobody keeps this task, so the log is the only place left for its failure.
    failing("forgotten");
    StepFrames();
    ExpectLogError("forgotten");
}
