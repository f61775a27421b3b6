/*
 * Offers the key-value store as tasks, behind an interface whose single implementation queues
 * reads and writes on one lock. A result is there once its task has ended, but a caller need not
 * await one call before making the next.
 */
#pragma once

#include "foundation/prelude.h"

#include <string>

namespace Velmora::Utils
{
/// The phone's key-value store for any thread. Operations run on the main thread, one after another in the order asked
/// for, so a read sees every earlier write.
class IAsyncPreferenceStore
{
public:
    virtual ~IAsyncPreferenceStore() = default;

    virtual Task<> DeleteAll() = 0;
    virtual Task<> DeleteKey(const std::string& key) = 0;
    // The defaults stand only here, and the overrides repeat none, so they apply to calls made
    // through the interface, which is what Instance returns.
    virtual Task<float> GetFloat(const std::string& key, float defaultValue = 0) = 0;
    virtual Task<int> GetInt(const std::string& key, int defaultValue = 0) = 0;
    virtual Task<std::string> GetString(const std::string& key, const std::string& defaultValue = "") = 0;
    virtual Task<bool> HasKey(const std::string& key) = 0;
    virtual Task<> Save() = 0;
    virtual Task<> SetFloat(const std::string& key, float value) = 0;
    virtual Task<> SetInt(const std::string& key, int value) = 0;
    virtual Task<> SetString(const std::string& key, const std::string& value) = 0;
};

// Order holds among calls on the same object, since each has its own lock; callers share the one
// from Instance.
class AsyncPreferenceStore final : public IAsyncPreferenceStore
{
public:
    static IAsyncPreferenceStore& Instance();

    Task<> DeleteAll() override;
    Task<> DeleteKey(const std::string& key) override;
    Task<float> GetFloat(const std::string& key, float defaultValue) override;
    Task<int> GetInt(const std::string& key, int defaultValue) override;
    Task<std::string> GetString(const std::string& key, const std::string& defaultValue) override;
    Task<bool> HasKey(const std::string& key) override;
    Task<> Save() override;
    Task<> SetFloat(const std::string& key, float value) override;
    Task<> SetInt(const std::string& key, int value) override;
    Task<> SetString(const std::string& key, const std::string& value) override;

private:
    // One for all keys, so that a Save asked for after a SetInt also runs after it.
    AsyncLock semaphore;
};
}
