#pragma once

#include "account/friends/social_user.h"
#include "foundation/localization/localized_text.h"
#include "foundation/timers/unique_coroutine.h"
#include "ui/settings/auth_state.h"

namespace Fennowick
{

class FirebaseManager;
class IGameLifetimes;
class SocialUserStorage;
class UserAuthHandler;

/// The player among their friends on the social network, and the entry to the friends cache. While signed in to the
/// backend it uploads the player's stats every five minutes. No screen uses it yet. Main thread only.
class LocalSocialUser final : public Disposable, public ISocialUser
{
public:
    Event<> OnFriendListUpdated;

    /// The portrait waits for a game session, and the uploads for an open city, which `lifetimes` tells of.
    LocalSocialUser(UserAuthHandler& authHandler, FirebaseManager& firebase, IGameLifetimes& lifetimes);

    std::string Name() const override { return name.empty() ? genericMeString.Value() : name; }
    /// Empty without a session with the social network.
    std::string Id() const override;
    SocialUserPicturePtr Portrait() override;
    const SocialUserStats& Stats() const override { return stats; }
    bool IsLocal() const override { return true; }

    bool ConnectedToSocial() const { return localAccount != nullptr; }
    const SocialUserPicturePtr& SocialPicture() const { return socialPicture; }
    const SocialUsers& FriendList() const { return friendList; }

    void OnConnectToSocial(std::shared_ptr<const Facebook::LocalFacebookUser> profile);
    void OnDisconnectFromSocial();
    /// Lists the cached friends at once, and the downloaded ones when they are in. False after any failure, and at once
    /// while another fetch runs.
    Task<bool> FetchFriends();
    void FlushLocalCache();
    void UpdateLocalUser();

private:
    void WhenDisposed() override;

    void OnFirebaseAuthStateChange(AuthState state);
    Task<bool> RefreshFriendList();
    Routine UploadStats();
    void RefreshPortrait();
    void ChangePortrait(const std::string& preset);

    UserAuthHandler& authHandler;
    FirebaseManager& firebase;
    IGameLifetimes& lifetimes;
    const StaticLocalizedText genericMeString{""};
    UniqueCoroutine uploadStatsRoutine;
    LocalSocialUserStats stats;
    std::shared_ptr<const Facebook::LocalFacebookUser> localAccount;
    Owned<SocialUserStorage> socialStorage;
    bool fetchingFriends = false;
    std::string name;
    SocialUserPicturePtr portrait;
    SocialUserPicturePtr socialPicture;
    SocialUsers friendList;
};

}
