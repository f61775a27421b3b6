/*
 * Finds a placement's picture by searching the entries in order, so the first one wins if a type
 * is listed twice.
 */
#include "offers/placements/ad_placement_icon_database.h"

#include "engine/resources/content_check.h"

#include <algorithm>

namespace Fennowick
{

REGISTER_DATABASE(AdPlacementIconDatabase);

Sprite AdPlacementIconDatabase::GetIcon(AdSource type) const
{
    const auto found = std::ranges::find(Entries, type, &Entry::Type);
    if (found == Entries.end())
        throw KeyNotFoundError("The placement " + EnumName(type) + " has no icon.");
    return found->Icon;
}

}
