/*
 * Loads a city's settings table from a path built out of its id and stamps that id on the result.
 * Both tables of each city are also registered for the content check.
 */
#include "cityview/scene/map_settings.h"

#include "economy/visuals/resources_mapper.h"
#include "economy/visuals/workstation_visual_databases.h"
#include "engine/resources/content_check.h"

namespace Fennowick
{
namespace
{

std::string PathOf(MapId mapId)
{
    return fmt::format("Databases/Maps/{}/MapSettings", EnumName(mapId));
}

// The lambda runs during static initialisation, so the registration needs no call from elsewhere.
[[maybe_unused]] const bool registered = [] {
    for (const MapId mapId : EnumValues<MapId>())
    {
        // The check goes through `Load`, so a missing table shows up as its `ContentError`.
        ContentCheck::Register("tables", PathOf(mapId), [mapId](const std::string&) { MapSettings::Load(mapId); });
        ContentCheck::Register("tables", fmt::format("Databases/Maps/{}/MapPropsMapper", EnumName(mapId)),
                               ThemedResourcesMapper::Load);
    }
    return true;
}();

}

const MapSettings& MapSettings::Load(Fennowick::MapId mapId)
{
    MapSettings* settings = Resources::LoadTable<MapSettings>(PathOf(mapId));
    if (!settings)
        throw ContentError("There is no table " + PathOf(mapId) + ".");
    // `Describe` doesn't read this field from the table, and the workstation lookup below depends
    // on it.
    settings->MapId = mapId;
    return *settings;
}

const IWorkstationVisualSettings& MapSettings::GetWorkstationVisualSettings(WorkstationId id) const
{
    return WorkstationVisualElementsDatabase::Instance().GetById(id, MapId);
}

}
