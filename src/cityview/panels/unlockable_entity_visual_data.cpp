/*
 * Turns a venue's id and city into the texts and the look that a row presents. Each call looks
 * them up from the stored ids and not through `Entity`, so they also work for a city that is not
 * open.
 */
#include "cityview/panels/unlockable_entity_visual_data.h"

#include "city/map/map_id_extensions.h"
#include "city/venues/attraction.h"
#include "cityview/scene/map_settings.h"
#include "economy/visuals/workstation_id_extensions.h"
#include "foundation/localization/localized_text.h"

namespace Fennowick
{
// Here the required city comes from the venue and may differ from the venue's own city; the
// constructor for a city that is not open uses one id for both.
UnlockableEntityVisualData::UnlockableEntityVisualData(IMapAttractionModel& venue)
    : Id(venue.Id()), Entity(venue), map(venue.MapId()), minimumPrestige(venue.MinimumPrestige())
{
}

std::string UnlockableEntityVisualData::EntityName() const
{
    return WorkstationIdExtensions::ToLocalizedString(Id, map);
}

std::string UnlockableEntityVisualData::EntityDescription() const
{
    return WorkstationIdExtensions::ToDescriptionString(Id, map);
}

std::string UnlockableEntityVisualData::EntityLockedDescription() const
{
    // The city's localized name takes the place of {0}.
    return LocalizedText("Reach {0} to build this stadium.")
        .Format(MapIdExtensions::ToLocalizedString(minimumPrestige));
}

const IWorkstationVisualSettings& UnlockableEntityVisualData::Look() const
{
    return MapSettings::Load(map).GetWorkstationVisualSettings(Id);
}
}
