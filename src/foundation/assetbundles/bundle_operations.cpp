/*
 * Loads packages through operations that are polled: Update moves each one forward until Finish
 * stores its result and marks it done. A load operation chooses between a cached bundle and a web
 * request, and its Update hands the outcome to WhenLoaded or WhenRequestFailed, which the manifest
 * operation overrides to parse the bundle or try an older version. The two waiting operations wrap
 * others, add up their byte counts and pass on an inner result. They update only the operation
 * they defer to, so the manifest and the dependencies must be driven elsewhere.
 */
#include "foundation/assetbundles/bundle_operations.h"

#include "foundation/assetbundles/bundle_cache.h"
#include "foundation/util/web_request_extensions.h"

#include <algorithm>

namespace Velmora::AssetBundles
{
using Platform::WebRequest;

namespace
{
AssetBundleLoadResult FailureOf(const WebRequest& request)
{
    if (request.GetResult() == WebRequest::Result::ConnectionError)
        return {nullptr, AssetBundleResultCode::NetworkError, request.Error()};
    // Code 0 equals AssetBundleResultCode::Success, so passing it on would make Failed() false for
    // a failed request. Any other status, such as 404, becomes the error code unchanged.
    if (request.ResponseCode() == 0)
        return {nullptr, AssetBundleResultCode::Unknown, "HttpError with response code 0. Error: " + request.Error()};
    return {nullptr, request.ResponseCode(), request.Error()};
}
}

Wait WaitFor(std::shared_ptr<IAssetBundleLoadOperation> operation)
{
    // The predicate shares ownership, so the operation lives as long as the wait. It only looks at
    // IsDone; something else has to call Update.
    return WaitUntil([operation = std::move(operation)] { return operation->IsDone(); });
}

void AssetBundleOperation::Finish(AssetBundleLoadResult outcome)
{
    // Until this runs, Result() is the default, a null bundle with the code Success, so IsDone
    // must be asked first.
    result = std::move(outcome);
    done = true;
}

AssetBundleFromResultOperation::AssetBundleFromResultOperation(std::string name, AssetBundleLoadResult result)
    : AssetBundleOperation(std::move(name), "")
{
    Finish(std::move(result));
}

AssetBundleLoadOperation::AssetBundleLoadOperation(std::string name, std::string url, const Hash128& hash)
    : AssetBundleOperation(std::move(name), std::move(url))
{
    // The strings were moved into the base, hence the accessors. A "True" here can still end in a
    // download, because Load returns null for a damaged copy.
    Log::Info("Loading \"{}\" from cache? {} hash:{}", BundleName(),
              BundleCache::IsVersionCached(BundleUrl(), hash) ? "True" : "False", hash.ToString());
    Request(hash);
}

// Defined here because the header only declares WebRequest, and unique_ptr needs the complete type
// to delete it.
AssetBundleLoadOperation::~AssetBundleLoadOperation() = default;

void AssetBundleLoadOperation::Request(const Hash128& version)
{
    // Leaves exactly one of `cached` and `request` set, which Update relies on. The hash is kept
    // because a finished download is stored under it.
    hash = version;
    cached = BundleCache::Load(BundleUrl(), hash);
    request = cached ? nullptr : std::make_unique<WebRequest>(BundleUrl());
}

std::uint64_t AssetBundleLoadOperation::LoadedBytes() const
{
    return request ? request->Body().size() : 0;
}

std::uint64_t AssetBundleLoadOperation::TotalBytes() const
{
    // Keeps the total from falling below what has arrived: 500 bytes received against a reported
    // length of 0 give 500. A cached package counts as 0 of 0.
    return request ? std::max(LoadedBytes(), WebRequestExtensions::GetIncomingBytesLength(request.get())) : 0;
}

void AssetBundleLoadOperation::Update()
{
    if (IsDone() || (request && !request->IsDone()))
        return;
    // Must come first, since `request` is null for a cached bundle and the other branches
    // dereference it. The empty bytes tell WhenLoaded that there is nothing to store.
    if (cached)
        WhenLoaded(cached, {});
    else if (request->GetResult() != WebRequest::Result::Success)
        WhenRequestFailed(FailureOf(*request));
    else if (auto bundle = AssetBundle::FromBytes(request->Body()))
        WhenLoaded(std::move(bundle), request->Body());
    else
        Finish({nullptr, AssetBundleResultCode::Unknown, "Null asset bundle"});
}

void AssetBundleLoadOperation::WhenLoaded(std::shared_ptr<AssetBundle> bundle, std::string_view downloadedBytes)
{
    if (!downloadedBytes.empty())
        BundleCache::Store(BundleUrl(), hash, downloadedBytes);
    Finish({std::move(bundle), AssetBundleResultCode::Success, ""});
}

void AssetBundleLoadOperation::WhenRequestFailed(AssetBundleLoadResult failure)
{
    Log::Info(request->Error());
    Finish(std::move(failure));
}

// The hash is made from the parameter; the member `version` is not set until the base constructor
// has already made its request.
AssetBundleManifestLoadOperation::AssetBundleManifestLoadOperation(std::string name, std::string url, int version)
    : AssetBundleLoadOperation(std::move(name), std::move(url), Hash128::FromVersion(version)), version(version)
{
}

void AssetBundleManifestLoadOperation::WhenLoaded(std::shared_ptr<AssetBundle> bundle, std::string_view downloadedBytes)
{
    // Read before it is cached, so that a faulty manifest does not push out the last good one.
    try
    {
        const std::string* text = bundle->LoadAsset("assetbundlemanifest");
        manifest = AssetBundleManifest::Parse(text ? *text : "");
    }
    catch (const Error& failure)
    {
        // Ends without a retry: only a failed request falls back on an earlier version.
        Finish({nullptr, AssetBundleResultCode::Unknown, failure.what()});
        return;
    }
    AssetBundleLoadOperation::WhenLoaded(std::move(bundle), downloadedBytes);
}

void AssetBundleManifestLoadOperation::WhenRequestFailed(AssetBundleLoadResult failure)
{
    // If version 7 fails, `version` becomes 6 and the operation stays unfinished, so the next
    // Update handles the new request or cached bundle. A second failure is final, as is a first
    // one at version 0.
    if (retryCount == 0 && version > 0)
    {
        ++retryCount;
        Request(Hash128::FromVersion(--version));
    }
    else
        Finish(std::move(failure));
}

AssetBundleWaitForDependenciesOperation::AssetBundleWaitForDependenciesOperation(
    std::shared_ptr<AssetBundleOperation> download, Dependencies dependencies)
    : AssetBundleOperation(download->BundleName(), download->BundleUrl()), download(download),
      dependencies(std::move(dependencies))
{
}

std::uint64_t AssetBundleWaitForDependenciesOperation::LoadedBytes() const
{
    std::uint64_t bytes = download->LoadedBytes();
    for (const auto& dependency : dependencies)
        bytes += dependency->LoadedBytes();
    return bytes;
}

std::uint64_t AssetBundleWaitForDependenciesOperation::TotalBytes() const
{
    std::uint64_t bytes = download->TotalBytes();
    for (const auto& dependency : dependencies)
        bytes += dependency->TotalBytes();
    return bytes;
}

void AssetBundleWaitForDependenciesOperation::Update()
{
    // Runs again on each step while dependencies are pending, even once the download is done, so
    // its Update must tolerate that.
    download->Update();
    if (download->IsDone() && std::ranges::all_of(dependencies, &IAssetBundleLoadOperation::IsDone))
        Finish(download->Result());
}

WaitForManifestOperation::WaitForManifestOperation(std::string name, std::string url,
                                                   std::shared_ptr<AssetBundleOperation> manifest,
                                                   Factory dependencyFactory)
    : AssetBundleOperation(std::move(name), std::move(url)), manifest(std::move(manifest)),
      dependencyFactory(std::move(dependencyFactory))
{
}

std::uint64_t WaitForManifestOperation::LoadedBytes() const
{
    return manifest->LoadedBytes() + (real ? real->LoadedBytes() : 0);
}

std::uint64_t WaitForManifestOperation::TotalBytes() const
{
    // The total grows when the real operation appears: a manifest of 50 bytes and a package of 950
    // go from 50 of 50 to 50 of 1000.
    return manifest->TotalBytes() + (real ? real->TotalBytes() : 0);
}

void WaitForManifestOperation::Update()
{
    if (!manifest->IsDone())
        return;
    if (manifest->Result().Failed())
    {
        Finish(manifest->Result());
        return;
    }
    // Called at most once, and only after the manifest has succeeded. The factory must not return
    // null, as the result is used at once; an operation that is already done finishes this one in
    // the same step.
    if (!real)
        real = dependencyFactory();
    real->Update();
    if (real->IsDone())
        Finish(real->Result());
}
} // namespace Velmora::AssetBundles
