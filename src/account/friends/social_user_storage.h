#pragma once

#include "account/friends/social_user_local_storage.h"
#include "platform/cloud/file_storage.h"

namespace Fennowick
{

class FirebaseManager;
class IGameLifetimes;

/// The players' stats in the cloud, one file for each under "socialUser/". Its tasks may outlive it.
class SocialUserCloudStorage
{
public:
    /// Throws for an empty id.
    SocialUserCloudStorage(Handle<FirebaseManager> firebase, const std::string& firebaseId,
                           const std::string& socialId);

    static std::string GetUserCloudPath(const std::string& socialId) { return "socialUser/" + socialId; }
    /// A friend without a file has just not played yet.
    static bool IsIgnoredEx(const Platform::StorageError& failure) { return failure.HttpResultCode() == 404; }

    Task<> UpdateLocalUser(const ISocialUser& user) const;
    /// In the order of the profiles, without those whose download failed.
    static Task<std::vector<IncomingSocialUserStats>> DownloadSocialUsersStats(Handle<FirebaseManager> firebase,
                                                                               SocialProfiles profiles);

private:
    Handle<FirebaseManager> firebase;
    Platform::CustomMetadata customMetadata;
    std::string path;
};

/// The friends' records, from the local cache and, when it is connected and a transfer is due, from the cloud.
class SocialUserStorage final : public Disposable
{
public:
    static constexpr float UploadCooldown = 300; // seconds
    static constexpr float DownloadCooldown = 300;

    /// Uploads wait for an open city, which `lifetimes` tells of.
    SocialUserStorage(Handle<FirebaseManager> firebase, IGameLifetimes& lifetimes)
        : firebase(std::move(firebase)), lifetimes(lifetimes)
    {
    }

    void ConnectCloudStorage(const std::string& firebaseId, const std::string& socialId)
    {
        cloudStorage.emplace(firebase, firebaseId, socialId);
    }
    void DisconnectCloudStorage() { cloudStorage.reset(); }

    Task<SocialUsers> GetUsers(bool forceDownload, SocialProfiles profiles);
    /// Uploads only while a city is open.
    Task<> UpdateLocalUser(const ISocialUser& user, SocialUserPicturePtr picture, bool forceUpload);

    SocialUsers GetCachedLocalUsers(const SocialProfiles& profiles) { return localStorage.GetUsers(profiles); }
    SocialUsers GetCachedFriends() const { return localStorage.GetKnownUsers(); }
    const LocalSocialUserCache& GetLocalSocialUserCache() const { return localStorage.GetCachedLocalUser(); }
    void WipeLocalCache() { localStorage.WipeAllCache(); }
    void FlushLocalCache() const { localStorage.Flush(); }

private:
    void WhenDisposed() override { localStorage.Dispose(); }

    bool ShouldDoCloudOperation(bool force, DateTime lastOperation, float cooldown) const;

    Handle<FirebaseManager> firebase;
    IGameLifetimes& lifetimes;
    SocialUserLocalStorage localStorage;
    std::optional<SocialUserCloudStorage> cloudStorage;
};

}
