/*
 * Looks up texts under keys built from the id's number: 3 gives `Main/map_3_title` and
 * `Main/map_3_description`.
 */
#include "city/map/map_id_extensions.h"

#include "foundation/localization/localized_text.h"

namespace Fennowick
{

std::string MapIdExtensions::ToLocalizedString(MapId id)
{
    return LocalizedText(Format("Main/map_{0}_title", static_cast<int>(id))).Value();
}

std::string MapIdExtensions::ToDescriptionString(MapId id)
{
    return LocalizedText(Format("Main/map_{0}_description", static_cast<int>(id))).Value();
}

}
