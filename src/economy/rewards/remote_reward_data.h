#pragma once

#include <string>

namespace Fennowick
{

/// What the save knows of the backend's gifts.
struct RemoteRewardData
{
    /// The digest of the last gift that was granted, kept until its document is known to be gone, so that a document
    /// that comes back after a failed deletion is not paid again. Empty when none waits for its deletion.
    std::string GrantedGift;

    static void Describe(auto& fields, auto& self) { fields("grantedGift", self.GrantedGift); }
};

}
