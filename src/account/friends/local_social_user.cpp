/*
 * Keeps the player's friends, portrait and uploaded stats in step with two sign-ins, to the social
 * network and to the backend. Connecting to the network stores the account and starts listening to
 * the backend. Once both are connected, the cloud storage is attached, the player updated, the
 * friends fetched and the repeating upload started. When either one ends, the storage is detached
 * and the upload stopped.
 */
#include "account/friends/local_social_user.h"

#include "account/backend/firebase_manager.h"
#include "account/friends/social_user_storage.h"
#include "account/signin/firebase_auth_handler.h"
#include "account/signin/game_lifetimes.h"
#include "account/signin/user_auth_handler.h"
#include "foundation/timers/coroutine_runner.h"

namespace Fennowick
{
namespace
{

constexpr float ShortestUploadPeriod = 60; // seconds

// Each entry points at one friend inside the account's list but shares ownership of the whole
// account, so the account lives as long as any profile taken from it. An account without a friend
// list gives an empty result.
SocialProfiles FriendsOf(const std::shared_ptr<const Facebook::LocalFacebookUser>& account)
{
    if (!account)
        throw InvalidOperationError("The player is not connected to the social network.");
    SocialProfiles profiles;
    if (account->Friends)
    {
        for (const Facebook::FacebookFriend& profile : account->Friends->FriendList)
            profiles.emplace_back(account, &profile);
    }
    return profiles;
}

}

LocalSocialUser::LocalSocialUser(UserAuthHandler& authHandler, FirebaseManager& firebase, IGameLifetimes& lifetimes)
    : authHandler(authHandler), firebase(firebase), lifetimes(lifetimes),
      uploadStatsRoutine(CoroutineRunner::Instance()), socialStorage(MakeOwned<SocialUserStorage>(firebase, lifetimes))
{
}

void LocalSocialUser::WhenDisposed()
{
    // The routine goes first, because each of its turns uses the storage that is released next.
    uploadStatsRoutine.Stop();
    socialStorage.Reset();
}

std::string LocalSocialUser::Id() const
{
    return FacebookAuthHandler::FacebookId();
}

SocialUserPicturePtr LocalSocialUser::Portrait()
{
    if (!stats.UsingPortraitPreset())
        return socialPicture;
    // A preset's picture is made on first request. Without a game session `RefreshPortrait` does
    // nothing, so the result can still be null.
    if (!portrait)
        RefreshPortrait();
    return portrait;
}

void LocalSocialUser::RefreshPortrait()
{
    if (lifetimes.HasGameSession())
        ChangePortrait(stats.PortraitId());
}

void LocalSocialUser::ChangePortrait(const std::string& preset)
{
    stats.ChangeProfilePicture(preset);
    // An empty preset means the network's picture. With "profile_picture", `portrait` is filled as
    // well, yet `Portrait` passes over it and returns `socialPicture`.
    portrait = preset.empty() ? socialPicture : std::make_shared<SocialUserPicture>(preset);
}

void LocalSocialUser::OnConnectToSocial(std::shared_ptr<const Facebook::LocalFacebookUser> profile)
{
    // Read before `localAccount` is replaced, since the answer comes from that pointer. A
    // reconnect keeps the chosen portrait, while a first connect switches to the network's
    // picture.
    const bool reconnects = ConnectedToSocial();
    localAccount = std::move(profile);
    const IUserPicture* picture = localAccount->Picture();
    // A picture with the same cache key is kept, so that the object others may hold stays current.
    if (!socialPicture || !picture || socialPicture->CacheKey != picture->CacheKey())
        socialPicture = std::make_shared<SocialUserPicture>(picture);
    if (reconnects)
        RefreshPortrait();
    else
        ChangePortrait(SocialUserStats::SOCIAL_PICTURE_PORTRAIT_ID);
    name = localAccount->Name();

    FirebaseAuthHandler& backend = *firebase.Auth;
    // Cleared first, so that connecting twice does not leave two listeners. A backend that is
    // already connected is then handled at once, without waiting for a change.
    subscriptions.Clear();
    subscriptions += backend.OnAuthStateChange.Subscribe([this](AuthState state) { OnFirebaseAuthStateChange(state); });
    if (backend.State() == AuthState::Connected)
        OnFirebaseAuthStateChange(AuthState::Connected);
}

void LocalSocialUser::OnDisconnectFromSocial()
{
    localAccount = nullptr;
    name.clear();
    friendList.clear();
    socialPicture = std::make_shared<SocialUserPicture>();
    if (!stats.UsingPortraitPreset())
        ChangePortrait(SocialUserStats::BASIC_PORTRAIT_ID);

    // Nobody is listening for the backend's sign-out any more, so the uploads have to end here.
    subscriptions.Clear();
    OnFirebaseAuthStateChange(AuthState::Disconnected);
    if (!authHandler.FacebookAuth->AutoSignIn())
        socialStorage->WipeLocalCache();
}

void LocalSocialUser::OnFirebaseAuthStateChange(AuthState state)
{
    // Any state but `Connected` counts as signed out here, including those in between.
    if (state != AuthState::Connected)
    {
        socialStorage->DisconnectCloudStorage();
        uploadStatsRoutine.Stop();
        return;
    }
    socialStorage->ConnectCloudStorage(firebase.Auth->FirebaseId(), Id());
    UpdateLocalUser();
    FetchFriends();
    uploadStatsRoutine.Start(UploadStats());
}

Routine LocalSocialUser::UploadStats()
{
    for (;;)
    {
        // Waits first, since the sign-in that starts the routine has just updated the player
        // itself. A cooldown of 300 waits 300 seconds, while one of 20 would wait 60.
        co_yield WaitForSeconds(std::max(SocialUserStorage::UploadCooldown, ShortestUploadPeriod));
        UpdateLocalUser();
    }
}

void LocalSocialUser::UpdateLocalUser()
{
    socialStorage->UpdateLocalUser(*this, socialPicture, /*forceUpload*/ false);
}

void LocalSocialUser::FlushLocalCache()
{
    socialStorage->FlushLocalCache();
}

Task<bool> LocalSocialUser::FetchFriends()
{
    if (fetchingFriends)
    {
        Log::Info("Fetching friends in progress");
        co_return false;
    }
    if (!socialStorage)
    {
        Log::Info("Failed to fetch friends. Reason: Firebase unavailable");
        co_return false;
    }

    fetchingFriends = true;
    bool updated = false;
    try
    {
        updated = co_await RefreshFriendList();
    }
    catch (const std::exception& failure)
    {
        Log::Exception(failure);
    }
    // Reached after a success and a caught failure alike; if the flag stayed set, every later
    // fetch would return false at once.
    fetchingFriends = false;
    co_return updated;
}

Task<bool> LocalSocialUser::RefreshFriendList()
{
    const SocialProfiles profiles = FriendsOf(localAccount);
    friendList = socialStorage->GetCachedLocalUsers(profiles);
    if (!friendList.empty())
        OnFriendListUpdated.Raise();
    // Without the permission the cached friends stay listed, so the result can be false although
    // the event was raised.
    if (!Facebook::LocalFacebookUser::AllowsFriendList())
    {
        Log::Info("Failed to fetch friends. Reason: friends permission not granted");
        co_return false;
    }

    friendList = co_await socialStorage->GetUsers(/*forceDownload*/ true, profiles);
    OnFriendListUpdated.Raise();
    Log::Info("Friendlist updated");
    co_return true;
}

}
