#pragma once

#include "economy/ids/map_id.h"
#include "economy/ids/workstation_id.h"

#include <string>

namespace Fennowick
{
enum class InterestPoint;

namespace WorkstationIdExtensions
{
/// The name of what stands in that slot of that city, in the current language.
std::string ToLocalizedString(WorkstationId id, MapId map);
std::string ToDescriptionString(WorkstationId id, MapId map);
/// The camera point that shows it above its open panel.
InterestPoint ToInterestPoint(WorkstationId id);
} // namespace WorkstationIdExtensions
} // namespace Fennowick
