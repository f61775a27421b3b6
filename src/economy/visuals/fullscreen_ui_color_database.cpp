/*
 * Looks up a panel colour scheme by id with a linear search over the entries, where the first
 * match wins and a missing one throws.
 */
#include "economy/visuals/fullscreen_ui_color_database.h"

#include <algorithm>

namespace Fennowick
{

REGISTER_DATABASE(FullscreenUIColorDatabase);

const IFullscreenUIColorSettings& FullscreenUIColorDatabase::GetById(FullscreenUIColors id) const
{
    const auto found = std::ranges::find(Entries, id, &FullscreenUIColorDatabaseEntry::Id);
    if (found == Entries.end())
        throw InvalidOperationError("Sequence contains no matching element");
    return *found;
}

}
