/*
 * Checks the services that carry work and news between threads and frames: the main-thread queue,
 * preferences, lazy values, and the pause and connection notifiers. The fixture starts the
 * dispatcher and collects what callbacks report in one trace string, so that a single comparison
 * covers both what ran and in which order. Work is handed over from a second thread, and queued
 * actions wait until the test steps frames.
 */
#include "engine/core/frame.h"
#include "engine/scene/node.h"
#include "foundation/notifiers/application_pause_notifier.h"
#include "foundation/notifiers/connection_verifier.h"
#include "foundation/preferences/async_preference_store.h"
#include "foundation/preferences/preference_store.h"
#include "foundation/threading/main_thread.h"
#include "foundation/threading/task_runner.h"
#include "foundation/timers/coroutine_runner.h"
#include "foundation/util/lazy.h"
#include "platform/phone/application.h"
#include "support/engine_test.h"
#include "support/test_phone.h"

#include <thread>

using namespace Velmora;

namespace
{
class FrameworkServices : public EngineTest
{
protected:
    FrameworkServices() { MainThread::Initialize(); }

    // The jthread joins as it goes out of scope, so the work has ended when this returns and may
    // refer to the caller's locals.
    static void OnAnotherThread(const std::function<void()>& work) { std::jthread thread(work); }
    auto Note(std::string text)
    {
        return [this, text] { trace += text; };
    }

    Testing::TestPhone phone;
    std::string trace;
};

TEST_F(FrameworkServices, AFailingActionHoldsTheQueueForAFrameAndAFailingTaskDoesNot)
{
    ExpectLogError("plain failure");
    Task<> failing;
    OnAnotherThread([&] {
        failing = MainThread::ScheduleTask([] { throw Error("task failure"); });
        // The outer action is already on the main thread when it runs, so the inner one runs at
        // once instead of going back into the queue.
        MainThread::Schedule([&] { MainThread::Schedule(Note("inline ")); });
        MainThread::Schedule(nullptr);
        // The throw is logged and ends the queue's turn, so the action after it has to wait for
        // the next frame.
        MainThread::Schedule([] { throw Error("plain failure"); });
        MainThread::Schedule(Note("late"));
    });
    EXPECT_EQ(trace, "");
    StepFrames();
    EXPECT_EQ(trace, "inline ");
    EXPECT_THROW(failing.Result(), Error);
    Frame::StepPaused(1);
    EXPECT_EQ(trace, "inline late");
    EXPECT_EQ(MainThread::ScheduleTask([] { return 4; }).Result(), 4);
}

TEST_F(FrameworkServices, WorkWaitsForTheDispatcher)
{
    ExpectLogError("Main thread not initialized");
    MainThread::Destroy();
    // Logged as an error, yet the action stays queued until there is a dispatcher again.
    OnAnotherThread([&] { MainThread::Schedule(Note("ran")); });
    StepFrames(2);
    EXPECT_EQ(trace, "");
    MainThread::Initialize();
    StepFrames();
    EXPECT_EQ(trace, "ran");
}

TEST_F(FrameworkServices, PreferencesKeepTheirOrderFromAWorker)
{
    auto& store = Utils::AsyncPreferenceStore::Instance();
    Task<int> read;
    OnAnotherThread([&] {
        store.SetInt("visits", 1);
        // The read stands between the two writes and has to see 1, not 2.
        read = store.GetInt("visits");
        store.SetInt("visits", 2);
    });
    EXPECT_EQ(Finish(read), 1);
    EXPECT_EQ(Finish(store.GetInt("visits")), 2);
    EXPECT_EQ(Utils::PreferenceStore::Instance().GetString("absent", "default"), "default");

    store.SetString("name", "Anna");
    store.SetFloat("volume", 0.5f);
    EXPECT_EQ(Finish(store.GetString("name")), "Anna");
    EXPECT_EQ(Finish(store.GetFloat("volume")), 0.5f);
    EXPECT_EQ(Finish(store.GetFloat("absent", 2.5f)), 2.5f);
    store.DeleteKey("name");
    EXPECT_FALSE(Finish(store.HasKey("name")));
    EXPECT_TRUE(Finish(store.HasKey("volume")));
    store.Save();
    store.DeleteAll();
    EXPECT_FALSE(Finish(store.HasKey("volume")));
    EXPECT_FALSE(Finish(store.HasKey("visits")));
    EXPECT_FALSE(Finish(
        Threading::TaskRunner::Instance().Run<bool>([] { return TaskFromResult(MainThread::IsOnMainThread()); })));
}

TEST_F(FrameworkServices, ALazyValueIsMadeOnceAndRetriedAfterAFailure)
{
    std::atomic<int> calls = 0;
    const LazyWrapper<int> lazy([&] { return ++calls == 1 ? throw Error("not yet") : 7; });
    EXPECT_THROW(lazy.Value(), Error);
    EXPECT_FALSE(lazy.IsValueCreated());
    {
        // The copies of lazy share one value: the original then reports it as made, and the two
        // threads together add a single call to the one that failed.
        const auto read = [lazy] { EXPECT_EQ(lazy.Value(), 7); };
        const std::jthread first(read), second(read);
    }
    EXPECT_TRUE(lazy.IsValueCreated());
    EXPECT_EQ(calls, 2);
}

TEST_F(FrameworkServices, TheDelayedNotifierHoldsOnlyTheResumeBack)
{
    auto& notifier = Node::Create("Notifier").AddComponent<DelayedApplicationPauseNotifier>();
    const auto late = notifier.OnLatePause.Subscribe(Note("late "));
    const auto early = notifier.OnPause.Subscribe([&](bool paused) { trace += paused ? "pause " : "resume "; });
    Platform::Application::SetPaused(true);
    Platform::Application::SetPaused(false);
    // The resume has already happened but is missing here: both of its notices wait for the next
    // frame, while those of the pause came at once.
    EXPECT_EQ(trace, "pause late ");
    StepFrames();
    EXPECT_EQ(trace, "pause late resume late ");
}

TEST_F(FrameworkServices, TheConnectionIsSampledOnceASecond)
{
    const auto verifier = MakeOwned<ConnectionVerifier>(CoroutineRunner::Instance());
    const auto changes =
        verifier->OnConnectionStatusChanged.Subscribe([&] { trace += verifier->HasConnection() ? "on " : "off "; });
    verifier->Initialize();
    // With a sample at each full second, the outage of the first 0.4 seconds goes unseen. The one
    // from 1.4 to 3.6 is met at 2, and the return at 4.
    for (const auto& [offline, seconds] : {std::pair(true, 0.4), {false, 1.0}, {true, 2.2}, {false, 1.1}})
    {
        phone.SetConditions(Value::Object({{"offline", offline}}).ToJson());
        StepSeconds(seconds);
    }
    EXPECT_EQ(trace, "off on ");
}
}
