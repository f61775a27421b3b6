/*
 * Turns each call into a task that waits for its turn at one shared lock, runs a small lambda on
 * the main thread and hands back the result. Every public method goes through InTurn, differing
 * only in the lambda.
 */
#include "foundation/preferences/async_preference_store.h"

#include "foundation/threading/main_thread.h"
#include "platform/phone/preferences.h"

namespace Velmora::Utils
{
namespace
{
using Phone = Platform::Preferences;

// The turn is asked for by the caller, as an argument, so the order is that of the calls and not
// of when each coroutine gets to run.
template <class Call>
Task<std::invoke_result_t<Call&>> InTurn(Task<AsyncLock::Guard> turn, Call call)
{
    // Lives until the coroutine ends, across the wait below: the next operation cannot start
    // before this step has finished.
    const AsyncLock::Guard held = co_await turn;
    const auto step = MainThread::ScheduleTask(call);
    co_return co_await step;
}
}

IAsyncPreferenceStore& AsyncPreferenceStore::Instance()
{
    static AsyncPreferenceStore instance;
    return instance;
}

Task<> AsyncPreferenceStore::DeleteAll()
{
    return InTurn(semaphore.Acquire(), [] { Phone::DeleteAll(); });
}

Task<> AsyncPreferenceStore::DeleteKey(const std::string& key)
{
    // Captured by copy, as in the methods below: the lambda may run after the caller's string is
    // gone.
    return InTurn(semaphore.Acquire(), [=] { Phone::DeleteKey(key); });
}

Task<float> AsyncPreferenceStore::GetFloat(const std::string& key, float defaultValue)
{
    return InTurn(semaphore.Acquire(), [=] { return Phone::GetFloat(key, defaultValue); });
}

Task<int> AsyncPreferenceStore::GetInt(const std::string& key, int defaultValue)
{
    return InTurn(semaphore.Acquire(), [=] { return Phone::GetInt(key, defaultValue); });
}

Task<std::string> AsyncPreferenceStore::GetString(const std::string& key, const std::string& defaultValue)
{
    return InTurn(semaphore.Acquire(), [=] { return Phone::GetString(key, defaultValue); });
}

Task<bool> AsyncPreferenceStore::HasKey(const std::string& key)
{
    return InTurn(semaphore.Acquire(), [=] { return Phone::HasKey(key); });
}

Task<> AsyncPreferenceStore::Save()
{
    return InTurn(semaphore.Acquire(), [] { Phone::Save(); });
}

Task<> AsyncPreferenceStore::SetFloat(const std::string& key, float value)
{
    return InTurn(semaphore.Acquire(), [=] { Phone::SetFloat(key, value); });
}

Task<> AsyncPreferenceStore::SetInt(const std::string& key, int value)
{
    return InTurn(semaphore.Acquire(), [=] { Phone::SetInt(key, value); });
}

Task<> AsyncPreferenceStore::SetString(const std::string& key, const std::string& value)
{
    return InTurn(semaphore.Acquire(), [=] { Phone::SetString(key, value); });
}
}
