/*
 * Runs small routines on the shared, a manual and a node's own coroutine runner, and reads the
 * order of their steps from a journal of letters. Routines append a letter when they step, the
 * fixture's slot appends "!" when its routine runs to its end, and the tests step frames or
 * seconds and compare the text. Since a first step runs inside the start call, letters can appear
 * before a frame has passed.
 */
#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "foundation/providers/time_provider.h"
#include "foundation/timers/coroutine_runner.h"
#include "foundation/timers/event_awaiter.h"
#include "foundation/timers/manual_coroutine_runner.h"
#include "foundation/timers/unique_coroutine.h"
#include "foundation/timers/yielder.h"
#include "support/engine_test.h"

using namespace Velmora;

namespace
{

class Timers : public EngineTest
{
protected:
    /// Notes its name once a frame, `count` times, and runs `first` in its first step.
    Routine Note(char name, int count, std::function<void()> first = nullptr)
    {
        if (first)
            first();
        for (int i = 0; i < count; ++i)
        {
            journal += name;
            co_yield NextFrame();
        }
    }

    Routine Nest()
    {
        co_yield Yielder::Wait(0);
        co_yield Note('n', 3);
        journal += '.';
    }

    // The order of these members matters: the slot is built from the runner, the subscription from
    // the slot, and the journal that the callback writes to is destroyed last.
    std::string journal;
    CoroutineRunner& runner = CoroutineRunner::Instance();
    UniqueCoroutine slot{runner};
    Subscription ended = slot.OnCoroutineFullyExecuted.Subscribe([this] { journal += '!'; });
};

}

TEST_F(Timers, OnlyTheLatestRoutineOfASlotRunsToItsEnd)
{
    slot.Start(Note('a', 5));
    slot.Start(Nest());
    StepFrames(6);
    EXPECT_EQ(journal, "annn.!");

    // With a count of 0 the routine ends inside Start, so its "!" comes without a frame. The
    // replaced 'a' never got one.
    slot.Start(Note('b', 0));
    EXPECT_EQ(journal, "annn.!!");
    EXPECT_FALSE(slot.IsRunning());
}

TEST_F(Timers, ARoutineMayReplaceOrStopItselfInItsFirstStep)
{
    // The starts nest, so 'c' is noted first, then 'b' and 'a' as the calls return: a replaced
    // routine still finishes the step it is in. Only 'c' goes on, once in each of two frames,
    // which gives "cbacc".
    slot.Start(Note('a', 9, [&] { slot.Start(Note('b', 9, [&] { slot.Start(Note('c', 9)); })); }));
    StepFrames(2);
    slot.Stop();
    StepFrames(2);
    EXPECT_EQ(journal, "cbacc");

    // The stop comes while Start is still running the first step, so Start must not mark the slot
    // as running afterwards.
    slot.Start(Note('d', 9, [&] { slot.Stop(); }));
    StepFrames(2);
    EXPECT_EQ(journal, "cbaccd");
    EXPECT_FALSE(slot.IsRunning());
}

TEST_F(Timers, AFailureEndsThatRoutineAlone)
{
    slot.Start(Note('a', 2, [] { throw InvalidOperationError("snapped"); }));
    runner.StartCoroutine(Note('b', 2));
    StepFrames(3);
    // No "!" here: a routine that throws does not count as fully executed, and Start does not pass
    // the exception on.
    EXPECT_EQ(journal, "bb");
    ExpectLogError("snapped");
}

TEST_F(Timers, ASlotWhoseRunnerHasGoneRefusesToStart)
{
    runner.GetNode().Destroy();
    EXPECT_THAT([&] { slot.Start(Note('a', 1)); },
                testing::ThrowsMessage<InvalidOperationError>(
                    "Runner instance is not set. Used to be: Coroutine Runner (CoroutineRunner)"));
    EXPECT_TRUE(CoroutineRunner::Instance().IsAlive());
}

TEST_F(Timers, EachWaitEndsInItsFrameAndEqualWaitsInStartOrder)
{
    const int64_t start = Time::FrameCount();
    const auto note = [&](char name) {
        return [&, name] { journal += fmt::format("{}{} ", name, Time::FrameCount() - start); };
    };
    CoroutineRunner::DelayCall(Yielder::WaitHalfSecond, note('g'));
    CoroutineRunner::DelayCall(WaitForRealSeconds(0.5f), note('r'));
    CoroutineRunner::DelayCall(WaitFrames(2), note('w'));
    CoroutineRunner::DelayCall(Yielder::WaitEndOfFrame, note('e'));
    CoroutineRunner::DelayCall(NextFrame(), note('n'));
    CoroutineRunner::DelayCallByFrames(2, note('f'));
    CoroutineRunner::DelayCallByFrames(0, note('z'));
    StepSeconds(1);
    // A second is 60 frames, so half of one ends at frame 30. End of frame comes after the
    // ordinary step, so 'n' precedes 'e' though started later, and WaitFrames(2) ends one frame
    // after a delay of two frames.
    EXPECT_EQ(journal, "z0 n1 e1 f2 w3 g30 r30 ");

    journal.clear();
    Time::SetTimeScale(0);
    CoroutineRunner::DelayCall(Yielder::WaitHalfSecond, note('g'));
    CoroutineRunner::DelayCall(WaitForRealSeconds(0.5f), note('r'));
    StepSeconds(1);
    // Frames are still counted from the first start: 60 have passed, and 30 more make 90. At time
    // scale 0 only the real-time wait ends.
    EXPECT_EQ(journal, "r90 ");
}

TEST_F(Timers, TheManualRunnerStepsOnlyWhenToldAndCanBreakOutOfANestedRoutine)
{
    ManualCoroutineRunner manual;
    manual.StartCoroutine(Nest());
    StepFrames(2);
    // True after the second 'n', this drops the inner routine before its third, while the outer
    // one goes on to its '.'.
    manual.MoveToEndBreakFunc = [&] { return journal == "nn"; };
    manual.MoveToEnd();
    EXPECT_EQ(journal, "nn.");

    // Held, it cannot be wound back; dropped, there is nothing left to step.
    manual.StartCoroutine(Nest());
    manual.StopAllCoroutines();
    EXPECT_TRUE(manual.IsRunning());
    EXPECT_THROW(manual.Reset(), NotSupportedError);
    manual.StopCoroutine({});
    EXPECT_FALSE(manual.IsRunning());
    EXPECT_NO_THROW(manual.Reset());
    EXPECT_FALSE(manual.MoveNext());
}

TEST_F(Timers, AnEventAwaiterCompletesAtTheFirstRaiseAndLetsGo)
{
    Event<int> event;
    const EventAwaiter awaiter(event);
    EXPECT_FALSE(awaiter.Task().IsCompleted());
    event.Raise(1);
    EXPECT_TRUE(awaiter.Task().Result());
    // The awaiter is still alive here, so it is the raise that removed its subscription, not its
    // destructor.
    EXPECT_FALSE(event.HasSubscribers());
}

TEST_F(Timers, RoutinesEndWithTheNodeOfTheirRunner)
{
    Node& owner = Node::Create("Owner");
    auto& ownRunner = owner.AddComponent<CoroutineRunner>();
    BehaviourExtensions::DelayCall(ownRunner, 1.5f, [&] { journal += 'x'; });
    slot.Start(Note('a', 999));
    slot.Setup(ownRunner);
    slot.Start(Note('b', 999));
    StepSeconds(1);
    owner.SetActive(false);
    const std::string before = journal;
    StepSeconds(1);
    owner.SetActive(true);
    StepSeconds(1);
    EXPECT_EQ(journal, before);
    // The first letter is the one step of 'a' before the slot moved to the other runner; the rest
    // must be 'b'. An 'x' would mean that the delayed call outlived the deactivation.
    EXPECT_EQ(before.find_first_not_of('b', 1), std::string::npos) << before;
}

TEST_F(Timers, ASlotMadeWithItsRoutineRunsItAndStopsItWhenDropped)
{
    auto made = UniqueCoroutine::StartNew(runner, Note('m', 5));
    EXPECT_TRUE(made->IsRunning());
    StepFrames(2);
    made.reset();
    StepFrames(3);
    EXPECT_EQ(journal, "mmm"); // the first step at once, then one a frame
}

TEST_F(Timers, TheSharedClockSpeedStopsGameTimeWaits)
{
    TimeProvider& clock = TimeProvider::Instance();
    EXPECT_EQ(clock.TimeScale(), 1);
    clock.SetTimeScale(0);
    EXPECT_EQ(Time::TimeScale(), 0);
    CoroutineRunner::DelayCall(Yielder::WaitHalfSecond, [&] { journal += 'g'; });
    StepSeconds(1);
    EXPECT_EQ(journal, "");
    clock.SetTimeScale(1);
    StepSeconds(1);
    EXPECT_EQ(journal, "g");
}
