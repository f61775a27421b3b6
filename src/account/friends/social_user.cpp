/*
 * Merges new profiles and stats into a friend and chooses the picture again after each change. A
 * preset in the stats wins, then a preset in the profile's picture, then the profile's own
 * picture.
 */
#include "account/friends/social_user.h"

namespace Fennowick
{

void SocialUserStats::Update(const SocialUserStats& newer)
{
    // Reads the stored score, not `Score()`, so the 1 that a `LocalSocialUserStats` reports is not
    // copied. The portrait goes through its getter, which turns an empty id into
    // "profile_picture".
    score = newer.score;
    portraitId = newer.PortraitId();
}

void SocialUser::UpdateProfile(SocialProfilePtr profile)
{
    if (profile->Id() != id)
        throw ArgumentError("Unable to merge different users");
    name = profile->Name();
    latestProfile = std::move(profile);
    ChoosePicture();
}

void SocialUser::Update(const IncomingSocialUserStats& incoming)
{
    UpdateProfile(incoming.Profile);
    UpdateStats(incoming.Stats);
}

void SocialUser::UpdateStats(const SocialUserStats& newer)
{
    stats.Update(newer);
    ChoosePicture();
    lastUpdated = DateTime::UtcNow();
}

void SocialUser::ChoosePicture()
{
    const IUserPicture* own = latestProfile ? latestProfile->Picture() : nullptr;
    if (stats.UsingPortraitPreset())
        UpdateUserPicture(stats.PortraitId());
    else if (own && own->IsPreset())
        UpdateUserPicture(own->PresetId());
    else
        UpdateUserPicture(own);
}

void SocialUser::UpdateUserPicture(const std::string& presetId)
{
    if (!picture || picture->PresetId != presetId)
        picture = std::make_shared<SocialUserPicture>(presetId);
}

void SocialUser::UpdateUserPicture(const IUserPicture* source)
{
    if (!picture || !source || picture->CacheKey != source->CacheKey())
        picture = std::make_shared<SocialUserPicture>(source);
}

}
