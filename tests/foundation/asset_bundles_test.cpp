/*
 * Runs the asset bundle manager and the CSV web reader against a real HTTP server on loopback. A
 * test publishes packed packages and their manifest into a map, the server's thread answers
 * requests from that map, and the test steps frames until the client side is done. The map is
 * shared between the threads, so it is touched only under its lock. Packages must be published
 * before the manager is initialized, as the manifest is fetched from then on.
 */
#include "engine/core/frame.h"
#include "foundation/assetbundles/asset_bundle_manager.h"
#include "foundation/csv/csv.h"
#include "foundation/timers/coroutine_runner.h"
#include "platform/phone/data_folder.h"
#include "platform/phone/preferences.h"
#include "support/engine_test.h"
#include "support/test_phone.h"

#include <httplib.h>

#include <thread>

using namespace Velmora;
using namespace Velmora::AssetBundles;

namespace
{
/// A file store on loopback.
class Downloads : public EngineTest
{
protected:
    Downloads()
    {
        server.Get("/android/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(filesLock);
            const std::string* file = files.Find(request.matches[1]);
            // The body sent with a 404 has a comma in it, so it would parse as a table row if a
            // reader ignored the status.
            response.status = file ? 200 : 404;
            response.set_content(file ? *file : "not,found", "application/octet-stream");
        });
        server.set_keep_alive_max_count(1);
        host = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
        serving = std::jthread([this] { server.listen_after_bind(); });
        // Without this wait a test could stop the server before it has begun to listen.
        while (!server.is_running())
            std::this_thread::yield();
    }

    ~Downloads() override { StopServer(); }

    void StopServer()
    {
        server.stop();
        // Assigning an empty thread joins the old one, which ends only because the server was told
        // to stop first. A second call finds nothing to join, so a test may stop the server before
        // the destructor does.
        serving = {};
    }

    void Publish(const std::string& name, std::string bytes)
    {
        const std::scoped_lock lock(filesLock);
        files[name] = std::move(bytes);
    }

    /// Each package holds its own name as the asset "name".
    void PublishPackages(const OrderedMap<std::string, std::vector<std::string>>& dependencies, int version = 1)
    {
        Value manifest;
        for (const auto& [name, needed] : dependencies)
        {
            // The hash comes from the version alone: publishing again with version 2 changes it
            // for each package, even though the bytes stay the same.
            manifest.Set(name, Value::Object({{"hash", Hash128::FromVersion(version).ToString()},
                                              {"dependencies", WriteValue(needed)}}));
            // The explicit length of 2 keeps the zero byte, at which a plain literal would end.
            Publish(name, AssetBundle::Pack({{"padding", std::string("\n\0", 2)}, {"name", name}}));
        }
        Publish("android", AssetBundle::Pack({{"assetbundlemanifest", manifest.ToJson()}}));
    }

    /// The network takes real time, which stepped frames do not.
    static void Await(const std::function<bool()>& done)
    {
        // A failed assertion leaves only this function, so the caller carries on after it.
        ASSERT_TRUE(StepUntil([&] { return std::this_thread::sleep_for(std::chrono::milliseconds(2)), done(); }, 200));
    }

    static AssetBundleLoadResult Load(const std::string& name)
    {
        // The name must be one that yields an operation: before initialization, or after an
        // earlier failure, the manager returns null, and tests of those cases call it directly.
        const auto operation = AssetBundleManager::LoadAssetBundle(name);
        Await([&] { return operation->IsDone(); });
        return operation->Result();
    }

    void Relaunch()
    {
        // The phone stays as it is, so what was cached or stored as a preference is still there
        // for the next start.
        Frame::Shutdown();
        AssetBundleManager::Initialize(host);
    }

    Testing::TestPhone phone;
    std::string host;

private:
    std::mutex filesLock;
    OrderedMap<std::string, std::string> files;
    httplib::Server server;
    std::jthread serving;
};

TEST_F(Downloads, PackagesComeFromTheServerAndThenFromTheCache)
{
    PublishPackages({{"season/winter", {"shared"}}, {"shared", {}}});
    AssetBundleManager::Initialize(host);
    AssetBundleContent winter("winter");
    int completions = 0;
    const auto completed = winter.OnLoadComplete.Subscribe([&] { ++completions; });
    winter.Load();
    winter.Load();
    EXPECT_EQ(AssetBundleManager::LoadAssetBundle("season/winter"), winter.LoadOperation());
    Await([&] { return completions > 0; });
    // The dependency is already done here, because a package completes only after what it needs.
    EXPECT_TRUE(AssetBundleManager::LoadAssetBundle("shared")->IsDone());
    EXPECT_GT(winter.LoadOperation()->TotalBytes(), 0u);
    EXPECT_EQ(winter.LoadOperation()->LoadedBytes(), winter.LoadOperation()->TotalBytes());

    PublishPackages({{"season/winter", {"shared"}}, {"shared", {}}}, 2);
    Relaunch();
    EXPECT_FALSE(Load("season/winter").Failed());
    // One entry is left: version 2 took the place of version 1 rather than joining it.
    EXPECT_EQ(
        std::ranges::distance(std::filesystem::directory_iterator(Platform::DataFolder::Path() / "BundleCache/shared")),
        1);

    // From here on, the manifest and both packages can come only from the cache.
    StopServer();
    Relaunch();
    Load("season/winter").Bundle->Unload();
    EXPECT_EQ(*Load("season/winter").Bundle->LoadAsset("name"), "season/winter");
    EXPECT_EQ(Platform::Preferences::GetInt("manifestVersion"), 2);
    EXPECT_EQ(completions, 1);
}

TEST_F(Downloads, ACycleOfDependenciesEnds)
{
    PublishPackages({{"a", {"b"}}, {"b", {"a", "b"}}, {"c", {"d"}}, {"d", {"c"}}});
    AssetBundleManager::Initialize(host);
    // Asked for before the manifest has arrived, so this request enters the cycle from the other
    // side once it does.
    const auto waitingForManifest = AssetBundleManager::LoadAssetBundle("b");
    EXPECT_FALSE(Load("a").Failed());
    EXPECT_FALSE(Load("c").Failed());
    Await([&] { return waitingForManifest->IsDone(); });
}

TEST_F(Downloads, FailuresAreResultsAndAreFinal)
{
    ExpectLogError("Asset bundle manager not initialized");
    ExpectLogError("Failed downloading bundle");
    ExpectLogError("Failed to GetLoadedAssetBundle. Reason: HTTP 404");
    EXPECT_EQ(AssetBundleManager::LoadAssetBundle("early"), nullptr);

    PublishPackages({{"cut", {}}, {"late", {}}});
    const std::string whole = AssetBundle::Pack({{"name", "cut"}});
    // One byte short, the file still arrives with status 200, so the failure shows only when the
    // bundle is opened.
    Publish("cut", whole.substr(0, whole.size() - 1));
    AssetBundleManager::Initialize(host);
    EXPECT_EQ(Load("absent").ErrorCode, 404);
    // A package that failed gives no new operation when asked for again.
    EXPECT_EQ(AssetBundleManager::LoadAssetBundle("absent"), nullptr);
    EXPECT_EQ(Load("cut").Error, "Null asset bundle");
    StopServer();
    EXPECT_TRUE(Load("late").CanRetry());
}

TEST_F(Downloads, WithoutAUsableManifestEveryRequestFails)
{
    ExpectLogError("Failed downloading bundle");
    // The dependency's name climbs out of the cache folder, which makes the request for "a" fail
    // even though its own package is sound.
    PublishPackages({{"a", {"../../GameSaves/ActiveSave.json"}}});
    AssetBundleManager::Initialize(host);
    EXPECT_THAT(Load("a").Error, testing::HasSubstr("not a valid name"));

    phone.SetConditions(R"({"offline": true})");
    Relaunch();
    EXPECT_EQ(Load("a").ErrorCode, AssetBundleResultCode::NetworkError);
    // Asked for after the manifest has already failed, this request still ends with a result
    // instead of waiting.
    EXPECT_EQ(Load("b").ErrorCode, AssetBundleResultCode::NetworkError);
}

TEST_F(Downloads, AnErrorPageIsNotATable)
{
    ExpectLogError("HTTP 404");
    Publish("prices", "a,b\n1,2");
    for (const auto& [name, rows] : {std::pair("prices", 2), {"absent", 0}})
    {
        std::optional<CSV> table;
        CoroutineRunner::Instance().StartCoroutine(
            CSV::ReadWebRequest(host + "/android/" + name, [&](CSV read) { table = std::move(read); }));
        // The callback must run for the 404 as well, with an empty table, or this wait would fail.
        // For "prices" the header line counts as a row, which makes 2.
        Await([&] { return table.has_value(); });
        EXPECT_EQ(table->RowCount(), rows);
    }
}
}
