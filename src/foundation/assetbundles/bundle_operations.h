#pragma once

#include "foundation/assetbundles/asset_bundle.h"

#include <functional>

namespace Platform
{
class WebRequest;
}

namespace Velmora::AssetBundles
{
/// Any other error code is an HTTP status.
namespace AssetBundleResultCode
{
inline constexpr std::int64_t NetworkError = -2;
inline constexpr std::int64_t Unknown = -1;
inline constexpr std::int64_t Success = 0;
}

struct AssetBundleLoadResult
{
    std::shared_ptr<AssetBundle> Bundle;
    std::int64_t ErrorCode = AssetBundleResultCode::Success;
    std::string Error;

    bool Failed() const { return ErrorCode != AssetBundleResultCode::Success; }
    /// No connection, or one of the two time-out statuses.
    bool CanRetry() const
    {
        return ErrorCode == AssetBundleResultCode::NetworkError || ErrorCode == 408 || ErrorCode == 504;
    }
};

/// One package on its way.
class IAssetBundleLoadOperation
{
public:
    virtual ~IAssetBundleLoadOperation() = default;

    virtual const AssetBundleLoadResult& Result() const = 0;
    virtual bool IsDone() const = 0;
    virtual const std::string& BundleName() const = 0;
    virtual const std::string& BundleUrl() const = 0;
    /// These two include whatever the package waits for.
    virtual std::uint64_t LoadedBytes() const = 0;
    virtual std::uint64_t TotalBytes() const = 0;
};

/// A wait for routines.
Wait WaitFor(std::shared_ptr<IAssetBundleLoadOperation> operation);

/// An operation that the manager moves on, one step a frame.
class AssetBundleOperation : public IAssetBundleLoadOperation
{
public:
    AssetBundleOperation(std::string name, std::string url) : name(std::move(name)), url(std::move(url)) {}

    const AssetBundleLoadResult& Result() const override { return result; }
    bool IsDone() const override { return done; }
    const std::string& BundleName() const override { return name; }
    const std::string& BundleUrl() const override { return url; }
    std::uint64_t LoadedBytes() const override { return 0; }
    std::uint64_t TotalBytes() const override { return 0; }

    virtual void Update() = 0;

protected:
    void Finish(AssetBundleLoadResult outcome);

private:
    std::string name;
    std::string url;
    AssetBundleLoadResult result;
    bool done = false;
};

/// An operation that passes on the result of another.
class IOperationDeferrer
{
public:
    virtual ~IOperationDeferrer() = default;

    virtual std::shared_ptr<AssetBundleOperation> DeferredOperation() const = 0;
};

/// Done from the start.
class AssetBundleFromResultOperation final : public AssetBundleOperation
{
public:
    AssetBundleFromResultOperation(std::string name, AssetBundleLoadResult result);

    void Update() override {}
};

/// One version of one package: from the cache if it is there, else downloaded into it.
class AssetBundleLoadOperation : public AssetBundleOperation
{
public:
    AssetBundleLoadOperation(std::string name, std::string url, const Hash128& hash);
    ~AssetBundleLoadOperation() override;

    std::uint64_t LoadedBytes() const override;
    std::uint64_t TotalBytes() const override;
    void Update() override;

protected:
    void Request(const Hash128& version);
    virtual void WhenLoaded(std::shared_ptr<AssetBundle> bundle, std::string_view downloadedBytes);
    virtual void WhenRequestFailed(AssetBundleLoadResult failure);

private:
    Hash128 hash;
    std::shared_ptr<AssetBundle> cached;
    std::unique_ptr<Platform::WebRequest> request;
};

/// Downloads the manifest afresh. If that fails, it falls back once on the version before, which the cache may hold.
class AssetBundleManifestLoadOperation final : public AssetBundleLoadOperation
{
public:
    AssetBundleManifestLoadOperation(std::string name, std::string url, int version);

    const AssetBundleManifest& Manifest() const { return manifest; }
    int Version() const { return version; }

private:
    void WhenLoaded(std::shared_ptr<AssetBundle> bundle, std::string_view downloadedBytes) override;
    void WhenRequestFailed(AssetBundleLoadResult failure) override;

    AssetBundleManifest manifest;
    int version;
    int retryCount = 0;
};

/// A download that is done only when its dependencies are. A dependency that failed shows in its own operation.
class AssetBundleWaitForDependenciesOperation final : public AssetBundleOperation, public IOperationDeferrer
{
public:
    using Dependencies = std::vector<std::shared_ptr<IAssetBundleLoadOperation>>;

    AssetBundleWaitForDependenciesOperation(std::shared_ptr<AssetBundleOperation> download, Dependencies dependencies);

    std::uint64_t LoadedBytes() const override;
    std::uint64_t TotalBytes() const override;
    void Update() override;
    std::shared_ptr<AssetBundleOperation> DeferredOperation() const override { return download; }

private:
    std::shared_ptr<AssetBundleOperation> download;
    Dependencies dependencies;
};

/// A request that came before the manifest did. The real operation is made once that is there.
class WaitForManifestOperation final : public AssetBundleOperation, public IOperationDeferrer
{
public:
    using Factory = std::function<std::shared_ptr<AssetBundleOperation>()>;

    WaitForManifestOperation(std::string name, std::string url, std::shared_ptr<AssetBundleOperation> manifest,
                             Factory dependencyFactory);

    std::uint64_t LoadedBytes() const override;
    std::uint64_t TotalBytes() const override;
    void Update() override;
    std::shared_ptr<AssetBundleOperation> DeferredOperation() const override { return real; }

private:
    std::shared_ptr<AssetBundleOperation> manifest;
    Factory dependencyFactory;
    std::shared_ptr<AssetBundleOperation> real;
};
} // namespace Velmora::AssetBundles
