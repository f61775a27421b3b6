#pragma once

#include "foundation/prelude.h"

namespace Velmora
{

/// A slot for at most one routine on one runner: the usual way for a model or a view to own a timer. The routine may
/// stop or restart its own slot at any step, and it ends with the slot.
class UniqueCoroutine
{
public:
    /// Raised when the routine of the latest `Start` has ended by itself: not stopped, replaced or failed.
    Event<> OnCoroutineFullyExecuted;

    UniqueCoroutine();
    explicit UniqueCoroutine(ICoroutineRunner& runner);
    ~UniqueCoroutine();

    static std::unique_ptr<UniqueCoroutine> StartNew(ICoroutineRunner& runner, Routine routine);

    /// Stops the routine, then binds the runner.
    void Setup(ICoroutineRunner& newRunner);
    /// Binds the runner and stops nothing.
    void SetRunner(ICoroutineRunner& newRunner);

    /// Replaces the routine. Throws if no runner is bound or it has gone.
    void Start(Routine routine);
    void Stop();
    /// Stops the routine and unbinds the runner.
    void Dispose();

    /// Stays true after the routine failed or was ended by its runner, until the next `Stop` or `Start`.
    bool IsRunning() const { return static_cast<bool>(handle) || starting; }
    bool IsRunnerSet() const { return runnerSet; }
    const RoutineHandle& CoroutineInstance() const { return handle; }
    ICoroutineRunner* CoroutineRunner() const { return runner.Get(); }

private:
    Routine RunToEnd(Routine routine, std::shared_ptr<const uint64_t> latest, uint64_t mine);

    Handle<ICoroutineRunner> runner;
    std::string name;
    RoutineHandle handle;
    /// Counts every start and stop. Shared with the routine, which the slot may not survive.
    std::shared_ptr<uint64_t> generation = std::make_shared<uint64_t>(0);
    bool runnerSet = false;
    bool starting = false;
};

}
