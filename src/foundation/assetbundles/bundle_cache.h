#pragma once

#include "foundation/assetbundles/asset_bundle.h"

/// Downloaded packages, kept in the data folder as "BundleCache/<file name of the address>/<hash>". The cache only
/// saves a download, so its failures are warnings.
namespace Velmora::AssetBundles::BundleCache
{
bool IsVersionCached(std::string_view url, const Hash128& hash);
/// Null if that version is not there, or is damaged.
std::shared_ptr<AssetBundle> Load(std::string_view url, const Hash128& hash);
/// Keeps this version and removes all others of the same file.
void Store(std::string_view url, const Hash128& hash, std::string_view bytes);
}
