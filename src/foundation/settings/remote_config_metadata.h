#pragma once

#include "foundation/settings/remote_settings.h"

namespace Fennowick
{

/// What the backend says about the configuration itself.
struct RemoteConfigMetadata
{
    /// The experiment that this player takes part in, reported to analytics after each fetch.
    std::optional<std::string> TestGroup;

    bool operator==(const RemoteConfigMetadata&) const = default;
    static void Describe(auto& fields, auto& self) { fields("testGroup", self.TestGroup); }
};

namespace RemoteSettings
{
extern RemoteConfigObject<RemoteConfigMetadata> RemoteMetadata;
}

}
