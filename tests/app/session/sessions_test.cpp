/*
 * Launches, pauses, reloads and quits the whole game frame by frame and checks what survives in
 * the save. Many tests plant a number in the live save through Marker(), let the event happen, and
 * read it back from the file with SavedMarker() or from the next session with Marker(). After a
 * pause or a resume the workers must go idle before the file is read, while a quit is expected to
 * have finished the writing when it returns. Faults of the disk are staged through a hook that
 * belongs to Platform::Files and not to one test.
 */
#include "app/session/application_session.h"

#include "app/save/game_save_data.h"
#include "app/session/game_context.h"
#include "app/session/game_session.h"
#include "app/session/launch.h"
#include "app/session/loading_scene.h"
#include "engine/core/frame.h"
#include "engine/scene/scene.h"
#include "foundation/ads/ad_manager_interface.h"
#include "foundation/persistence/persistence_interface.h"
#include "foundation/timers/coroutine_runner.h"
#include "platform/files.h"
#include "platform/phone/application.h"
#include "platform/phone/preferences.h"
#include "support/game_test.h"

#include <thread>

namespace Fennowick
{
namespace
{

class SessionsTest : public GameTest
{
protected:
    // The hook outlasts the test that set it, so it is cleared here, which also covers a test that
    // an ASSERT has ended early.
    ~SessionsTest() override { Platform::Files::SetFaultHook(nullptr); }

    /// A member of the save that nothing in the game touches.
    static int& Marker() { return GameSession::Current()->SaveData().AnalyticsModel.ItemsBought; }
    // A save without the number reads as 0, the same as one that was not marked, so the tests that
    // read the file expect numbers other than 0.
    static int SavedMarker()
    {
        return ReadValue<std::optional<int>>(SavedModel()["analyticsModel"]["itemsBought"]).value_or(0);
    }
};

TEST_F(SessionsTest, QuittingWaitsForASlowDisk)
{
    Launch();
    Marker() = 7;
    // Returning 0 lets the operation go on. The sleep makes each write take at least 50 ms, so a
    // quit that returned before its writes were done would leave the old number for the check
    // below.
    Platform::Files::SetFaultHook([](std::string_view operation, const std::filesystem::path&) {
        if (operation == "write")
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return 0;
    });
    Platform::Application::OnQuitting.Raise();
    EXPECT_EQ(SavedMarker(), 7);
}

TEST_F(SessionsTest, QuittingInAnyFrameOfAStartOrAReloadKeepsTheSave)
{
    Launch();
    Marker() = 7;
    Quit();

    // Each pass quits one frame later than the one before: after 0 frames, then 1, then 2, until a
    // pass finds neither loading scene and so has quit a finished start. The marker is planted
    // once, before the loops, and each launch reads what the last quit left, so a loss in one pass
    // also shows in those that follow.
    for (const bool reloading : {false, true})
        for (int frames = 0, loading = true; loading; ++frames)
        {
            SCOPED_TRACE(fmt::format("frame {}, reloading: {}", frames, reloading));
            LaunchGame();
            StepUntil([] { return Scenes::Find("Loading"); });
            if (reloading)
            {
                StepUntilCityIsOpen();
                ApplicationSession::Reload();
            }
            StepFrames(frames);
            // Sampled before the quit, so that it tells which state the quit met. Sampled later,
            // it could end the loop with frames untried.
            loading = Scenes::Find("Loading") || Scenes::Find("Reload");
            Quit();
            ASSERT_EQ(SavedMarker(), 7);
        }
}

TEST_F(SessionsTest, WhatPauseListenersWriteReachesTheDiskAndOnlyAPauseReportsPlayTime)
{
    Launch();
    // The listener writes 1 on a pause and 2 on a resume. Finding 1 in the file shows that the
    // pause wrote the save after its listeners had run.
    const Subscription listener = ApplicationSession::OnPause.Subscribe([](bool paused) { Marker() = paused ? 1 : 2; });
    Platform::Application::SetPaused(true);
    Threads::WaitForIdleWorkers();
    EXPECT_EQ(SavedMarker(), 1);

    Marker() = 3;
    Platform::Application::SetPaused(false);
    Threads::WaitForIdleWorkers();
    // The listener has written 2 by now, yet the file is expected to hold the 3 from before the
    // resume.
    EXPECT_EQ(SavedMarker(), 3);
    EXPECT_EQ(AnalyticsEvents("playtime").size(), 1u);
}

TEST_F(SessionsTest, TheClockFlushesEveryFiveMinutesAndCountsALongAbsenceAsOneSecond)
{
    phone.SetConditions(R"({"offline":true})"); // the cloud save has flushes of its own
    Launch();
    const AnalyticsData& counters = GameSession::Current()->SaveData().AnalyticsModel;
    std::vector<std::int64_t> flushedAt;
    // The flush times are read off the session's own counter of played seconds, not off a clock,
    // so the expected 300 and 600 are played time.
    const Subscription listener =
        ApplicationSession::Persistence->OnFlush.Subscribe([&] { flushedAt.push_back(counters.SessionTimePlayed); });

    const std::int64_t before = counters.SessionTimePlayed;
    // 1000 seconds pass in one step, and the counter may grow by just 1 over this and the ten
    // frames after it.
    Frame::StepPaused(1000);
    StepFrames(10);
    EXPECT_EQ(counters.SessionTimePlayed, before + 1);

    // 610 steps of one second carry the counter past 300 and 600 but not as far as 900, so exactly
    // two flushes are due.
    for (int second = 0; second < 610; ++second)
        Frame::Step(1);
    EXPECT_THAT(flushedAt, testing::ElementsAre(300, 600));
}

TEST_F(SessionsTest, RequestsDuringAReloadAreIgnoredAndNeverDeleteTheSave)
{
    Launch();
    Marker() = 7;
    const Handle<GameSession> first = GameSession::Current();
    // The node outlives a change of scene, so its end can be put down to DestroyOnReload. The
    // handle turns false once the node is gone.
    const Handle<Node> keepsake = Node::Create("Keepsake");
    keepsake->KeepAcrossScenes();
    keepsake->AddComponent<DestroyOnReload>();

    // Both requests are repeated in each frame until the old session is gone and a new city
    // stands. Reload() comes first and must win: a reload with a null save starts from an empty
    // one, as the next test shows, and would turn the marker into 0.
    do
    {
        ApplicationSession::Reload();
        ApplicationSession::ReloadWithNewSave(nullptr);
        StepFrames();
    } while (first || !GameContext::Current());

    ASSERT_TRUE(StepUntilCityIsOpen());
    EXPECT_EQ(CountLogged("Application reloaded"), 1);
    EXPECT_EQ(Marker(), 7);
    EXPECT_FALSE(keepsake);
}

TEST_F(SessionsTest, AReloadTakesAnotherSaveOrNoneAndSurvivesADiskThatRefuses)
{
    Launch();
    const std::shared_ptr<GameSave> other = ApplicationSession::Persistence->GameSaveFile()->Clone();
    // The change is made to the clone alone, so a 9 in the next session can come from no other
    // save.
    other->Model.AnalyticsModel.ItemsBought = 9;
    RunOnWorker([other] { ApplicationSession::ReloadWithNewSave(other); });
    StepFrames(2);
    ASSERT_TRUE(StepUntilCityIsOpen());
    EXPECT_EQ(Marker(), 9);

    ExpectLogError("Cannot write");
    Marker() = 10;
    // stem() drops the last extension, so this matches a file named ActiveSave.json with one more
    // extension behind it, and not ActiveSave.json itself. Other writes go through.
    Platform::Files::SetFaultHook([](std::string_view operation, const std::filesystem::path& path) {
        return operation == "write" && path.stem() == "ActiveSave.json" ? EIO : 0;
    });
    ApplicationSession::Reload();
    ASSERT_TRUE(StepUntilCityIsOpen());
    // The 10 could not be written, so the reload falls back on the last save that reached the
    // disk, the one with 9.
    EXPECT_EQ(Marker(), 9);

    ApplicationSession::ReloadWithNewSave(nullptr);
    ASSERT_TRUE(StepUntilCityIsOpen());
    EXPECT_EQ(Marker(), 0);
}

TEST_F(SessionsTest, StartedOfflineTheAdvertisementsWaitForTheConnection)
{
    phone.SetConditions(R"({"offline":true})");
    Launch();
    const auto isReady = [] { return ApplicationSession::AdManager->IsReady(AdType::Rewarded); };
    // The wait is expected to run into its limit. That makes the second wait meaningful, since the
    // advertisements were not ready before the connection came.
    EXPECT_FALSE(StepUntil(isReady, 3));
    phone.SetConditions("{}");
    EXPECT_TRUE(StepUntil(isReady, 10));
}

TEST_F(SessionsTest, ASecondSessionIsRefused)
{
    ExpectLogError("[ApplicationSession] Multiple GameSession initialization denied.");
    Launch();
    const GameSession* running = GameSession::Current();
    ApplicationSession::InitializeGame();
    EXPECT_EQ(GameSession::Current(), running);
}

TEST_F(SessionsTest, ASavedCityThatTheBalanceLacksGivesWayToTheHighestOne)
{
    ExpectLogError("The balance lacks the saved city");
    // The file must be in place before the launch reads it. It names city 17 as the active one and
    // has an entry under a key that is no number, and the game still has to open.
    Platform::Files::Replace(
        SavePath(),
        R"({"model":{"version":"1.20.10","gameSessionData":{"activeMapId":17},"gameContextModels":{"map0":{},"17":{"id":17}}}})");
    Launch();
    EXPECT_EQ(GameContext::Current()->Id(), MapId::Map5);
    // The save holds nothing about Map5, so its five venues have to be filled in on loading.
    EXPECT_EQ(GameSession::Current()->AllGameData().at(MapId::Map5).Attractions.size(), 5u);
}

TEST_F(SessionsTest, OnlyTheFirstRunWaitsForTheRemoteConfiguration)
{
    Launch();
    const RoutineHandle first = CoroutineRunner::Instance().StartCoroutine(LoadingScene::WaitForRemoteConfig());
    StepUntil([&] { return !first.IsRunning(); });
    EXPECT_EQ(Platform::Preferences::GetInt("RemoteConfigFetched"), 1);

    // Put back to 0 so that a second write of 1 would show. The handle of the second routine tests
    // false because nothing is left running, and the preference stays as it was set here.
    Platform::Preferences::SetInt("RemoteConfigFetched", 0);
    EXPECT_FALSE(CoroutineRunner::Instance().StartCoroutine(LoadingScene::WaitForRemoteConfig()));
    EXPECT_EQ(Platform::Preferences::GetInt("RemoteConfigFetched"), 0);
}

}
}
