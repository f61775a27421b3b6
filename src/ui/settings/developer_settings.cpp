/*
 * Defines the remote developer list, which is empty until a configuration supplies ids.
 */
#include "ui/settings/developer_settings.h"

namespace Fennowick
{

RemoteConfigObject<DeveloperSettings> RemoteSettings::DeveloperSettings{"developerSettings",
                                                                        Fennowick::DeveloperSettings{}};

}
