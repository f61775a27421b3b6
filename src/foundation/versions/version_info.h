#pragma once

#include "foundation/prelude.h"

#include <optional>
#include <string>

namespace Velmora
{
/// The build number, which is any text, as the build leaves it in the resource
/// "GameData/VersionInfo".
struct VersionInfo
{
    static constexpr std::string_view FILE_NAME = "VersionInfo";

    std::string BuildNumber;

    /// Reads the resource on every call. Without one, the build number is empty.
    static VersionInfo LoadVersionInfo();

    static void Describe(auto& fields, auto& self) { fields("buildNumber", self.BuildNumber); }
};

namespace CloudBuildMetadataInfo
{
/// The build service's manifest as "name: value" lines, for diagnostics.
/// Nothing if the build has no manifest, and the empty text if it cannot be
/// read.
std::optional<std::string> GetMetadata();
} // namespace CloudBuildMetadataInfo
} // namespace Velmora
