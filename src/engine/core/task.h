#pragma once

#include "engine/core/errors.h"
#include "engine/core/object.h"
#include "engine/core/threads.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <vector>

namespace Engine
{

template <class T = void>
class Task;

namespace Detail
{

/// The outcome of a task and who waits for it. A failure that nobody has looked at is logged when the state goes.
class TaskState
{
public:
    virtual ~TaskState();

    bool IsCompleted() const { return completed; }
    bool IsCancelled() const { return completed && cancelled; }

    /// Reserves the right to finish the task; only the first caller gets it.
    bool Claim() { return !claimed.exchange(true); }
    void Finish(std::exception_ptr withFailure = nullptr);
    void Cancel();

    std::exception_ptr ObserveFailure();
    bool HasFailure() const { return completed && failure; }
    void ThrowIfUnsuccessful();

    /// Runs the action when the task ends: on the main thread if it is called there, else on a worker.
    void Then(std::function<void()> action);

private:
    struct Continuation
    {
        std::function<void()> Action;
        bool OnMainThread;
    };

    std::mutex lock;
    std::vector<Continuation> continuations;
    std::exception_ptr failure;
    std::atomic<bool> claimed = false;
    std::atomic<bool> completed = false;
    std::atomic<bool> observed = false;
    bool cancelled = false;
};

template <class T>
struct TaskStateOf : TaskState
{
    std::optional<T> Result;
};

template <>
struct TaskStateOf<void> : TaskState
{
};

struct TaskPromiseBase
{
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { Failure = std::current_exception(); }

    /// Runs when the frame goes, after its locals: ends the task with what the coroutine left, or as cancelled.
    void Conclude(TaskState& state) const;

    /// An action that resumes the coroutine, or destroys it if its owner has ended or the action is dropped unrun.
    std::function<void()> Resumer(std::coroutine_handle<> frame) const;

    std::shared_ptr<Life> Owner;
    std::exception_ptr Failure;
    bool Returned = false;
};

template <class T>
struct TaskPromiseResult : TaskPromiseBase
{
    void return_value(T value)
    {
        State->Result.emplace(std::move(value));
        Returned = true;
    }

    std::shared_ptr<TaskStateOf<T>> State = std::make_shared<TaskStateOf<T>>();
};

template <>
struct TaskPromiseResult<void> : TaskPromiseBase
{
    void return_void() { Returned = true; }

    std::shared_ptr<TaskStateOf<void>> State = std::make_shared<TaskStateOf<void>>();
};

template <class T>
constexpr bool IsTask = false;
template <class T>
constexpr bool IsTask<Task<T>> = true;

}

/// Work that ends later, with a value or a failure. A task starts at once and needs nobody to hold it; a failure that
/// nobody awaits is logged. Copies share the outcome.
///
/// A coroutine that awaits on the main thread resumes there, and one that awaits on a worker resumes on a worker. If it
/// is a member of an `Object` (or takes one by reference first), it is never resumed once that object has ended: its
/// frame is destroyed, and whoever awaits it gets a `CancelledError`.
template <class T>
class Task
{
public:
    using ValueType = T;

    struct promise_type : Detail::TaskPromiseResult<T>
    {
        promise_type() = default;

        template <class First, class... Rest>
        explicit promise_type([[maybe_unused]] First& first, Rest&...)
        {
            if constexpr (std::is_convertible_v<std::remove_reference_t<First>*, const Object*>)
                this->Owner = static_cast<const Object&>(first).GetLife();
        }

        ~promise_type() { this->Conclude(*this->State); }

        Task get_return_object() { return Task(this->State); }
    };

    Task() = default;
    explicit Task(std::shared_ptr<Detail::TaskStateOf<T>> state) : state(std::move(state)) {}

    /// Whether this names a task at all.
    explicit operator bool() const { return state != nullptr; }

    /// Whether it has ended, in whatever way.
    bool IsCompleted() const { return state && state->IsCompleted(); }
    bool IsFaulted() const { return state && state->HasFailure(); }
    bool IsCancelled() const { return state && state->IsCancelled(); }
    std::exception_ptr Failure() const { return state->ObserveFailure(); }

    /// The value of a completed task, or its failure thrown. A value that cannot be copied is handed out once.
    T Result() const
    {
        state->ThrowIfUnsuccessful();
        if constexpr (std::is_copy_constructible_v<T>)
            return *state->Result;
        else if constexpr (!std::is_void_v<T>)
            return std::move(*state->Result);
    }

    bool await_ready() const { return state->IsCompleted(); }
    T await_resume() const { return Result(); }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const
    {
        const auto awaited = state; // another thread may resume the frame, which holds this task, before we return
        awaited->Then(frame.promise().Resumer(frame));
    }

private:
    std::shared_ptr<Detail::TaskStateOf<T>> state;
};

/// Ends a task by hand, from any thread; the first outcome counts. When the last copy goes without one, the task is
/// cancelled.
template <class T = void>
class TaskSource
{
public:
    Task<T> GetTask() const { return Task<T>(shared->State); }

    template <class... Value>
    bool SetResult(Value&&... value) const
    {
        const auto state = shared->State;
        if (!state->Claim())
            return false;
        if constexpr (!std::is_void_v<T>)
            state->Result.emplace(std::forward<Value>(value)...);
        state->Finish();
        return true;
    }

    bool SetFailure(std::exception_ptr failure) const
    {
        const auto state = shared->State;
        if (!state->Claim())
            return false;
        state->Finish(std::move(failure));
        return true;
    }

private:
    struct Shared
    {
        ~Shared() { State->Cancel(); }

        std::shared_ptr<Detail::TaskStateOf<T>> State = std::make_shared<Detail::TaskStateOf<T>>();
    };

    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
};

/// `co_await SwitchTo::Worker()` and `co_await SwitchTo::MainThread()` move the rest of a task to that side.
class SwitchTo
{
public:
    static SwitchTo Worker() { return SwitchTo(false); }
    /// Goes on at once when already there.
    static SwitchTo MainThread() { return SwitchTo(true); }

    bool await_ready() const { return toMainThread && Threads::IsMainThread(); }
    void await_resume() const {}

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const
    {
        (toMainThread ? Threads::PostToMainThread : Threads::PostToWorker)(frame.promise().Resumer(frame));
    }

private:
    explicit SwitchTo(bool toMainThread) : toMainThread(toMainThread) {}

    bool toMainThread;
};

namespace Detail
{

template <class Function, class Result = std::invoke_result_t<Function&>>
std::conditional_t<IsTask<Result>, Result, Task<Result>> RunOn(SwitchTo side, Function function)
{
    co_await side;
    if constexpr (IsTask<Result>)
    {
        const Result inner = function();
        co_return co_await inner;
    }
    else
        co_return function();
}

}

/// Calls the function on a worker. Give it copies of what it needs. If it returns a task, that is awaited too.
template <class Function>
auto RunOnWorker(Function function)
{
    return Detail::RunOn(SwitchTo::Worker(), std::move(function));
}

/// Calls the function on the main thread: inside this call when already there, else in the next frame.
template <class Function>
auto RunOnMainThread(Function function)
{
    return Detail::RunOn(SwitchTo::MainThread(), std::move(function));
}

Task<> CompletedTask();

template <class T>
Task<T> TaskFromResult(T value)
{
    co_return std::move(value);
}

/// Ends after that many real seconds, and never before the next frame.
Task<> Delay(double realSeconds);

/// Ends when all have ended, with the first failure among them.
Task<> WhenAll(std::vector<Task<>> tasks);

/// A lock that is awaited, never blocked on, and handed on in the order asked for.
class AsyncLock
{
    struct Shared;

public:
    /// Holds the lock until it is destroyed or released. It may outlive the lock.
    class Guard
    {
    public:
        explicit Guard(std::shared_ptr<Shared> held) : held(std::move(held)) {}
        Guard(Guard&&) noexcept = default;
        ~Guard() { Release(); }

        void Release();

    private:
        std::shared_ptr<Shared> held;
    };

    AsyncLock();

    /// `const auto guard = co_await lock.Acquire();`
    Task<Guard> Acquire();
    bool IsHeld() const;

private:
    std::shared_ptr<Shared> shared;
};

}
