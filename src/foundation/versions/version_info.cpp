/*
 * Loads two text resources of the build: one becomes a typed structure, the other a readable list.
 * A resource that is absent is an ordinary case for both.
 */
#include "foundation/versions/version_info.h"

#include "engine/resources/resources.h"
#include "foundation/text/string_extensions.h"

namespace Velmora
{
VersionInfo VersionInfo::LoadVersionInfo()
{
    const auto text = Resources::LoadText("GameData/" + std::string(FILE_NAME));
    return text ? FromJson<VersionInfo>(*text) : VersionInfo{};
}

std::optional<std::string> CloudBuildMetadataInfo::GetMetadata()
{
    const auto text = Resources::LoadText("GameData/BuildManifest");
    if (!text)
        return std::nullopt;
    std::vector<std::string> lines;
    // A failure at any member discards the lines gathered before it, so the caller never gets half
    // a manifest.
    const bool read = Log::Guard([&] {
        const Value manifest = Value::ParseJson(*text);
        for (const auto& [name, value] : manifest.Members())
            lines.push_back(name + ": " + value.AsText());
    });
    return read ? StringExtensions::Join("\n", lines) : "";
}
} // namespace Velmora
