#pragma once

#include "engine/core/task.h"

#include <functional>
#include <type_traits>

// Like a server, a local service never answers inside the call.
namespace Platform
{

/// Runs `action` on the main thread in a later frame, after everything that was
/// asked for before it. May be called from any thread. What is still waiting
/// when the engine shuts down is dropped.
void Later(std::function<void()> action);

/// Ends when `Later` would run an action.
Engine::Task<> AwaitTurn();

/// Runs `work` as `Later` does. Its result, or what it throws, completes the
/// task.
template <class Work>
Engine::Task<std::invoke_result_t<Work>> AnswerLater(Work work)
{
    const Engine::Task<> turn = AwaitTurn();
    co_await turn;
    co_await Engine::SwitchTo::MainThread(); // a caller on a worker is resumed on one
    co_return work();
}

} // namespace Platform
