#pragma once

#include "foundation/prelude.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::AssetBundles
{
/// A package of named assets. As a file it is the line "HARBOURDALE BUNDLE 1", one line of JSON that lists each asset's
/// "name" and "size", and then the assets' bytes in that order.
class AssetBundle
{
public:
    using Assets = OrderedMap<std::string, std::string>;

    static std::string Pack(const Assets& assets);
    /// Null if the bytes are not a whole package.
    static std::shared_ptr<AssetBundle> FromBytes(std::string_view bytes);

    /// Null if there is no such asset.
    const std::string* LoadAsset(const std::string& name) const { return assets.Find(name); }

    /// Frees the assets. The next request for this package loads it again.
    void Unload();
    bool IsLoaded() const { return loaded; }

private:
    Assets assets;
    bool loaded = true;
};

/// Names one version of a package in the cache.
class Hash128
{
public:
    Hash128() = default;
    /// Throws FormatError for anything but 32 lower-case hexadecimal digits.
    explicit Hash128(std::string hexadecimal);

    /// Zero but for its last 32 bits.
    static Hash128 FromVersion(int version);

    const std::string& ToString() const { return digits; }

private:
    std::string digits = std::string(32, '0');
};

/// The list of all packages: `{"season/winter": {"hash": "...", "dependencies": ["shared"]}}`.
class AssetBundleManifest
{
public:
    /// Throws FormatError, also for a name that is not a plain relative path.
    static AssetBundleManifest Parse(std::string_view json);

    /// A package that is not listed has the zero hash and depends on nothing.
    Hash128 GetAssetBundleHash(const std::string& name) const;
    std::vector<std::string> GetDirectDependencies(const std::string& name) const;
    /// Each once, and never the package itself.
    std::vector<std::string> GetAllDependencies(const std::string& name) const;

private:
    struct Entry
    {
        Hash128 Hash;
        std::vector<std::string> Dependencies;
    };

    OrderedMap<std::string, Entry> entries;
};
} // namespace Velmora::AssetBundles
