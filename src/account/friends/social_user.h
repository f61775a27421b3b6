#pragma once

#include "account/friends/social_user_picture.h"
#include "foundation/time/date_time.h"

namespace Fennowick
{

using SocialProfilePtr = std::shared_ptr<const ISocialProfile>;
using SocialProfiles = std::vector<SocialProfilePtr>;

/// The little that a player makes public to their friends.
class SocialUserStats
{
public:
    static constexpr const char* SOCIAL_PICTURE_PORTRAIT_ID = "profile_picture";
    static constexpr const char* BASIC_PORTRAIT_ID = "portrait";

    SocialUserStats() = default;
    SocialUserStats(const SocialUserStats& other) { Update(other); }
    SocialUserStats& operator=(const SocialUserStats&) = default;
    virtual ~SocialUserStats() = default;

    virtual int Score() const { return score; }
    virtual std::string PortraitId() const { return portraitId.empty() ? SOCIAL_PICTURE_PORTRAIT_ID : portraitId; }
    /// The player chose one of the game's portraits over their own picture.
    bool UsingPortraitPreset() const { return PortraitId() != SOCIAL_PICTURE_PORTRAIT_ID; }

    void Update(const SocialUserStats& newer);

    static void Describe(auto& fields, auto& self) { fields("score", self.score)("portraitId", self.portraitId); }

protected:
    int score = 0;
    std::string portraitId;
};

/// The player's own stats. The game keeps no score yet, so it reads as 1 and none is uploaded.
class LocalSocialUserStats final : public SocialUserStats
{
public:
    int Score() const override { return 1; }
    void ChangeProfilePicture(std::string presetId) { portraitId = std::move(presetId); }
};

struct IncomingSocialUserStats
{
    SocialProfilePtr Profile;
    SocialUserStats Stats;
};

/// The player or a friend, as a list of friends shows them.
class ISocialUser
{
public:
    virtual ~ISocialUser() = default;

    virtual std::string Name() const = 0;
    virtual std::string Id() const = 0;
    virtual SocialUserPicturePtr Portrait() = 0;
    virtual const SocialUserStats& Stats() const = 0;
    virtual bool IsLocal() const = 0;
};

/// A friend who plays too. Updating one from somebody else's profile throws.
class SocialUser final : public ISocialUser
{
public:
    SocialUser() = default;
    /// The name and the picture come with the first `UpdateProfile`.
    explicit SocialUser(const IncomingSocialUserStats& incoming) : id(incoming.Profile->Id()), stats(incoming.Stats) {}

    std::string Name() const override { return name; }
    std::string Id() const override { return id; }
    SocialUserPicturePtr Portrait() override { return picture; }
    const SocialUserStats& Stats() const override { return stats; }
    bool IsLocal() const override { return false; }
    DateTime LastUpdated() const { return lastUpdated; }
    std::string ToString() const { return "[SocialUser] " + name; }

    void UpdateProfile(SocialProfilePtr profile);
    void Update(const IncomingSocialUserStats& incoming);
    void UpdateStats(const SocialUserStats& newer);
    /// Both keep the picture, and so its download, if it is the same one.
    void UpdateUserPicture(const std::string& presetId);
    void UpdateUserPicture(const IUserPicture* source);

    static void Describe(auto& fields, auto& self)
    {
        fields("lastUpdated", self.lastUpdated)("id", self.id)("name", self.name)("picture", self.picture)("stats",
                                                                                                           self.stats);
    }

private:
    void ChoosePicture();

    DateTime lastUpdated = DateTime::UtcNow();
    std::string id;
    std::string name;
    SocialUserPicturePtr picture = std::make_shared<SocialUserPicture>();
    SocialUserStats stats;
    SocialProfilePtr latestProfile;
};

using SocialUsers = std::vector<std::shared_ptr<SocialUser>>;

}
