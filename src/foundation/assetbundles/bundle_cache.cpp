/*
 * Stores downloaded bundles in the data folder, one file per version, named by hash inside a
 * folder named after the last part of the URL. Store leaves only the version it has just written
 * in that folder. Load and Store log exceptions instead of passing them on, so a broken cache does
 * not stop the caller.
 */
#include "foundation/assetbundles/bundle_cache.h"

#include "platform/files.h"
#include "platform/phone/data_folder.h"

namespace Velmora::AssetBundles::BundleCache
{
namespace
{
/// Every character but a letter or a digit is spelled out, so no name can lead out of the cache.
std::filesystem::path PathOf(std::string_view url, const Hash128& hash)
{
    std::string folder;
    // With no slash, npos + 1 is 0 and the whole text is used. An underscore is spelled out too,
    // so "a-b" becomes "a_2db" and "a_b" becomes "a_5fb".
    for (const char c : url.substr(url.rfind('/') + 1))
    {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        folder += plain ? std::string(1, c) : fmt::format("_{:02x}", static_cast<unsigned char>(c));
    }
    return Platform::DataFolder::Path(fmt::format("BundleCache/{}/{}", folder.empty() ? "_" : folder, hash.ToString()));
}
}

bool IsVersionCached(std::string_view url, const Hash128& hash)
{
    try
    {
        return Platform::Files::Exists(PathOf(url, hash));
    }
    catch (const std::invalid_argument&)
    {
        return false;
    }
}

std::shared_ptr<AssetBundle> Load(std::string_view url, const Hash128& hash)
{
    try
    {
        return AssetBundle::FromBytes(Platform::Files::Read(PathOf(url, hash)).value_or(""));
    }
    catch (const std::exception& failure)
    {
        Log::Warning("A cached asset bundle cannot be read: {}", failure.what());
        return nullptr;
    }
}

void Store(std::string_view url, const Hash128& hash, std::string_view bytes)
{
    try
    {
        const std::filesystem::path path = PathOf(url, hash);
        // The new file is written before the others go, so a write that throws leaves the older
        // versions in place.
        Platform::Files::Replace(path, bytes);
        for (const std::string& version : Platform::Files::List(path.parent_path()))
            if (version != path.filename())
                Platform::Files::Remove(path.parent_path() / version);
    }
    catch (const std::exception& failure)
    {
        Log::Warning("An asset bundle cannot be cached: {}", failure.what());
    }
}
}
