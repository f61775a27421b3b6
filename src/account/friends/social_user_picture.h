#pragma once

#include "account/signin/facebook_profile.h"

#include <memory>

namespace Engine
{
class Texture;
}

namespace Fennowick
{

/// A player's picture: one of the game's presets, a download that is kept with the friends cache, or a placeholder.
/// Hold it in a `shared_ptr`. Main thread only.
class SocialUserPicture : public std::enable_shared_from_this<SocialUserPicture>
{
public:
    using Image = std::shared_ptr<Texture>;

    std::string Uri;
    std::string CacheKey;
    std::string PresetId;

    /// A placeholder.
    SocialUserPicture() = default;
    /// Throws for an empty id.
    explicit SocialUserPicture(std::string presetId);
    /// Null gives a placeholder.
    explicit SocialUserPicture(const IUserPicture* picture);

    bool DownloadFailed() const { return downloadFailed; }
    bool Placeholder() const { return placeholder || downloadFailed; }
    bool IsPreset() const { return Uri.empty(); }

    /// The game has no preset portraits.
    Image GetPresetSprite() const { return nullptr; }
    /// Null for a placeholder or a preset, and when the download fails.
    Task<Image> GetSprite();

    static void Describe(auto& fields, auto& self)
    {
        fields("uri", self.Uri)("cacheKey", self.CacheKey)("presetId", self.PresetId);
        fields("placeholder", self.placeholder)("cachedPicture", self.cachedPicture);
    }

private:
    Task<Image> Download();

    bool placeholder = true;
    std::string cachedPicture; // the last download, in Base64
    AsyncLock semaphore;
    Image sprite;
    bool downloadFailed = false;
};

using SocialUserPicturePtr = std::shared_ptr<SocialUserPicture>;

}
