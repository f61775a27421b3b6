/*
 * Joins the friends cache with the players' files in the cloud. Both directions ask
 * ShouldDoCloudOperation before a transfer; when it refuses, GetUsers still answers from the
 * cache, and UpdateLocalUser has already stored the name and picture there. The cloud side exists
 * only between ConnectCloudStorage and DisconnectCloudStorage, and the latter may come while a
 * task waits.
 */
#include "account/friends/social_user_storage.h"

#include "account/backend/firebase_cloud_storage.h"
#include "account/backend/firebase_manager.h"
#include "account/cloudsave/cloud_storage_handler.h"
#include "account/signin/game_lifetimes.h"
#include "foundation/notifiers/connection_verifier.h"

namespace Fennowick
{

SocialUserCloudStorage::SocialUserCloudStorage(Handle<FirebaseManager> firebase, const std::string& firebaseId,
                                               const std::string& socialId)
    : firebase(std::move(firebase)), customMetadata{{"uid", firebaseId}, {"socialId", socialId}},
      path(GetUserCloudPath(socialId))
{
    if (firebaseId.empty())
        throw ArgumentError("Argument\u00a0is null or empty: firebaseId");
    if (socialId.empty())
        throw ArgumentError("Argument is null or empty: socialId");
}

Task<> SocialUserCloudStorage::UpdateLocalUser(const ISocialUser& user) const
{
    if (!firebase->Available())
        co_return;
    // No member is used after the wait, as the storage may be gone by then.
    const auto upload = CloudStorageHandler::UploadJson(firebase->Storage.Get(), path, user.Stats(), customMetadata);
    co_await upload;
    Log::Info("local user stats uploaded");
}

Task<std::vector<IncomingSocialUserStats>> SocialUserCloudStorage::DownloadSocialUsersStats(
    Handle<FirebaseManager> firebase, SocialProfiles profiles)
{
    std::vector<IncomingSocialUserStats> result;
    if (!firebase->Available())
        co_return result;

    std::vector<Task<SocialUserStats>> downloads;
    // The downloads are all started before the first is awaited, so they overlap. downloads[i]
    // belongs to profiles[i].
    for (const SocialProfilePtr& profile : profiles)
        downloads.push_back(CloudStorageHandler::DownloadJson<SocialUserStats>(firebase->Storage.Get(),
                                                                               GetUserCloudPath(profile->Id())));

    for (size_t i = 0; i < profiles.size(); ++i)
    {
        // Each friend has a try of its own, so a failure costs only that record: of three profiles
        // with a 404 for the second, the result holds the first and the third.
        try
        {
            const SocialUserStats stats = co_await downloads[i];
            result.push_back({profiles[i], stats});
        }
        catch (const std::exception& failure)
        {
            const auto* refusal = dynamic_cast<const Platform::StorageError*>(&failure);
            if (refusal && IsIgnoredEx(*refusal))
                continue;
            Log::Error("Failed to fetch user: {}. Reason: {}", profiles[i]->Id(), failure.what());
            Log::Exception(failure);
        }
    }
    if (result.size() < profiles.size())
        Log::Info("Download social friend stats task failed.");
    Log::Info("{} friends stats downloaded", result.size());
    co_return result;
}

bool SocialUserStorage::ShouldDoCloudOperation(bool force, DateTime lastOperation, float cooldown) const
{
    if (!cloudStorage)
        return false;
    if (!Facebook::LocalFacebookUser::AllowsFriendList())
    {
        Log::Error("Unable to do friends operation. Reason: friends permission not granted.");
        return false;
    }
    // Force skips the cooldown and nothing else. With a cooldown of 300, an operation 299 seconds
    // ago refuses and one 300 seconds ago passes. The connection is asked about last, only when a
    // transfer is due.
    return firebase->Available() && (force || (DateTime::UtcNow() - lastOperation).TotalSeconds() >= cooldown) &&
           firebase->HasConnection();
}

Task<SocialUsers> SocialUserStorage::GetUsers(bool forceDownload, SocialProfiles profiles)
{
    if (ShouldDoCloudOperation(forceDownload, localStorage.LastDownloaded(), DownloadCooldown))
    {
        const std::vector<IncomingSocialUserStats> incoming =
            co_await SocialUserCloudStorage::DownloadSocialUsersStats(firebase, profiles);
        if (!cloudStorage)
            co_return SocialUsers(); // signed out meanwhile, and the cache has been wiped
        // Expired entries go after the update, and the flush comes last so that it saves the
        // result of both.
        localStorage.AddOrUpdate(incoming);
        localStorage.PruneExpiredEntries();
        localStorage.Flush();
    }
    co_return localStorage.GetUsers(profiles);
}

Task<> SocialUserStorage::UpdateLocalUser(const ISocialUser& user, SocialUserPicturePtr picture, bool forceUpload)
{
    localStorage.UpdateLocalUser(user.Name(), picture);
    // The city is tested first, so that without one the missing friends permission is not logged
    // as an error.
    if (!lifetimes.HasCity() || !ShouldDoCloudOperation(forceUpload, localStorage.LastUploaded(), UploadCooldown))
        co_return;

    // Taken before the wait, since the user is held only by reference and may be gone when a
    // failure is logged.
    const std::string socialId = user.Id();
    try
    {
        co_await cloudStorage->UpdateLocalUser(user);
    }
    catch (const Platform::StorageError& failure)
    {
        Log::Error("Failed to update local user. {} UserId: {}", failure.what(), socialId);
        Log::Exception(failure);
    }
}

}
