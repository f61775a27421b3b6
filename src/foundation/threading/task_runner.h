#pragma once

#include "foundation/prelude.h"
#include "foundation/time/time_span.h"

#include <functional>

namespace Velmora::Threading
{
/// The worker pool, as a service that can be handed to a constructor.
class ITaskRunner
{
public:
    virtual ~ITaskRunner() = default;

    /// Calls the function on a worker, and ends as the function's task does.
    virtual Task<> Run(std::function<Task<>()> function) = 0;
    virtual Task<> Delay(TimeSpan delay) = 0;

    template <class TResult>
    Task<TResult> Run(std::function<Task<TResult>()> function)
    {
        const auto result = std::make_shared<std::optional<TResult>>();
        const Task<> finished = Run([function, result] { return Store(function(), result); });
        co_await finished;
        co_return std::move(**result);
    }

private:
    template <class TResult>
    static Task<> Store(Task<TResult> task, std::shared_ptr<std::optional<TResult>> result)
    {
        result->emplace(co_await task);
    }
};

class TaskRunner final : public ITaskRunner
{
public:
    static TaskRunner& Instance()
    {
        static TaskRunner instance;
        return instance;
    }

    using ITaskRunner::Run;
    Task<> Run(std::function<Task<>()> function) override { return RunOnWorker(std::move(function)); }
    Task<> Delay(TimeSpan delay) override { return Engine::Delay(delay.TotalSeconds()); }
};
} // namespace Velmora::Threading
