/*
 * Pins down what happens when handlers change the subscriptions, the event or their own owner
 * during a raise, and when one thread subscribes while another raises. A handler leaves through
 * Unsubscribe, with its Subscription or with the Listener that holds it, and the tests record who
 * still hears the raise in progress.
 */
#include "engine/core/event.h"

#include "engine/core/object.h"
#include "support/engine_test.h"

#include <thread>

using namespace Engine;
using Events = EngineTest;

TEST_F(Events, ARaiseReachesTheHandlersPresentWhenItBegan)
{
    Event<int> event;
    std::string calls;
    Subscription unsubscribed, destroyed, added;
    const Subscription first = event.Subscribe([&](int n) {
        calls += "a" + std::to_string(n);
        unsubscribed.Unsubscribe();
        destroyed = {};
        // Subscribing again in raise 2 would replace this subscription and drop d before its turn.
        if (n == 1)
            added = event.Subscribe([&] { calls += "d"; });
    });
    unsubscribed = event.Subscribe([&] { calls += "b"; });
    destroyed = event.Subscribe([&] { calls += "c"; });

    event.Raise(1);
    event.Raise(2);
    // b, unsubscribed in raise 1, still gets it; c, whose Subscription was replaced by an empty
    // one, does not; d, added in raise 1, waits for raise 2.
    EXPECT_EQ(calls, "a1ba2d");
}

TEST_F(Events, AnEventMayDieBeforeItsSubscriberEvenInMidRaise)
{
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    const Subscription killer = event->Subscribe([&] { event.reset(); });
    Subscription late = event->Subscribe([&] { ++calls; });

    event->Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(late.IsSubscribed());
    late.Unsubscribe();
}

TEST_F(Events, SubscribingIsSafeWhileAnotherThreadRaises)
{
    Event<> event;
    std::atomic<int> calls = 0;
    const Subscription steady = event.Subscribe([&] { ++calls; });
    std::thread raiser([&] {
        for (int i = 0; i < 5000; ++i)
            event.Raise();
    });
    for (int i = 0; i < 5000; ++i)
        const Subscription brief = event.Subscribe([] {});
    raiser.join();
    EXPECT_EQ(calls, 5000);
}

namespace
{

struct Listener : Disposable
{
    Listener(Event<>& event, std::function<void()> action)
    {
        subscriptions += event.Subscribe([this, action = std::move(action)] {
            action();
            // Runs after the action, which may have dropped this listener, so the object has to
            // outlive the call.
            ++Heard;
        });
    }

    int Heard = 0;
};

}

TEST_F(Events, AnObjectMayBeDroppedInsideItsOwnHandler)
{
    Event<> event;
    Owned<Listener> owner;
    owner = MakeOwned<Listener>(event, [&] { owner.Reset(); });
    const Handle<Listener> watcher = owner.Get();
    const Handle<Listener> part = owner->Own<Listener>(event, [] {});

    event.Raise();
    event.Raise();
    EXPECT_FALSE(watcher);
    EXPECT_FALSE(part);
    // Both handles already test as empty, yet the objects can still be read until StepFrames has
    // run.
    EXPECT_EQ(watcher->Heard, 1);
    EXPECT_EQ(part->Heard, 1) << "disposed in mid-raise, it still gets that raise";

    StepFrames();
    EXPECT_THROW(watcher->Dispose(), MissingObjectError);
}
