#pragma once

#include "foundation/settings/remote_settings.h"

#include <string>
#include <vector>

namespace Fennowick
{

/// The backend accounts of the game's own developers. They get the debug console and send no analytics.
struct DeveloperSettings
{
    std::vector<std::string> DeveloperIds;

    bool operator==(const DeveloperSettings&) const = default;
    static void Describe(auto& fields, auto& self) { fields("developerIds", self.DeveloperIds); }
};

namespace RemoteSettings
{
extern RemoteConfigObject<Fennowick::DeveloperSettings> DeveloperSettings;
}

using IDeveloperSettings = SettingsSource<DeveloperSettings>;
using RemoteDeveloperSettings = RemoteAdapter<RemoteSettings::DeveloperSettings>;

}
