/*
 * Keeps one set of downloads for the process and gives callers an operation to wait on for a named
 * bundle. Initialize creates the state and starts the manifest. Load then answers from the failed,
 * loaded or running operations, or makes a new one, which waits for the manifest if that is not
 * there yet. One coroutine updates the running operations frame by frame and moves each finished
 * one to the loaded or failed map. AssetBundleContent sits on top and turns a successful operation
 * into its OnLoadComplete event.
 */
#include "foundation/assetbundles/asset_bundle_manager.h"

#include "engine/core/frame.h"
#include "foundation/text/string_extensions.h"
#include "foundation/timers/coroutine_runner.h"
#include "foundation/timers/unique_coroutine.h"
#include "foundation/util/saturate.h"
#include "platform/phone/preferences.h"

#include <set>

namespace Velmora::AssetBundles
{
namespace
{
using Operation = std::shared_ptr<AssetBundleOperation>;
using Names = std::vector<std::string>;
constexpr const char* ManifestName = AssetBundleManager::MANIFEST_NAME;

std::string Combine(const std::string& folder, const std::string& name)
{
    return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

void LogNames(std::string_view label, const auto& map)
{
    Names names;
    for (const auto& entry : map)
        names.push_back(entry.first);
    Log::Info(">{}: {}", label, StringExtensions::Join(", ", names));
}

/// The manager's state, from `Initialize` until the engine shuts down.
class Downloads
{
public:
    explicit Downloads(std::string hostDirectory) : hostDirectory(std::move(hostDirectory))
    {
        // Each process asks for one version above the last that succeeded, and Conclude stores the
        // number only on success. With 4 stored, 5 is requested, and requested again next time if
        // it fails. At the top of the int range the number stays put.
        const int version = SaturatingAdd(Platform::Preferences::GetInt(AssetBundleManager::MANIFEST_VERSION_KEY), 1);
        manifest = std::make_shared<AssetBundleManifestLoadOperation>(ManifestName, UrlOf(ManifestName), version);
        Register(manifest);
    }

    const AssetBundleLoadResult& ManifestResult() const { return manifest->Result(); }

    Operation Load(const std::string& name)
    {
        if (const Operation* failed = failedOperations.Find(name))
        {
            Log::Error("Failed to GetLoadedAssetBundle. Reason: {}", (*failed)->Result().Error);
            return nullptr;
        }
        if (const LoadedAssetBundle* loaded = loadedAssetBundles.Find(name))
        {
            if (loaded->CompletedOperation->Result().Bundle->IsLoaded())
                return loaded->CompletedOperation;
            // An unloaded bundle has no assets left, so its entry is dropped and the load goes on
            // as if new.
            loadedAssetBundles.erase(name);
        }
        // Callers asking for a bundle that is on its way share its operation instead of starting a
        // second download.
        if (const Operation* running = inProgressOperations.Find(name))
            return Register(*running);
        if (!manifest->IsDone())
            return Register(std::make_shared<WaitForManifestOperation>(name, UrlOf(name), manifest,
                                                                       [this, name] { return CreateBundle(name); }));
        // This operation is not registered, so the updater never sees it; the caller gets the
        // manifest's failure as this bundle's result.
        if (ManifestResult().Failed())
            return std::make_shared<AssetBundleFromResultOperation>(name, ManifestResult());
        return Register(CreateBundle(name));
    }

private:
    std::string UrlOf(const std::string& name) const { return Combine(hostDirectory, name); }

    Operation CreateBundle(const std::string& name)
    {
        const AssetBundleManifest& listing = manifest->Manifest();
        if (!dependenciesMap.contains(name))
            dependenciesMap[name] = listing.GetAllDependencies(name);
        auto download = std::make_shared<AssetBundleLoadOperation>(name, UrlOf(name), listing.GetAssetBundleHash(name));

        AssetBundleWaitForDependenciesOperation::Dependencies dependencies;
        waitsFor[name].clear();
        for (const std::string& dependency : listing.GetDirectDependencies(name))
        {
            if (std::set<std::string> seen; LeadsTo(dependency, name, seen))
                continue;
            // Recorded before Load, which may come back into CreateBundle for the dependency. If a
            // and b need each other, creating a notes that a waits for b, so b, created inside,
            // finds that a leads to it and does not wait for a.
            waitsFor[name].push_back(dependency);
            // Null means the dependency failed earlier; the bundle then goes ahead without waiting
            // for it.
            if (Operation operation = Load(dependency))
                dependencies.push_back(std::move(operation));
        }
        if (dependencies.empty())
            return download;
        return std::make_shared<AssetBundleWaitForDependenciesOperation>(download, std::move(dependencies));
    }

    /// Whether `from` is `to` or waits for it. A manifest may hold a cycle, and the wait that would close it is left
    /// out.
    bool LeadsTo(const std::string& from, const std::string& to, std::set<std::string>& seen) const
    {
        const Names* awaited = waitsFor.Find(from);
        // A name already in `seen` is not followed again, which keeps the search finite and saves
        // repeated work.
        return from == to ||
               (awaited && seen.insert(from).second &&
                std::ranges::any_of(*awaited, [&](const std::string& next) { return LeadsTo(next, to, seen); }));
    }

    Operation Register(Operation operation)
    {
        // Stored before the updater starts, because its routine ends as soon as this map is empty.
        inProgressOperations[operation->BundleName()] = operation;
        if (!updater.CoroutineInstance().IsRunning())
        {
            updater.Setup(CoroutineRunner::Instance());
            updater.Start(UpdateOperations());
        }
        LogState();
        return operation;
    }

    Routine UpdateOperations()
    {
        while (!inProgressOperations.empty())
        {
            co_yield NextFrame();
            // An update may lead to CreateBundle and so register more operations, and Conclude
            // erases, so the loop walks a copy. Operations added meanwhile get their first update
            // on the next frame.
            const auto snapshot = inProgressOperations;
            for (const auto& [name, operation] : snapshot)
            {
                operation->Update();
                if (operation->IsDone())
                    Conclude(name, operation);
            }
        }
    }

    void Conclude(const std::string& name, const Operation& operation)
    {
        inProgressOperations.erase(name);
        if (operation->Result().Failed())
        {
            Log::Error("Failed downloading bundle {} from {}: {}", name, operation->BundleUrl(),
                       operation->Result().Error);
            Log::Info(name);
            failedOperations[name] = operation;
        }
        else
        {
            if (operation == manifest)
                Platform::Preferences::SetInt(AssetBundleManager::MANIFEST_VERSION_KEY, manifest->Version());
            // A wrapper is swapped for the operation it defers to, so later calls get that one
            // directly.
            const auto* deferrer = dynamic_cast<IOperationDeferrer*>(operation.get());
            loadedAssetBundles[name].CompletedOperation = deferrer ? deferrer->DeferredOperation() : operation;
        }
        LogState();
    }

    void LogState() const
    {
        if (!AssetBundleManager::CacheLogEnabled)
            return;
        LogNames("loaded", loadedAssetBundles);
        LogNames("progress", inProgressOperations);
        LogNames("error", failedOperations);
        LogNames("dependencies", dependenciesMap);
        Log::Info(">----------------------------------");
    }

    std::string hostDirectory;
    std::shared_ptr<AssetBundleManifestLoadOperation> manifest;
    OrderedMap<std::string, LoadedAssetBundle> loadedAssetBundles;
    OrderedMap<std::string, Operation> inProgressOperations;
    OrderedMap<std::string, Operation> failedOperations;
    OrderedMap<std::string, Names> dependenciesMap;
    OrderedMap<std::string, Names> waitsFor;
    // Declared last, so it is destroyed first, while the maps its routine reads still exist.
    UniqueCoroutine updater;
};

std::unique_ptr<Downloads> downloads;
} // namespace

void AssetBundleManager::Initialize(const std::string& customHost)
{
    // Static, so repeated calls subscribe only once.
    static const Subscription engineShutdown = Frame::OnShutdown().Subscribe([] { downloads.reset(); });
    // Later calls keep the first host while the state exists. A customHost of "host" or "host/"
    // makes the folder "host/android", and the manifest's address is then "host/android/android".
    if (!downloads)
        downloads = std::make_unique<Downloads>(
            customHost.starts_with("file://") ? customHost
                                              : Combine(customHost.empty() ? DEFAULT_HOST : customHost, PLATFORM));
    else if (downloads->ManifestResult().Failed())
        Log::Info(downloads->ManifestResult().Error);
}

std::shared_ptr<IAssetBundleLoadOperation> AssetBundleManager::LoadAssetBundle(const std::string& assetBundleName)
{
    if (downloads)
        return downloads->Load(assetBundleName);
    Log::Error("Asset bundle manager not initialized");
    return nullptr;
}

void AssetBundleContent::Load()
{
    // A null answer leaves this empty, so a later call asks again.
    if (loadOperation)
        return;
    loadOperation = AssetBundleManager::LoadAssetBundle(bundleName);
    CoroutineRunner::Instance().StartCoroutine(AwaitLoad(*this, loadOperation));
}

// Takes a handle because the content may be gone before the download ends; a failure is still
// logged then, but no event is raised.
Routine AssetBundleContent::AwaitLoad(Handle<AssetBundleContent> content,
                                      std::shared_ptr<IAssetBundleLoadOperation> operation)
{
    if (operation)
    {
        const Wait done = WaitFor(operation);
        co_yield done;
    }
    if (!operation || operation->Result().Failed())
    {
        const std::string code = operation ? std::to_string(operation->Result().ErrorCode) : "";
        Log::Error("Failed loading AssetBundle content. ErrorCode: {} Error: {}", code,
                   operation ? operation->Result().Error : "");
    }
    else if (content)
        content->OnLoadComplete.Raise();
}
} // namespace Velmora::AssetBundles
