#pragma once

#include <string>

namespace Fennowick
{

/// What the save knows of the backend's gifts.
struct RemoteRewardData
{
    /// The digest of the last gift that was granted, and when the backend wrote it, as this phone's claim left it,
    /// kept until its document is known to be gone, so that a document that comes back after a failed deletion is not
    /// paid again, neither here nor on a phone that starts from a copy of this save. Empty when none waits for its
    /// deletion. A save that holds no time knows the gift by its digest alone.
    std::string GrantedGift;
    std::string GrantedGiftUpdateTime;

    /// Whether the gift of that digest, written at that time, has been granted.
    bool Granted(const std::string& digest, const std::string& updateTime) const
    {
        return !digest.empty() && GrantedGift == digest &&
               (GrantedGiftUpdateTime.empty() || GrantedGiftUpdateTime == updateTime);
    }

    static void Describe(auto& fields, auto& self)
    {
        fields("grantedGift", self.GrantedGift)("grantedGiftUpdateTime", self.GrantedGiftUpdateTime);
    }
};

}
