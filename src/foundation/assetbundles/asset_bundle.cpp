/*
 * Packs and unpacks asset bundles, and reads the manifest that lists bundles with a hash and
 * dependencies for each. Pack and FromBytes mirror each other: a signature, a line of JSON as
 * index, then the contents, cut up by the sizes in the index. A damaged bundle gives null, while a
 * bad manifest or hash throws, so callers must handle the two differently. Parse checks names and
 * hashes before it returns a manifest, and the lookups then answer for unlisted names too.
 */
#include "foundation/assetbundles/asset_bundle.h"

#include "foundation/text/string_extensions.h"

#include <algorithm>

namespace Velmora::AssetBundles
{
namespace
{
constexpr std::string_view Signature = "HARBOURDALE BUNDLE 1\n";
/// Dependencies are requested recursively, so a manifest from the network must not make their chain endless.
constexpr std::size_t MaxPackages = 500;

struct IndexEntry
{
    std::string Name;
    std::uint64_t Size = 0;

    static void Describe(auto& fields, auto& self) { fields("name", self.Name)("size", self.Size); }
};

struct ManifestEntry
{
    std::string Hash;
    std::vector<std::string> Dependencies;

    static void Describe(auto& fields, auto& self) { fields("hash", self.Hash)("dependencies", self.Dependencies); }
};

void RequirePlainName(const std::string& name)
{
    // Rejecting a leading dot rules out "..", so "season/winter" passes and "season/../x" does
    // not. The empty test comes first because front() needs a character.
    constexpr std::string_view Allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.";
    for (const std::string& segment : StringExtensions::Split(name, '/'))
        if (segment.empty() || segment.front() == '.' || segment.find_first_not_of(Allowed) != std::string::npos)
            throw FormatError("\"" + name + "\" is not a valid name for an asset bundle.");
}
} // namespace

std::string AssetBundle::Pack(const Assets& assets)
{
    std::vector<IndexEntry> index;
    std::string contents;
    for (const auto& [name, bytes] : assets)
    {
        index.push_back({name, bytes.size()});
        contents += bytes;
    }
    return std::string(Signature) + ToJson(index) + "\n" + contents;
}

std::shared_ptr<AssetBundle> AssetBundle::FromBytes(std::string_view bytes)
{
    // The signature ends in a line break itself, so the search for the index's end starts after
    // it.
    const std::size_t indexEnd = bytes.find('\n', Signature.size());
    if (!bytes.starts_with(Signature) || indexEnd == std::string_view::npos)
        return nullptr;
    std::vector<IndexEntry> index;
    try
    {
        index = FromJson<std::vector<IndexEntry>>(bytes.substr(Signature.size(), indexEnd - Signature.size()));
    }
    catch (const Error&)
    {
        return nullptr;
    }

    bytes.remove_prefix(indexEnd + 1);
    auto bundle = std::make_shared<AssetBundle>();
    for (const IndexEntry& entry : index)
    {
        // Without this, substr would quietly shorten an asset that runs past the end. With sizes 3
        // and 5, 7 bytes of contents fail here and 9 fail at the final empty check.
        if (entry.Size > bytes.size())
            return nullptr;
        bundle->assets[entry.Name] = bytes.substr(0, entry.Size);
        bytes.remove_prefix(entry.Size);
    }
    return bytes.empty() ? bundle : nullptr;
}

void AssetBundle::Unload()
{
    assets.clear();
    loaded = false;
}

Hash128::Hash128(std::string hexadecimal)
{
    if (hexadecimal.size() != digits.size() || hexadecimal.find_first_not_of("0123456789abcdef") != std::string::npos)
        throw FormatError("\"" + hexadecimal + "\" is not a hash of 128 bits.");
    digits = std::move(hexadecimal);
}

Hash128 Hash128::FromVersion(int version)
{
    // The cast keeps a minus sign out of the digits: 26 becomes thirty zeros and "1a", and -1
    // becomes 24 zeros and "ffffffff".
    return Hash128(fmt::format("{:032x}", static_cast<std::uint32_t>(version)));
}

AssetBundleManifest AssetBundleManifest::Parse(std::string_view json)
{
    const Value packages = Value::ParseJson(json);
    if (packages.Members().size() > MaxPackages)
        throw FormatError("The manifest lists too many asset bundles.");
    AssetBundleManifest manifest;
    for (const auto& [name, value] : packages.Members())
    {
        auto entry = ReadValue<ManifestEntry>(value);
        RequirePlainName(name);
        std::ranges::for_each(entry.Dependencies, RequirePlainName);
        manifest.entries[name] = {Hash128(entry.Hash), std::move(entry.Dependencies)};
    }
    return manifest;
}

Hash128 AssetBundleManifest::GetAssetBundleHash(const std::string& name) const
{
    const Entry* entry = entries.Find(name);
    return entry ? entry->Hash : Hash128();
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(const std::string& name) const
{
    const Entry* entry = entries.Find(name);
    return entry ? entry->Dependencies : std::vector<std::string>();
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& name) const
{
    // The package itself is put in first, so a cycle cannot add it again, and is erased at the
    // end. Indexing stays valid while the list grows. If a needs b and c, and b needs c and a, the
    // result is b, c.
    std::vector<std::string> reached = {name};
    for (std::size_t i = 0; i < reached.size(); ++i)
        for (const std::string& dependency : GetDirectDependencies(reached[i]))
            if (std::ranges::find(reached, dependency) == reached.end())
                reached.push_back(dependency);
    reached.erase(reached.begin());
    return reached;
}
} // namespace Velmora::AssetBundles
