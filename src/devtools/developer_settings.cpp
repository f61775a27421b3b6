/*
 * Defines the remote configuration entry for developer settings, beginning with a
 * default-constructed value.
 */
#include "devtools/developer_settings.h"

namespace Fennowick
{

RemoteConfigObject<DeveloperSettings> RemoteSettings::DeveloperSettings{"developerSettings",
                                                                        Fennowick::DeveloperSettings{}};

}
