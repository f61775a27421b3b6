#pragma once

#include <string>

namespace Platform
{

/// The phone's key-value store of integers, floats and texts, kept as
/// "preferences.json" in the data folder. Changes are written on `Save`, on
/// going to the background and at quit. A getter gives its default for a key
/// that is absent or holds another kind of value. Main thread only.
class Preferences
{
public:
    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    /// Writes pending changes now. A failure is logged, and the next `Save` tries
    /// again. Where the file could not be read, it is first read again and
    /// takes the changes, and nothing is written while it still cannot be.
    static void Save();

    /// Forgets everything in memory and reads the file. A damaged file is set
    /// aside, and the defaults apply. So they do while the disk fails to give
    /// it, which leaves it as it is.
    static void Load();
};

} // namespace Platform
