/*
 * Finds how a workstation looks, in two steps: the city's mapping table turns the slot into a
 * sport, and the elements database turns the sport into its settings table. A table or key that is
 * missing ends in an exception and never in a null, so callers can use the returned references
 * directly.
 */
#include "economy/visuals/workstation_visual_databases.h"

#include "economy/visuals/fullscreen_ui_color_database.h"
#include "engine/resources/content_check.h"

#include <algorithm>

namespace Fennowick
{
namespace
{
constexpr const char* ElementsPath = "WorkstationVisuals/WorkstationVisualElementsDatabase";

std::string MappingPath(MapId map)
{
    return fmt::format("Databases/Maps/{}/WorkstationVisualIdMappingDatabase", EnumName(map));
}

// Turns the null of a missing table into a ContentError that names the path.
template <class Table>
const Table& Require(const std::string& path)
{
    if (const Table* table = Resources::LoadTable<Table>(path))
        return *table;
    throw ContentError(fmt::format("There is no table {}.", path));
}

// The flag exists for its initializer, which registers a check of each city's mapping before the
// game asks for one. Loading is the whole check, since Get throws when the table is missing. The
// map is captured by value because the check can run after this loop has ended. all_of would stop
// at the first registration that returned false.
[[maybe_unused]] const bool mappingsRegistered = std::ranges::all_of(EnumValues<MapId>(), [](MapId map) {
    return ContentCheck::Register("tables", MappingPath(map),
                                  [map](const std::string&) { WorkstationVisualIdMappingDatabase::Get(map); });
});
}

REGISTER_TABLE(WorkstationVisualElementsDatabaseEntry, "WorkstationVisuals/");
REGISTER_TABLE(WorkstationVisualElementsDatabase, ElementsPath);

const IFullscreenUIColorSettings& WorkstationVisualElementsDatabaseEntry::FullScreenUIColor() const
{
    // Looked up at each call; throws when the colour database has no entry for PanelColor.
    return FullscreenUIColorDatabase::Instance()->GetById(PanelColor);
}

const WorkstationVisualElementsDatabase& WorkstationVisualElementsDatabase::Instance()
{
    return Require<WorkstationVisualElementsDatabase>(ElementsPath);
}

const IWorkstationVisualSettings& WorkstationVisualElementsDatabase::GetById(WorkstationVisualId id) const
{
    // The match is on the table's path and not on its id field, so just the matching table is
    // loaded. Soccer looks for "SoccerVisualSettings", so an enum value and its file must be
    // renamed together.
    const std::string name = EnumName(id) + "VisualSettings";
    for (const std::string& path : GetAssetPaths())
    {
        // The whole last segment counts, or Soccer could get the look of BeachSoccer.
        if (path == name || path.ends_with("/" + name))
            return Require<WorkstationVisualElementsDatabaseEntry>(path);
    }
    throw KeyNotFoundError("Given key was not present. Key=" + name);
}

const IWorkstationVisualSettings& WorkstationVisualElementsDatabase::GetById(WorkstationId id, MapId map) const
{
    return GetById(WorkstationVisualIdMappingDatabase::Get(map).GetWorkstationVisualId(id));
}

const WorkstationVisualIdMappingDatabase& WorkstationVisualIdMappingDatabase::Get(MapId map)
{
    const std::string path = MappingPath(map);
    if (const auto* database = Resources::LoadTable<WorkstationVisualIdMappingDatabase>(path))
        return *database;
    throw ContentError(fmt::format("Database for map {} not found. Expected path: {}", EnumName(map), path));
}

WorkstationVisualId WorkstationVisualIdMappingDatabase::GetWorkstationVisualId(WorkstationId id) const
{
    // An invalid slot is answered before the search, so it does not throw here as an unlisted slot
    // does.
    if (id == WorkstationId::Invalid)
        return WorkstationVisualId::Invalid;
    const auto found = std::ranges::find(Entries, id, &Entry::Id);
    if (found == Entries.end())
        throw KeyNotFoundError(fmt::format("The city has no sport for {}.", EnumName(id)));
    return found->VisualId;
}

WorkstationId WorkstationVisualIdMappingDatabase::GetWorkstationId(WorkstationVisualId id) const
{
    // If two slots show the same sport, the one listed first is returned. Invalid gets no special
    // answer in this direction and is searched for like any other id.
    const auto found = std::ranges::find(Entries, id, &Entry::VisualId);
    if (found == Entries.end())
        throw KeyNotFoundError(fmt::format("The city has no venue for {}.", EnumName(id)));
    return found->Id;
}
}
