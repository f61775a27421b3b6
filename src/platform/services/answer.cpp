/*
 * AwaitTurn completes its task through an action given to Later, so waiters queue like other
 * posted work.
 */
#include "platform/services/answer.h"

namespace Platform
{

void Later(std::function<void()> action)
{
    Engine::Threads::PostToMainThread(std::move(action));
}

Engine::Task<> AwaitTurn()
{
    const Engine::TaskSource<> source;
    Later([source] { source.SetResult(); });
    return source.GetTask();
}

} // namespace Platform
