/*
 * Reads the default texts of a build's remote settings from its resources, and decrypts them when
 * the settings table says they are encrypted. Single and bulk reads both go through LoadSettings
 * first, where a missing table is logged and becomes an empty result; a missing text, a missing
 * cryptographer or a duplicate name throws instead. The bulk read is scheduled on the main thread,
 * while the single one runs where it is called.
 */
#include "foundation/settings/framework_settings.h"

#include "engine/resources/content_check.h"
#include "foundation/errors.h"
#include "foundation/threading/main_thread.h"

#include <filesystem>

namespace Velmora
{
REGISTER_TABLE(VelmoraFrameworkSettings, "Settings/VelmoraFrameworkSettings");

const VelmoraFrameworkSettings* VelmoraFrameworkSettings::TryLoadFromResources()
{
    return Resources::LoadTable<VelmoraFrameworkSettings>("Settings/VelmoraFrameworkSettings");
}

namespace Framework::RemoteSettings
{
namespace
{
using Texts = OrderedMap<std::string, std::string>;

const VelmoraFrameworkSettings* LoadSettings()
{
    const VelmoraFrameworkSettings* settings = VelmoraFrameworkSettings::TryLoad();
    if (!settings)
        Log::Error("Cannot load encrypted Remote Settings without VelmoraFrameworkSettings.");
    return settings;
}

std::string ReadText(const VelmoraFrameworkSettings& settings, const std::string& name)
{
    const std::string path = std::filesystem::path(settings.RemoteSettingsPath) / name;
    const auto text = Resources::LoadText(path);
    if (!text)
        throw KeyNotFoundError("There is no text resource \"" + path + "\".");
    // Plain texts return before any cryptographer is made, so a build without encryption needs no
    // cryptographer settings.
    if (!settings.EncryptSettings)
        return *text;
    const auto cryptographer = Cryptography::CryptographerFactory::Create(settings.CryptographerSettings);
    if (!cryptographer)
        throw InvalidOperationError("The remote settings are encrypted, but no cryptographer is set.");
    return cryptographer->Decrypt(*text);
}

std::optional<Texts> ReadAll()
{
    const VelmoraFrameworkSettings* settings = LoadSettings();
    if (!settings)
        return std::nullopt;
    // Appending an empty part makes sure of a trailing slash, which parent_path then removes:
    // "Settings/Remote/" and "Settings/Remote" both give "Settings/Remote". Without it, the second
    // would give "Settings".
    const std::string folder = (std::filesystem::path(settings->RemoteSettingsPath) / "").parent_path();
    Texts texts;
    for (const char* extension : {".json", ".txt"})
        for (const std::string& path : Resources::List(folder, extension))
        {
            const std::string name = std::filesystem::path(path).filename();
            if (texts.contains(name))
                throw DuplicateKeyError("Two remote settings are named \"" + name + "\".");
            texts[name] = ReadText(*settings, path);
        }
    return texts;
}
} // namespace

std::optional<std::string> LoadRemoteSettings(const std::string& name)
{
    const VelmoraFrameworkSettings* settings = LoadSettings();
    return settings ? std::optional(ReadText(*settings, name)) : std::nullopt;
}

Task<std::optional<Texts>> LoadAllRemoteSettings()
{
    return MainThread::ScheduleTask([] { return ReadAll(); });
}
} // namespace Framework::RemoteSettings
} // namespace Velmora
