/*
 * Holds the known friends in memory by id, backed by one JSON file. The constructor loads the
 * file; later changes stay in memory until `Flush` or a wipe writes them.
 */
#include "account/friends/social_user_local_storage.h"

#include "foundation/persistence/persistence_file_manager.h"
#include "platform/files.h"

namespace Fennowick
{

namespace SaveFolder = Velmora::Persistence::PersistenceFileManager;

namespace
{

// The leading ".." puts the file beside the default save folder, not in it.
const std::string LocalFileName = "../socialCache.json";

}

SocialUserLocalStorage::SocialUserLocalStorage()
{
    Log::Guard([this] {
        Platform::Files::ReadOrSetAside(SaveFolder::DefaultDirectory() / LocalFileName,
                                        [this](const std::string& text) { cache = FromJson<LocalStorageCache>(text); });
    });
    // Drops null users and those filed under another id, so the methods below can use each entry
    // unchecked and `UpdateProfile` does not throw on a mismatch.
    std::erase_if(cache.Users, [](const auto& entry) { return !entry.second || entry.second->Id() != entry.first; });
}

SocialUsers SocialUserLocalStorage::GetKnownUsers() const
{
    SocialUsers users;
    for (const auto& [id, user] : cache.Users)
        users.push_back(user);
    return users;
}

// Follows the order of `profiles` and skips unknown ids, so the result can be shorter. The users
// are shared with the cache, not copied.
SocialUsers SocialUserLocalStorage::GetUsers(const SocialProfiles& profiles)
{
    SocialUsers users;
    for (const SocialProfilePtr& profile : profiles)
    {
        const auto known = cache.Users.find(profile->Id());
        if (known == cache.Users.end())
            continue;
        known->second->UpdateProfile(profile);
        users.push_back(known->second);
    }
    return users;
}

void SocialUserLocalStorage::AddOrUpdate(const std::vector<IncomingSocialUserStats>& incoming)
{
    for (const IncomingSocialUserStats& record : incoming)
    {
        // For a new id the lookup inserts a null pointer, which the test below detects.
        std::shared_ptr<SocialUser>& user = cache.Users[record.Profile->Id()];
        if (user)
            user->Update(record);
        else
            user = std::make_shared<SocialUser>(record);
    }
    cache.LastDownloaded = DateTime::UtcNow();
}

void SocialUserLocalStorage::PruneExpiredEntries()
{
    // Age counts from the last change of stats; `GetUsers` refreshes only the profile and does not
    // extend it.
    const DateTime oldest = DateTime::UtcNow().AddDays(-CacheMaxAgeDays);
    const size_t pruned =
        std::erase_if(cache.Users, [&](const auto& entry) { return entry.second->LastUpdated() < oldest; });
    if (pruned > 0)
        Log::Info("{} expired social users cache were pruned from cache", pruned);
}

void SocialUserLocalStorage::UpdateLocalUser(std::string name, SocialUserPicturePtr picture)
{
    cache.LocalUserCache = {std::move(picture), std::move(name)};
}

Task<> SocialUserLocalStorage::WipeAllCache()
{
    // Memory is emptied before the write, so the cache is gone from here even if the disk fails.
    cache = LocalStorageCache();
    try
    {
        const Task<> writing = SaveFolder::WriteOrFail(LocalFileName, ToJson(cache));
        co_await writing;
    }
    catch (const std::exception&)
    {
        Log::Error("Failed to wipe social cache on disk");
    }
}

void SocialUserLocalStorage::Flush() const
{
    SaveFolder::Write(LocalFileName, cache);
}

}
