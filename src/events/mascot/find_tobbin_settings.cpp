/*
 * Defines the two remote config objects of the mascot hunt, one for its timing and places and one
 * for its reward, each with a default resource.
 */
#include "events/mascot/find_tobbin_settings.h"

namespace Fennowick
{

RemoteConfigObject<FindTobbinSettings> RemoteSettings::FindTobbinSettings{"findTobbinSettings",
                                                                          DefaultResource{"find-tobbin-settings"}};
RemoteConfigObject<FindTobbinRewardSettings> RemoteSettings::FindTobbinRewardSettings{
    "findTobbinRewardSettings", DefaultResource{"find-tobbin-reward-settings"}};

}
