/*
 * Defines the remote config object for the season, with its default resource.
 */
#include "economy/visuals/seasonal_theme.h"

namespace Fennowick
{

RemoteConfigObject<SeasonalThemeSettings> RemoteSettings::SeasonalThemeSettings{
    "seasonalThemeSettings", DefaultResource{"seasonal-theme-settings"}};

}
