#pragma once

#include "foundation/prelude.h"

#include <optional>
#include <string>
#include <vector>

namespace Velmora
{

class IUserPicture
{
public:
    virtual ~IUserPicture() = default;

    virtual std::string Uri() const = 0;
    /// Changes when the picture does.
    virtual std::string CacheKey() const = 0;
    /// The network's default outline in place of a real picture.
    virtual bool IsSilhouette() const = 0;
    /// One of the game's own portraits in place of a download.
    virtual bool IsPreset() const = 0;
    virtual std::string PresetId() const = 0;
};

/// The player or a friend, as the social network describes them.
class ISocialProfile
{
public:
    virtual ~ISocialProfile() = default;

    virtual std::string Id() const = 0;
    virtual std::string Name() const = 0;
    /// Null when the answer had none.
    virtual const IUserPicture* Picture() const = 0;
};

}

/// The answer to the profile query, as records.
namespace Velmora::Facebook
{

class FacebookPicture final : public IUserPicture
{
public:
    std::string Uri() const override { return data.Url; }
    std::string CacheKey() const override { return data.CacheKey; }
    bool IsSilhouette() const override { return data.IsSilhouette; }
    bool IsPreset() const override { return false; }
    std::string PresetId() const override { return ""; }

    static void Describe(auto& fields, auto& self) { fields("data", self.data); }

private:
    struct FacebookPictureData
    {
        std::string Url;
        bool IsSilhouette = false;
        std::string CacheKey;

        static void Describe(auto& fields, auto& self)
        {
            fields("url", self.Url)("is_silhouette", self.IsSilhouette)("cache_key", self.CacheKey);
        }
    };

    FacebookPictureData data;
};

class FacebookFriend : public ISocialProfile
{
public:
    std::string Id() const override { return id; }
    std::string Name() const override { return firstName; }
    const IUserPicture* Picture() const override { return picture ? &*picture : nullptr; }

    static void Describe(auto& fields, auto& self)
    {
        fields("id", self.id)("first_name", self.firstName)("picture", self.picture);
    }

private:
    std::string id;
    std::string firstName;
    std::optional<FacebookPicture> picture;
};

struct FacebookFriends
{
    std::vector<FacebookFriend> FriendList;

    static void Describe(auto& fields, auto& self) { fields("data", self.FriendList); }
};

/// The signed-in player: what is known of any friend, and their friends.
class LocalFacebookUser final : public FacebookFriend
{
public:
    static constexpr std::string_view FRIENDS_PERMISSION = "user_friends";

    std::optional<FacebookFriends> Friends;

    /// Of the current session; nothing without one.
    static std::optional<std::vector<std::string>> Permissions();
    static bool AllowsFriendList();

    static void Describe(auto& fields, auto& self)
    {
        FacebookFriend::Describe(fields, self);
        fields("friends", self.Friends);
    }
};

}
