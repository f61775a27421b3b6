#pragma once

#include "foundation/cryptography/cryptographer.h"

#include <optional>
#include <string>

namespace Velmora
{
/// Where a build keeps the default texts of its remote settings, and whether it has encrypted them.
struct VelmoraFrameworkSettings
{
    /// For whoever prepares the texts of a build.
    bool MinifyJsons = true;
    bool EncryptSettings = true;
    std::string RemoteSettingsPath = "Settings/Remote/";
    Cryptography::CryptographerSettings CryptographerSettings;

    /// The table "Settings/VelmoraFrameworkSettings"; null if the build has none.
    static const VelmoraFrameworkSettings* TryLoadFromResources();
    static const VelmoraFrameworkSettings* TryLoad() { return TryLoadFromResources(); }

    bool IsPathFromRemoteSettings(std::string_view path) const
    {
        return path.find(RemoteSettingsPath) != std::string_view::npos;
    }

    static void Describe(auto& fields, auto& self)
    {
        fields("minifyJsons", self.MinifyJsons, true)("encryptSettings", self.EncryptSettings, true);
        fields("remoteSettingsPath", self.RemoteSettingsPath)("cryptographerSettings", self.CryptographerSettings);
    }
};

/// Reads those texts, decrypted if need be. Without the settings, both functions log an error and give nothing.
namespace Framework::RemoteSettings
{
/// Throws KeyNotFoundError if there is no such text. Main thread only.
std::optional<std::string> LoadRemoteSettings(const std::string& name);
/// Every text of the folder, by name. May be called from any thread.
Task<std::optional<OrderedMap<std::string, std::string>>> LoadAllRemoteSettings();
}
} // namespace Velmora
