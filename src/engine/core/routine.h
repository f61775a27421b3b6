#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine
{

class Wait;

/// A timer routine: a coroutine that names what it waits for with `co_yield`, be that a `Wait` or another routine.
/// Nothing runs until a runner starts it. Take parameters by value, and never write one as a capturing lambda.
class [[nodiscard]] Routine
{
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(frame); }

    /// For runners: runs up to the next wait. False once the routine has ended; its failure is thrown from here.
    bool Step();
    /// For runners: what the last step yielded.
    Wait& Current();

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

/// What a routine waits for. No wait ends in the frame in which it began, but for the end of that frame.
class Wait
{
public:
    enum class Kind
    {
        NextFrame,
        GameSeconds,
        RealSeconds,
        EndOfFrame,
        FixedStep,
        Condition,
        Nested
    };

    constexpr Wait() = default;
    constexpr explicit Wait(Kind kind, float seconds = 0) : What(kind), Seconds(seconds) {}

    Kind What = Kind::NextFrame;
    float Seconds = 0;
    std::shared_ptr<std::function<bool()>> KeepWaiting;
    std::shared_ptr<Routine> Nested;
};

struct Routine::promise_type
{
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(const Wait& wait);
    /// The nested routine's first step runs at once, and the outer one goes on as soon as it has ended.
    std::suspend_always yield_value(Routine&& nested);
    void return_void() {}
    void unhandled_exception() { Failure = std::current_exception(); }

    Wait Yielded;
    std::exception_ptr Failure;
};

Wait NextFrame();
Wait WaitForSeconds(float gameSeconds);
Wait WaitForRealSeconds(float realSeconds);
/// Resumes after the frame has been drawn.
Wait WaitForEndOfFrame();
Wait WaitForFixedStep();
/// The test runs once a frame, from the next frame on.
Wait WaitWhile(std::function<bool()> keepWaiting);
Wait WaitUntil(std::function<bool()> done);

namespace Detail
{
struct RunningRoutine;
}

/// Names a started routine. Dropping it does not stop the routine.
class RoutineHandle
{
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<Detail::RunningRoutine> running) : running(std::move(running)) {}

    /// Whether this names a routine at all, running or not.
    explicit operator bool() const { return running != nullptr; }
    bool IsRunning() const;

    /// A routine that stops itself runs on to its next wait, and no further.
    void Stop() const;

private:
    std::shared_ptr<Detail::RunningRoutine> running;
};

/// Runs timer routines. Every component is one.
class ICoroutineRunner
{
public:
    virtual ~ICoroutineRunner() = default;

    /// The first step runs inside this call. The handle is empty if the routine ended there.
    virtual RoutineHandle StartCoroutine(Routine routine) = 0;
    virtual void StopCoroutine(const RoutineHandle& handle) = 0;
    virtual void StopAllCoroutines() = 0;

    /// How errors name this runner.
    virtual std::string RunnerName() const = 0;
};

/// The routines of one runner. They end with it.
class RoutineHost
{
public:
    RoutineHost() = default;
    RoutineHost(const RoutineHost&) = delete;
    RoutineHost& operator=(const RoutineHost&) = delete;
    ~RoutineHost() { StopAll(); }

    RoutineHandle Start(Routine routine);
    void StopAll();

private:
    std::vector<RoutineHandle> started;
};

/// For the frame loop: resumes the routines whose waits are over, in the order in which they were started.
void StepRoutines();
void StepEndOfFrameRoutines();

}
