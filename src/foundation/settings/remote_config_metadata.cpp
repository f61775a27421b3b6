/*
 * Defines the metadata group with a built-in record, so it needs no default text.
 */
#include "foundation/settings/remote_config_metadata.h"

namespace Fennowick
{

RemoteConfigObject<RemoteConfigMetadata> RemoteSettings::RemoteMetadata{"remoteConfigMetadata", RemoteConfigMetadata{}};

}
