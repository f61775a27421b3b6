/*
 * Gives a picture's image from memory, from the Base64 copy kept with it or from the network,
 * tried in that order. GetSprite holds the lock and the object itself for the whole of the work,
 * and Download relies on both. Download alone fills the sprite and the kept copy.
 */
#include "account/friends/social_user_picture.h"

#include "engine/render/texture.h"
#include "foundation/cryptography/base64.h"
#include "platform/web/web_request.h"

namespace Fennowick
{

SocialUserPicture::SocialUserPicture(std::string presetId) : PresetId(std::move(presetId)), placeholder(false)
{
    // The member is tested because the argument has already been moved from.
    if (PresetId.empty())
        throw ArgumentError("presetId");
}

SocialUserPicture::SocialUserPicture(const IUserPicture* picture)
{
    if (!picture)
        return;
    Uri = picture->Uri();
    CacheKey = picture->CacheKey();
    placeholder = picture->IsSilhouette();
}

Task<SocialUserPicture::Image> SocialUserPicture::GetSprite()
{
    // Keeps the picture alive across the waits. It throws unless a shared_ptr already owns the
    // picture.
    const auto self = shared_from_this();
    const auto turn = co_await semaphore.Acquire();
    if (sprite || placeholder || Uri.empty())
        co_return sprite;

    if (!cachedPicture.empty())
    {
        try
        {
            co_return std::make_shared<Texture>(Bitmap::Decode(Cryptography::FromBase64(cachedPicture)));
        }
        catch (const std::exception& failure)
        {
            Log::Error("Failed to read cached social picture. Downloading a new one");
            Log::Exception(failure);
        }
    }
    co_return co_await Download();
}

Task<SocialUserPicture::Image> SocialUserPicture::Download()
{
    // The address comes from outside, and must not make the game read the phone's own files.
    if (Uri.starts_with("https://") || Uri.starts_with("http://"))
    {
        Platform::WebRequest request(Uri);
        while (!request.IsDone())
            co_await Delay(0);
        const auto decode = [&] { sprite = std::make_shared<Texture>(Bitmap::Decode(request.Body())); };
        // The bytes are kept only once they have decoded, so a broken body does not replace the
        // earlier copy.
        if (request.GetResult() == Platform::WebRequest::Result::Success && Log::Guard(decode))
            cachedPicture = Cryptography::ToBase64(request.Body());
    }

    // Placeholder() follows this flag, but GetSprite does not test it, so a later call tries again
    // and a success clears it.
    downloadFailed = !sprite;
    if (downloadFailed)
        Log::Error("Failed to download user texture. Uri: {}", Uri);
    co_return sprite;
}

}
