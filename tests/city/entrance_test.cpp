/*
 * Tests the entrance of the small fixture city from two sides. Some tests put levels into the save
 * record and compare income and production with figures worked out by hand; others send in crowds,
 * step the time and count the signals raised by the gate, the lanes, the round runners and the
 * bottleneck detector. The counters from Count() are references that go on counting, so they are
 * taken before the action and read after it.
 */
#include "city/entrance/entrance_bottleneck_detector.h"
#include "city/entrance/entrance_guest_interaction_manager.h"
#include "city/entrance/entrance_queue_model.h"
#include "city/guests/guest_reaction_model.h"
#include "city/rounds/round_runners.h"
#include "support/city_test.h"

using namespace Fennowick;

namespace
{

class EntranceTest : public CityTest
{
protected:
    IMapEntranceModel& Entrance() const { return city->Entrance(); }

    // The spawn call returns a guest by reference and so has no way to report a refusal. With the
    // state Entrance these guests queue like others, in spite of the call's name; it is
    // EntranceExpress that takes them past the lanes.
    void Crowd(int guests) const
    {
        for (int i = 0; i < guests; ++i)
            city->Guests().SpawnExpressGuest(GuestInitializeState::Entrance, FixtureCity::BusStop);
    }
};

TEST_F(EntranceTest, TicketsAndProductionFollowTheVenues)
{
    save.IncomeSettings.Replace({1});
    Open(MapId::Map0);

    // The one venue makes 0.2 a second and a ticket is worth 2 seconds. One lane at 4 seconds rates 2.5, below the
    // guest rate.
    EXPECT_NEAR(double(Entrance().CurrentIncome()), 0.4, 1e-6);
    // Production is the ticket times the lower of the lanes' rating and the guest rate, divided by
    // the round time: 0.4 * 2.5 / 4 = 0.25.
    EXPECT_NEAR(double(Entrance().CurrentProductionPerSecond()), 0.4 * 2.5 / 4, 1e-6);

    // The record is changed under the open city and production follows without a reopening. Four
    // lanes at the third level's 1 second rate 4 * 10 / 1 = 40, so the guest rate is now the
    // limit.
    save.Record(MapId::Map0).Entrance = {.RoundTimeLevel = 3, .QueueLevel = 4};
    EXPECT_NEAR(double(Entrance().CurrentProductionPerSecond()), 0.4 * city->Guests().GuestRatePerMinute(), 1e-4);
    EXPECT_THROW_SAYING(Entrance().UpgradeQueue(), "Attraction is already at max queue level.");
    EXPECT_THROW(Entrance().UpgradeRoundTime(), InvalidOperationError);
}

TEST_F(EntranceTest, ASavedLevelAboveWhatTheBalanceOpensCountsOnlyWhatItOpens)
{
    // A balance of two queues, after one of four: the save keeps its level, as a later balance may open it again. The
    // fixture's round time has three levels.
    GameBalanceData twoQueues = SmallBalance();
    // A queue size of 0 closes a level, which leaves levels 1 and 2 to be opened.
    for (EntranceLevelBalanceData& row : twoQueues.Maps[0].EntranceBalance.LevelBalances)
        if (row.Level > 2)
            row.QueueSize = 0;
    save.BalanceSettings.Replace(twoQueues);
    save.IncomeSettings.Replace({1});
    save.Record(MapId::Map0).Entrance = {.RoundTimeLevel = 1, .QueueLevel = 2};
    Open(MapId::Map0);
    const double open = double(Entrance().CurrentProductionPerSecond());
    // Two queues at 4 seconds rate 5, below the guest rate.
    ASSERT_NEAR(open, 0.4 * 5 / 4, 1e-6);

    // The same city with a saved level of 4: production has to equal the baseline of two lanes,
    // 0.4 * 5 / 4 = 0.5.
    save.Record(MapId::Map0).Entrance.QueueLevel = 4;
    Open(MapId::Map0);
    EXPECT_NEAR(double(Entrance().CurrentProductionPerSecond()), open, 1e-6) << "two queues are open, not four";

    // The level is one above the last of the round times. The third level's 1 second must apply,
    // which gives 0.4 * 20 / 1 = 8.
    save.Record(MapId::Map0).Entrance.RoundTimeLevel = 4;
    Open(MapId::Map0);
    EXPECT_EQ(Entrance().QueueLevel(), 2);
    EXPECT_EQ(Entrance().CurrentQueueSize(), 2);
    EXPECT_FLOAT_EQ(Entrance().CurrentRoundTime(), 1);
    EXPECT_NEAR(double(Entrance().CurrentProductionPerSecond()), 0.4 * 2 * 10 / 1, 1e-4)
        << "two queues at the third level's 1 second, not four, nor at a round time of none";
}

TEST_F(EntranceTest, AnOverflowIsSignalledAndThoseTurnedAwayLeave)
{
    const int& bottlenecks = Count(Entrance().OnBottleneckDetected);
    const int& admitted = Count(Entrance().OnGuestConsumed);
    int complaints = 0;
    listening += city->Map->GuestReactionModel().OnGuestReaction.Subscribe(
        [&](IGuestModel&, GuestReaction reaction) { complaints += reaction == GuestReaction::Entrance; });

    // One lane has 10 places, so of 14 guests arriving together 4 are turned away. Each of the
    // four complains, but their refusals come close together and make one bottleneck signal.
    Crowd(14);
    ASSERT_TRUE(StepUntil([&] { return city->GuestsAlive == 0; }, 600));

    EXPECT_EQ(bottlenecks, 1);
    EXPECT_EQ(admitted, 10);
    EXPECT_EQ(complaints, 4);
    EXPECT_EQ(Entrance().Queues()[0]->Count(), 0);
}

TEST_F(EntranceTest, AFullyUpgradedEntranceSignalsNothing)
{
    save.Record(MapId::Map0).Entrance = {.RoundTimeLevel = 3, .QueueLevel = 4};
    Open(MapId::Map0);
    // The gate and the entrance each have a signal of this name. The gate's counts refusals, which
    // still happen when 50 guests meet four lanes, while the entrance must not pass them on once
    // it is fully upgraded.
    const int& refusals = Count(Entrance().GuestInteractionManager().OnBottleneckDetected);
    const int& bottlenecks = Count(Entrance().OnBottleneckDetected);

    Crowd(50);
    StepSeconds(8);

    EXPECT_GT(refusals, 0);
    EXPECT_EQ(bottlenecks, 0);
}

TEST_F(EntranceTest, ARoundTimeLevelShortensTheNextRound)
{
    IRoundRunner& runner = *Entrance().RoundRunners()[0];
    std::vector<float> durations;
    listening += runner.OnRoundStarted.Subscribe([&](IRoundRunner&, float seconds) { durations.push_back(seconds); });
    Crowd(2);
    ASSERT_TRUE(StepUntil([&] { return durations.size() == 1; }));

    const int& ended = Count(Entrance().OnBottleneckEnded);
    // The upgrade comes while the first round is running. That round keeps the 4 seconds it was
    // started with, and the second guest's round takes the new 2.
    Entrance().UpgradeRoundTime();
    StepSeconds(10);

    EXPECT_THAT(durations, testing::ElementsAre(4, 2));
    EXPECT_EQ(ended, 1);
}

TEST_F(EntranceTest, AQueueLevelOpensALaneThatNewcomersPrefer)
{
    Crowd(3);
    Entrance().UpgradeQueue();
    // A guest takes its place in a lane as it spawns, since no frame passes before the count. With
    // 0, 1 and then 2 guests the new lane stays shorter than the first one with 3, so all three
    // choose it.
    Crowd(3);
    EXPECT_EQ(Entrance().Queues()[1]->Count(), 3);
    // Lanes that are not open yet are in the list too, so IsBuilt has to be asked before a lane is
    // used.
    EXPECT_FALSE(Entrance().Queues()[2]->IsBuilt);

    const int& served = Count(Entrance().RoundRunners()[1]->OnRoundEnded);
    StepSeconds(25);
    // A round takes one guest, so three guests make three rounds, and an empty lane starts no more
    // in the time left.
    EXPECT_EQ(served, 3);
}

TEST_F(EntranceTest, ExpressGuestsPayWithoutQueueing)
{
    const int& admitted = Count(Entrance().OnExpressGuestConsumed);
    const double ticket = double(Entrance().CurrentIncome());
    city->Guests().SpawnExpressGuest(GuestInitializeState::EntranceExpress, FixtureCity::BusStop);

    ASSERT_TRUE(StepUntil([&] { return admitted > 0; }, 8));
    // Read as soon as the guest is admitted, when the ticket is the one payment made on top of the
    // opening 150. Later the guest may pay at venues as well.
    EXPECT_NEAR(Money(), 150 + ticket, 1e-6);
    EXPECT_TRUE(StepUntil([&] { return city->GuestsAlive == 0; }, 400));
    EXPECT_EQ(admitted, 1);
}

TEST_F(EntranceTest, HasNoSinglePlaceToQueueOrMeetAGuest)
{
    const auto& gate = Entrance().GuestInteractionManager();
    EXPECT_THROW_SAYING(gate.InteractionPosition(), "Entrance has multiple interaction positions.");
    EXPECT_THROW_SAYING(gate.FirstQueueSlotPosition(), "Entrance has multiple queues.");
    EXPECT_THROW_SAYING(gate.GetPositionInQueue(0), "Entrance has multiple queues.");
    IGuestModel& guest = city->Guests().SpawnExpressGuest(GuestInitializeState::Entrance, FixtureCity::BusStop);
    EXPECT_THROW(Entrance().GuestInteractionManager().ForceInteract(guest), NotSupportedError);
}

TEST_F(EntranceTest, BottlenecksHaveACooldownUntilOneRunsOutByItself)
{
    EntranceBottleneckDetector detector(TimeProvider::Instance(), *save.Runner);
    const int& starts = Count(detector.OnBottleneckStarted);
    const int& ends = Count(detector.OnBottleneckEnded);
    // Gives the running total of starts, not whether this signal counted: a total that has not
    // grown means that the signal was swallowed.
    const auto signalAfter = [&](double seconds) {
        StepSeconds(seconds);
        detector.HandleBottleneckStart();
        return starts;
    };

    // The signals come at 0, 5 and 12 seconds. The one at 5 falls into the cooldown, and the one
    // at 12 starts a second bottleneck without an end being signalled for the first.
    EXPECT_EQ(signalAfter(0), 1);
    EXPECT_EQ(signalAfter(5), 1);
    EXPECT_EQ(signalAfter(7), 2);
    // At 31.5 seconds the bottleneck from second 12 still runs, and by 33.5 it has run out by
    // itself. After that even signals one second apart both count.
    StepSeconds(19.5);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(signalAfter(2), 3);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(signalAfter(1), 4);

    // An end reported from outside brings the cooldown back, so the signal a second later is
    // swallowed again.
    detector.HandleBottleneckEnd();
    EXPECT_EQ(signalAfter(1), 4);
}

}
