/*
 * Turns a workstation slot into its translated texts and its camera point, relying on the numeric
 * values of the enums.
 */
#include "economy/visuals/workstation_id_extensions.h"

#include "engine/resources/localization.h"

namespace Fennowick::WorkstationIdExtensions
{
namespace
{
std::string Translate(WorkstationId id, MapId map, std::string_view kind)
{
    // Slot 3 of map 2 with "title" gives "Main/map_2_stadium_3_title", so renumbering either enum
    // changes the keys.
    return Localization::Translate(
        fmt::format("Main/map_{}_stadium_{}_{}", static_cast<int>(map), static_cast<int>(id), kind));
}
}

std::string ToLocalizedString(WorkstationId id, MapId map)
{
    return Translate(id, map, "title");
}

std::string ToDescriptionString(WorkstationId id, MapId map)
{
    return Translate(id, map, "description");
}

InterestPoint ToInterestPoint(WorkstationId id)
{
    // The cast below would accept any number, so the range is checked first.
    if (id < WorkstationId::Entrance || id > WorkstationId::Workstation5)
        throw ArgumentError("Invalid workstation id.");
    return static_cast<InterestPoint>(id); // the two are numbered alike
}
}
