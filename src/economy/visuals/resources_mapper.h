#pragma once

#include "economy/visuals/seasonal_theme.h"

#include <optional>
#include <string>
#include <vector>

namespace Fennowick
{

/// A table that lists resource paths, so that code need not know what content there is.
struct ResourcesMapper
{
    std::vector<std::string> Paths;

    const std::vector<std::string>& GetAssetPaths() const { return Paths; }

    static void Describe(auto& fields, auto& self) { fields("paths", self.Paths); }
};

struct ThemedResourcesMapperEntry
{
    SeasonalTheme Theme = SeasonalTheme::Default;
    std::optional<std::vector<std::string>> Paths;

    static void Describe(auto& fields, auto& self) { fields("theme", self.Theme)("paths", self.Paths); }
};

/// A table that lists resource paths for each season.
struct ThemedResourcesMapper
{
    /// The file's name, for warnings.
    std::string Name;
    std::vector<ThemedResourcesMapperEntry> Paths;

    /// The mapper in tables/<path>.yaml; null if there is none.
    static const ThemedResourcesMapper* Load(std::string_view path);

    /// A theme without paths of its own gets a warning and those of the default theme; null if there are none either.
    const std::vector<std::string>* GetAssetPaths(SeasonalTheme theme) const;

    static void Describe(auto& fields, auto& self) { fields("paths", self.Paths); }
};

}
