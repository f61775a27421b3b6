#pragma once

#include "foundation/assetbundles/bundle_operations.h"

namespace Velmora::AssetBundles
{
struct LoadedAssetBundle
{
    std::shared_ptr<AssetBundleOperation> CompletedOperation;
    /// For callers to keep.
    int ReferenceCount = 0;
};

/// Downloads packages of assets by name, with those they depend on, as a manifest on the same host lists them. Nothing
/// throws: a failure is logged, becomes the operation's result, and is final for the process. Main thread only.
class AssetBundleManager
{
public:
    static constexpr const char* PLATFORM = "android";
    static constexpr const char* MANIFEST_NAME = "android";
    static constexpr const char* MANIFEST_VERSION_KEY = "manifestVersion";
    /// A build that ships packages names its own file store here.
    static constexpr const char* DEFAULT_HOST = "https://content.harbourdale.example";

    /// Logs what is loaded, loading and failed after each change.
    static inline bool CacheLogEnabled = false;

    /// Starts the download of the manifest. A "file://" host names the platform's folder itself.
    static void Initialize(const std::string& customHost = "");

    /// Null before `Initialize`, and for a package that has failed before.
    static std::shared_ptr<IAssetBundleLoadOperation> LoadAssetBundle(const std::string& assetBundleName);
};

/// One package of seasonal content, as a feature uses it.
class AssetBundleContent : public Object
{
public:
    static constexpr const char* SEASON_ROOT = "season/";
    static constexpr const char* ASSET_BUNDLES_ROOT = "assets/assetbundles/season/";

    /// Raised once, and only on success.
    Event<> OnLoadComplete;
    /// What the names of the package's assets begin with.
    const std::string BundleRoot;

    explicit AssetBundleContent(const std::string& name)
        : BundleRoot(ASSET_BUNDLES_ROOT + name), bundleName(SEASON_ROOT + name)
    {
    }

    /// Does nothing once there is an operation.
    void Load();

    const std::shared_ptr<IAssetBundleLoadOperation>& LoadOperation() const { return loadOperation; }
    bool Loaded() const { return loadOperation && loadOperation->IsDone() && !loadOperation->Result().Failed(); }
    /// Null until loaded.
    std::shared_ptr<AssetBundle> Bundle() const { return Loaded() ? loadOperation->Result().Bundle : nullptr; }

private:
    static Routine AwaitLoad(Handle<AssetBundleContent> content, std::shared_ptr<IAssetBundleLoadOperation> operation);

    std::string bundleName;
    std::shared_ptr<IAssetBundleLoadOperation> loadOperation;
};
} // namespace Velmora::AssetBundles
