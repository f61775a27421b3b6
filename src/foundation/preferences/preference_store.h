/*
 * Forwards each call directly to the phone's preferences and returns when that call does, keeping
 * no state or cache of its own.
 */
#pragma once

#include "platform/phone/preferences.h"

#include <string>

namespace Velmora::Utils
{
/// The phone's key-value store, as models receive it. A getter gives its default for an absent key. Main thread only.
class IPreferenceStore
{
public:
    virtual ~IPreferenceStore() = default;

    virtual void DeleteAll() = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0) = 0;
    // A stored value equal to the default looks like an absent key: with a default of 0, both give
    // 0. HasKey tells them apart.
    virtual int GetInt(const std::string& key, int defaultValue = 0) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") = 0;
    virtual bool HasKey(const std::string& key) = 0;
    virtual void Save() = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
};

// Takes no turn in the queue of AsyncPreferenceStore, though both reach the same preferences. If
// SetInt to 1 still waits there while SetInt to 2 is called here, the 2 is written first and the
// key ends at 1.
class PreferenceStore final : public IPreferenceStore
{
    using Phone = Platform::Preferences;

public:
    static IPreferenceStore& Instance()
    {
        // Made on the first call and shared from then on.
        static PreferenceStore instance;
        return instance;
    }

    void DeleteAll() override { Phone::DeleteAll(); }
    void DeleteKey(const std::string& key) override { Phone::DeleteKey(key); }
    // The default is passed down with the key, so one call covers both cases and no HasKey is
    // needed first.
    float GetFloat(const std::string& key, float defaultValue) override { return Phone::GetFloat(key, defaultValue); }
    int GetInt(const std::string& key, int defaultValue) override { return Phone::GetInt(key, defaultValue); }
    std::string GetString(const std::string& key, const std::string& defaultValue) override
    {
        return Phone::GetString(key, defaultValue);
    }
    bool HasKey(const std::string& key) override { return Phone::HasKey(key); }
    void Save() override { Phone::Save(); }
    void SetFloat(const std::string& key, float value) override { Phone::SetFloat(key, value); }
    void SetInt(const std::string& key, int value) override { Phone::SetInt(key, value); }
    void SetString(const std::string& key, const std::string& value) override { Phone::SetString(key, value); }
};
}
