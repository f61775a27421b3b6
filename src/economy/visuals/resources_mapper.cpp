/*
 * Loads tables of resource paths by season and picks the list for one theme, falling back to the
 * default theme.
 */
#include "economy/visuals/resources_mapper.h"

#include "engine/resources/content_check.h"
#include "engine/resources/resources.h"

#include <algorithm>

namespace Fennowick
{

REGISTER_TABLE(ThemedResourcesMapper, "Guests/GuestMapper");

const ThemedResourcesMapper* ThemedResourcesMapper::Load(std::string_view path)
{
    auto* mapper = Resources::LoadTable<ThemedResourcesMapper>(path);
    // "Guests/GuestMapper" becomes "GuestMapper". Without a slash, npos + 1 wraps to 0 and the
    // whole path is kept.
    if (mapper)
        mapper->Name = path.substr(path.rfind('/') + 1);
    return mapper;
}

const std::vector<std::string>* ThemedResourcesMapper::GetAssetPaths(SeasonalTheme theme) const
{
    const auto pathsOf = [this](SeasonalTheme wanted) {
        const auto entry = std::ranges::find(Paths, wanted, &ThemedResourcesMapperEntry::Theme);
        // An entry whose list is unset counts as missing, but an empty list counts as found and
        // stops the fallback.
        return entry != Paths.end() && entry->Paths ? &*entry->Paths : nullptr;
    };
    if (const auto* paths = pathsOf(theme))
        return paths;
    Log::Warning("{}: No entry found for theme: {}", Name, EnumName(theme));
    return pathsOf(SeasonalTheme::Default);
}

}
