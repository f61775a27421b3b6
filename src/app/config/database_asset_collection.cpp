/*
 * Finds a listed text by the part of its path after the last slash; a match that fails to load
 * does not end the search.
 */
#include "app/config/database_asset_collection.h"

namespace Fennowick
{

REGISTER_DATABASE(DatabaseAssetCollection);

std::string DatabaseAssetCollection::Get(std::string_view databaseName) const
{
    // A path without a slash is compared whole: `rfind` gives `npos`, and adding 1 wraps to 0.
    for (const std::string& path : Databases)
        if (path.substr(path.rfind('/') + 1) == databaseName)
            if (std::optional<std::string> text = Resources::LoadText(path))
                return std::move(*text);
    throw InvalidOperationError(fmt::format("There is no text table named {}.", databaseName));
}

}
