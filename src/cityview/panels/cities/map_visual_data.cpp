/*
 * Gathers what the list and the preview show of a city. The id, price and counts are copied from
 * the balance when the value is built, while names, pictures and colour are looked up by id on
 * each call.
 */
#include "cityview/panels/cities/map_visual_data.h"

#include "city/map/map_id_extensions.h"
#include "cityview/scene/map_settings.h"
#include "economy/balance/map_balance.h"
#include "engine/resources/localization.h"

namespace Fennowick
{
REGISTER_DATABASE(MapIconDatabase);

const MapIconDatabaseEntry& MapIconDatabase::GetById(MapId id) const
{
    // Should an id occur twice, the first entry wins.
    for (const MapIconDatabaseEntry& entry : Entries)
        if (entry.Id == id)
            return entry;
    // A city without an entry therefore fails loudly: MapIcon throws, and so does the Setup of its
    // row.
    throw KeyNotFoundError("There is no icon for " + EnumName(id) + ".");
}

// The number of workstations serves as the number of venues.
MapVisualData::MapVisualData(const IMapBalance& map)
    : Id(map.Id()), UnlockCost(map.MapCost()), TotalAttractions(static_cast<int>(map.Workstations().size())),
      AttractionsToUnlock(map.AttractionsToUnlock())
{
}

std::string MapVisualData::MapName() const
{
    return MapIdExtensions::ToLocalizedString(Id);
}

std::string MapVisualData::MapDescription() const
{
    return MapIdExtensions::ToDescriptionString(Id);
}

std::string MapVisualData::LockedDescription() const
{
    return Localization::Translate("Discover more cities to unlock!");
}

Sprite MapVisualData::MapIcon() const
{
    return MapIconDatabase::Instance()->GetById(Id).Icon;
}

Sprite MapVisualData::MapFullscreenPreviewImage() const
{
    return MapSettings::Load(Id).MapFullscreenPreviewImage;
}

Color MapVisualData::TitleColor() const
{
    return MapSettings::Load(Id).MapTitleColor;
}
}
