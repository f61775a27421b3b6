#pragma once

#include "economy/ids/map_id.h"

#include <string>

namespace Fennowick
{

/// A city's name and description in the current language.
namespace MapIdExtensions
{

std::string ToLocalizedString(MapId id);
std::string ToDescriptionString(MapId id);

}

}
