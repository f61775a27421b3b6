#pragma once

#include "foundation/prelude.h"

#include <functional>
#include <type_traits>

namespace Velmora::Threading
{
/// `co_await MainThread::Context()` goes on at once on the main thread, and
/// moves there from any other.
using SynchronizationContextAwaiter = SwitchTo;

/// The way from a worker back to the thread that owns all game state. Any
/// thread may call it.
class IMainThread
{
public:
    virtual ~IMainThread() = default;

    virtual SynchronizationContextAwaiter Context() const = 0;
    virtual bool IsOnMainThread() const = 0;
    /// Creates the dispatcher, unless it exists. It is kept across scenes
    /// whatever the flag says.
    virtual void Initialize(bool keepAlive) = 0;
    /// Runs the action inside this call on the main thread, and in the next frame
    /// from any other.
    virtual void Schedule(std::function<void()> action) = 0;
    virtual void Destroy() = 0;

    /// Like `Schedule`; the task carries the function's value or its failure.
    template <class Function, class Result = std::invoke_result_t<Function&>>
    Task<Result> ScheduleTask(Function function)
    {
        const TaskSource<Result> source;
        Schedule([source, call = std::make_shared<Function>(std::move(function))] {
            try
            {
                if constexpr (std::is_void_v<Result>)
                {
                    (*call)();
                    source.SetResult();
                }
                else
                    source.SetResult((*call)());
            }
            catch (...)
            {
                source.SetFailure(std::current_exception());
            }
        });
        return source.GetTask();
    }
};

/// The one dispatcher of the process, as a service that can be handed to a
/// constructor.
class MainThreadWrapper final : public IMainThread
{
public:
    SynchronizationContextAwaiter Context() const override;
    bool IsOnMainThread() const override;
    void Initialize(bool keepAlive) override;
    void Schedule(std::function<void()> action) override;
    void Destroy() override;
};

/// The dispatcher itself; see IMainThread. Until `Initialize`, every call logs
/// an error and its work waits.
class MainThread
{
public:
    static SynchronizationContextAwaiter Context() { return SwitchTo::MainThread(); }
    static bool IsOnMainThread();
    static void Initialize(bool keepAlive = false);
    static void Schedule(std::function<void()> action);
    static void Destroy();

    template <class Function>
    static auto ScheduleTask(Function function)
    {
        return MainThreadWrapper().ScheduleTask(std::move(function));
    }
};
} // namespace Velmora::Threading

namespace Velmora
{
using Threading::IMainThread;
using Threading::MainThread;
using Threading::MainThreadWrapper;
} // namespace Velmora
