#pragma once

#include "account/friends/social_user.h"

#include <map>

namespace Fennowick
{

/// The player's own name and picture, as last seen.
struct LocalSocialUserCache
{
    SocialUserPicturePtr Picture;
    std::string Name;

    void Clear() { *this = {}; }

    static void Describe(auto& fields, auto& self) { fields("picture", self.Picture)("name", self.Name); }
};

/// Every friend whose stats have been seen lately, kept as "socialCache.json" in the data folder. It is only a cache: a
/// damaged file is logged and started afresh.
class SocialUserLocalStorage final : public Disposable
{
public:
    static constexpr double CacheMaxAgeDays = 10;

    SocialUserLocalStorage();

    DateTime LastDownloaded() const { return cache.LastDownloaded; }
    DateTime LastUploaded() const { return cache.LastUploaded; }

    SocialUsers GetKnownUsers() const;
    /// The known ones among them, in their order and brought up to date with them.
    SocialUsers GetUsers(const SocialProfiles& profiles);
    void AddOrUpdate(const std::vector<IncomingSocialUserStats>& incoming);
    void PruneExpiredEntries();

    const LocalSocialUserCache& GetCachedLocalUser() const { return cache.LocalUserCache; }
    void UpdateLocalUser(std::string name, SocialUserPicturePtr picture);

    Task<> WipeAllCache();
    void Flush() const;

private:
    struct LocalStorageCache
    {
        DateTime LastDownloaded = DateTime::UtcNow();
        DateTime LastUploaded = DateTime::MinValue;
        LocalSocialUserCache LocalUserCache;
        std::map<std::string, std::shared_ptr<SocialUser>> Users; // by social id

        static void Describe(auto& fields, auto& self)
        {
            fields("lastDownloaded", self.LastDownloaded)("lastUploaded", self.LastUploaded);
            fields("localUserCache", self.LocalUserCache)("users", self.Users);
        }
    };

    void WhenDisposed() override { Flush(); }

    LocalStorageCache cache;
};

}
