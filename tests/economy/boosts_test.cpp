#include "economy/boosts/timed_boost_calculator.h"
#include "economy/boosts/timed_boost_handler.h"
#include "economy/boosts/timed_boost_manager.h"
#include "engine/core/frame.h"
#include "foundation/providers/date_time_provider.h"
#include "test_economy.h"

#include <array>
#include <functional>

namespace Fennowick
{
namespace
{
using enum MapId;
constexpr WorkstationId Second = WorkstationId::Workstation2, Third = WorkstationId::Workstation3;

class BoostTest : public EconomyTest
{
protected:
    /// Where a leg of a path moves the clock: in front of the player, in the background, or between runs.
    enum Where
    {
        Run,
        Background,
        Kill
    };
    /// The clock's count and a store of boosts as the game keeps them, on the stepped clock: a restart brings both back
    /// from the save together.
    class Game
    {
    public:
        Game() { DateTimeProvider::Instance().KeepCount(&seen); }
        Game(const Game&) = delete;
        Game& operator=(const Game&) = delete;
        ~Game()
        {
            store.reset();
            DateTimeProvider::Instance().StopCount(&seen);
        }

        void Open() { store = std::make_unique<TimedBoostManager>(*saved, CoroutineRunner::Instance()); }
        /// Stops the game and starts it again from its save, with `meanwhile` done between the two.
        void Relaunch(const std::function<void()>& meanwhile = {})
        {
            const std::string clock = ToJson(seen), boosts = ToJson(*saved);
            store.reset();
            if (meanwhile)
                meanwhile();
            seen = FromJson<ClockLedger>(clock);
            *saved = FromJson<TimedBoostManagerData>(boosts);
            DateTimeProvider::Instance().KeepCount(&seen);
            Open();
        }
        /// Moves the clock by `seconds` and reads it a second later, after a restart from the save if `restart`
        /// (seen by the running game, then between runs). Gives the seconds that really passed.
        double Step(double seconds, bool restart = false)
        {
            StayAway(seconds);
            double passed = 0;
            if (restart)
            {
                StepSeconds(1.1);
                passed += 1.1;
                Relaunch();
            }
            StepSeconds(1.1);
            return passed + 1.1;
        }
        /// Moves the clock by `seconds` in front of the player, in the background or between runs, and reads it a
        /// little later. Gives the seconds that really passed.
        double MoveClock(Where where, double seconds)
        {
            if (where == Kill)
                Relaunch([&] { StayAway(seconds); });
            else
            {
                DateTimeProvider::Instance().Away(where == Background);
                StayAway(seconds);
                DateTimeProvider::Instance().Away(false);
            }
            StepSeconds(1.1);
            return 1.1;
        }
        /// Two hours at twice the income in the first city.
        void BuyAdvertised() { Income().ActivateLocalBoost("advertised", 2, 7200, Map1); }
        SharedBoost Advertised() { return Income().GetBoost("advertised"); }
        IWorkstationTimedBoostProvider& Income() { return store->IncomeBoost(); }

        ClockLedger seen;
        std::unique_ptr<TimedBoostManagerData> saved = std::make_unique<TimedBoostManagerData>();
        std::unique_ptr<TimedBoostManager> store;
    };
    /// The game opened, the clock `jump` ahead in front of the player and the advertised boost bought `after` seconds
    /// later; it counts the time played since.
    struct BoughtAfterAJump
    {
        BoughtAfterAJump(double jump, double after)
        {
            StepSeconds(1.1);
            game.Open();
            game.Step(jump);
            StepSeconds(after);
            game.BuyAdvertised();
        }
        void Play(double seconds)
        {
            StepSeconds(seconds);
            passed += seconds;
        }
        void Step(double seconds, bool restart = false) { passed += game.Step(seconds, restart); }
        /// The boost has its length less the time played.
        void ExpectLeft(const char* where)
        {
            const SharedBoost boost = game.Advertised();
            ASSERT_TRUE(boost) << where;
            EXPECT_NEAR(boost->TimeLeft().TotalSeconds(), 7200 - passed, 5) << where;
        }

        Game game;
        double passed = 0;
    };
};

TEST_F(BoostTest, MultipliersAddUpWithinTheirScopes)
{
    EXPECT_EQ(income.GetTotalMultiplier(Map1), 1);
    income.ActivateLocalBoost("city", 2, 600, Map1);
    income.ActivateWorkstationBoost("match", 3, 60, Map1, Second);
    EXPECT_EQ(income.GetTotalMultiplier(Map1), 2);
    EXPECT_EQ(income.GetTotalMultiplier(Map1, Second), 5);
    EXPECT_EQ(income.GetTotalMultiplier(Map1, Third), 2);
    EXPECT_FALSE(income.IsAnyBoostActive(Map2, Second));
    EXPECT_FALSE(income.IsAnyWorkstationBoostActive(Map1, Third));
    EXPECT_EQ(income.GetMinimumDurationLeft(Map1).TotalSeconds(), 600);
    EXPECT_EQ(income.GetMinimumDurationLeft(Map1, Second).TotalSeconds(), 60);

    const auto byCity = TimedBoostCalculator::CalculateLocalBoosts(income.ActiveBoosts());
    EXPECT_EQ(TimedBoostCalculator::GetCurrentLocalMultiplier(Map1, byCity), 2);
    EXPECT_EQ(TimedBoostCalculator::GetCurrentLocalDuration(Map1, byCity).TotalSeconds(), 600);
}

TEST_F(BoostTest, ABoostThatOutlastsTheCalendarJustKeepsRunning)
{
    income.ActivateGlobalBoost("gift", 2, 1e30f);
    StayAway(100);
    EXPECT_EQ(income.GetTotalMultiplier(Map1), 2);
    EXPECT_GT(income.GetMinimumDurationLeft(Map1).TotalDays(), 36500);
}

TEST_F(BoostTest, TakingABoostAgainLengthensItInPlace)
{
    income.ActivateGlobalBoost("offer", 2, 600);
    StayAway(100);
    income.ActivateLocalBoost("offer", 3, 600, Map1);
    ASSERT_EQ(income.ActiveBoosts().size(), 1u);
    EXPECT_EQ(income.GetTotalMultiplier(Map5), 3);
    EXPECT_EQ(income.GetBoost("offer")->TimeLeft().TotalSeconds(), 1100);

    income.ActivateLocalBoost("city", 2, 60, Map0);
    income.ActivateLocalBoost("city", 2, 60, Map1);
    EXPECT_EQ(income.ActiveBoosts().size(), 3u);
}

TEST_F(BoostTest, BoostsSurviveARestartAndThoseThatRanOutMeanwhileAreDropped)
{
    income.ActivateGlobalBoost("short", 2, 60);
    income.ActivateGlobalBoost("long", 3, 600);
    const std::string text = ToJson(savedBoosts);
    EXPECT_THAT(text, testing::HasSubstr(R"({"id":"short","mapId":-1,"multiplier":2)"));
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("boostType")));

    StayAway(595);
    auto saved = FromJson<TimedBoostManagerData>(text);
    TimedBoostManager restarted(saved, CoroutineRunner::Instance());
    EXPECT_EQ(restarted.IncomeBoost().GetTotalMultiplier(Map0), 3);

    std::string ended;
    const Subscription listening =
        restarted.IncomeBoost().OnBoostExpired.Subscribe([&](const SharedBoost& boost) { ended += boost->Id; });
    StepSeconds(6.5);
    EXPECT_EQ(ended, "long");
    EXPECT_TRUE(saved.ActiveIncomeBoosts.empty());
}

TEST_F(BoostTest, ASavedBoostWithANegativeMultiplierIsDropped)
{
    income.ActivateGlobalBoost("sound", 3, 600);
    income.ActivateGlobalBoost("damaged", -9, 600);
    auto saved = FromJson<TimedBoostManagerData>(ToJson(savedBoosts));
    TimedBoostManager restarted(saved, CoroutineRunner::Instance());
    EXPECT_EQ(restarted.IncomeBoost().GetTotalMultiplier(Map0), 3);
}

TEST_F(BoostTest, APermanentBoostOnlyChangesItsMultiplierAndOutlastsClearing)
{
    income.ActivateGlobalPermanentBoost("cards", 1);
    income.ActivateGlobalBoost("offer", 2, 60);
    EXPECT_EQ(income.GetTotalMultiplier(Map0), 3);

    income.ActivateGlobalPermanentBoost("cards", 1.5f);
    income.ClearAllBoosts();
    EXPECT_EQ(income.GetTotalMultiplier(Map0), 1.5f);
    EXPECT_EQ(income.GetBoost("cards")->Duration, 1'576'800'000);
    income.ClearBoost("cards");
    EXPECT_TRUE(income.ActiveBoosts().empty());
}

TEST_F(BoostTest, AHandlerFollowsOnlyItsOwnBoostsUntilItIsDisposed)
{
    income.ActivateGlobalBoost("offer", 2, 60);
    LocalTimedBoostHandler city(income, Map0);
    WorkstationTimedBoostHandler second(income, Map0, Second);
    std::vector<float> totals;
    Subscriptions listening;
    listening += second.OnBoostActivated.Subscribe([&] { totals.push_back(second.TotalMultiplier()); });
    listening += second.OnBoostExpired.Subscribe([&] { totals.push_back(second.TotalMultiplier()); });

    income.ActivateWorkstationBoost("match", 10, 60, Map0, Third);
    second.ActivateWorkstationBoost("match", 3, 60);
    city.ActivateLocalBoost("city", 4, 60);
    income.ClearBoost("offer");
    EXPECT_THAT(totals, testing::ElementsAre(5, 9, 7));
    EXPECT_EQ(city.TotalMultiplier(), 4);
    EXPECT_TRUE(second.AnyWorkstationBoostActive());

    EXPECT_EQ(second.MinimumDurationLeft().TotalSeconds(), 60);
    second.ActivateGlobalBoost("gift", 2, 30);
    second.ActivateLocalBoost("elsewhere", 2, 20);
    EXPECT_EQ(second.MinimumDurationLeft().TotalSeconds(), 20);
    EXPECT_EQ(income.GetBoost("elsewhere")->MapId, Map0);
    EXPECT_EQ(income.GetBoost("gift")->MapId, Invalid);

    second.Dispose();
    income.ActivateGlobalBoost("offer", 2, 60);
    EXPECT_EQ(second.TotalMultiplier(), 1);
    EXPECT_EQ(totals.size(), 5u);
}

TEST_F(BoostTest, ABoostTakenWhileTheClockRanAheadRunsItsLengthOnceTheClockIsPutRight)
{
    ClockLedger seen;
    DateTimeProvider::Instance().KeepCount(&seen);
    constexpr double years = 3652 * 86400.0;
    StayAway(years);
    StepSeconds(1.1);
    income.ActivateLocalBoost("offer", 2, 600, Map1);
    StepSeconds(1.1);
    StayAway(-years);
    StepSeconds(1.1);
    DateTimeProvider::Instance().StopCount(&seen);
    ASSERT_TRUE(income.GetBoost("offer"));
    EXPECT_LE(income.GetBoost("offer")->TimeLeft().TotalSeconds(), 600);
    EXPECT_GT(income.GetBoost("offer")->TimeLeft().TotalSeconds(), 590);
    StayAway(601);
    StepSeconds(1.1);
    EXPECT_FALSE(income.GetBoost("offer")) << "not running for ten years";
}

TEST_F(BoostTest, AClockSetBackGivesABoostNoMoreTime)
{
    Game game;
    game.Open();
    game.Income().ActivateLocalBoost("offer", 2, 600, Map1);
    // Away, where the time may have passed.
    DateTimeProvider::Instance().Away(true);
    StayAway(100);
    DateTimeProvider::Instance().Away(false);
    StepSeconds(1.1);
    StayAway(-86400);
    StepSeconds(1.1);
    const double left = game.Income().GetBoost("offer")->TimeLeft().TotalSeconds();
    StayAway(-86400);
    StepSeconds(1.1);
    const double afterAnother = game.Income().GetBoost("offer")->TimeLeft().TotalSeconds();
    EXPECT_LT(left, 500);
    EXPECT_GT(left, 490);
    EXPECT_LT(afterAnother, left);
    EXPECT_GT(afterAnother, left - 2.2) << "the sweep may miss a second";
}

TEST_F(BoostTest, AClockThatGoesAnywhereAndIsPutRightLeavesABoostTheTimeItHad)
{
    // The boost's two hours, a clock sent on a path in steps (each step a reading a second later, "|" a restart from
    // the save), and put right at the end: the boost has what it had, but for the seconds that really passed.
    constexpr double hour = 3600, day = 86400, years = 3652 * day;
    struct Case
    {
        const char* Name;
        std::vector<double> Steps;
        bool Restarts;
    };
    const Case cases[] = {
        {"three hours ahead", {3 * hour, -3 * hour}, false},
        {"a day ahead", {day, -day}, false},
        {"ten years ahead", {years, -years}, false},
        {"a day back", {-day, day}, false},
        {"ten years ahead, put right in two steps", {years, -years / 2, -years / 2}, false},
        {"ahead in steps, put right in one", {hour, 3 * hour, -4 * hour}, false},
        {"back, then ahead, then right", {-day, years, -years, day}, false},
        {"ahead, then back below where it was, then right", {3 * hour, -day, day - 3 * hour}, false},
        {"ahead twice, put right part of the way, back over time seen twice, then right",
         {85884, 3 * hour, -31559, -day, -64069, 85344},
         false},
        {"ten years back, a day on, then the rest", {-years, day, years - day}, false},
        {"ten years back, a day on, then the rest, across restarts", {-years, day, years - day}, true},
        {"three hours ahead, across restarts", {3 * hour, -3 * hour}, true},
        {"a day back, across restarts", {-day, day}, true},
        {"ten years ahead, put right in three steps across restarts",
         {years, -years / 3, -years / 3, -years / 3},
         true},
        {"ahead twice, put right part of the way, back over time seen twice, then right, across restarts",
         {85884, 3 * hour, -31559, -day, -64069, 85344},
         true},
    };
    for (const Case& each : cases)
    {
        Game game;
        game.Open();
        game.BuyAdvertised();
        StepSeconds(1.1);
        double passed = 1.1;
        double path = 0;
        for (const double step : each.Steps)
        {
            // A jump first seen at a start may be real time away, and pays no boost again.
            path += step;
            passed += game.Step(step, each.Restarts);
        }
        ASSERT_NEAR(path, 0, 1e-3) << each.Name;
        const SharedBoost boost = game.Advertised();
        ASSERT_TRUE(boost) << each.Name << ": the boost is gone";
        EXPECT_NEAR(boost->TimeLeft().TotalSeconds(), 7200 - passed, 2.5) << each.Name;
        EXPECT_EQ(game.Income().GetTotalMultiplier(Map1), 2) << each.Name;
        ASSERT_EQ(game.saved->ActiveIncomeBoosts.size(), 1u) << each.Name << ": one boost, not two";
    }
}

TEST_F(BoostTest, ABoostThatRanOutWhileThePlayerWasAwayGetsBackWhatItLostThereWhenTheClockIsPutRightIntoThatTime)
{
    // Two hours of boost, then three hours that the clock jumped over with the game in the background or killed: the
    // boost is over. A clock set back two hours, into that stretch, shows that those two hours did not pass: the
    // boost gets back what it lost in them, an hour, and no more. Left as it is, the time away stays real.
    for (const bool killed : {false, true})
        for (const bool putRight : {false, true})
        {
            const std::string name =
                std::string(killed ? "killed" : "in the background") + (putRight ? ", then put right" : ", and left");
            Game game;
            game.Open();
            game.BuyAdvertised();
            StepSeconds(1.1);
            if (killed)
            {
                game.Relaunch([&] { StayAway(3 * 3600); });
            }
            else
            {
                DateTimeProvider::Instance().Away(true);
                StayAway(3 * 3600);
                DateTimeProvider::Instance().Away(false);
            }
            StepSeconds(1.1);
            ASSERT_FALSE(game.Advertised()) << name;
            if (putRight)
                StayAway(-2 * 3600);
            StepSeconds(1.1);
            const SharedBoost boost = game.Advertised();
            if (!putRight)
            {
                EXPECT_FALSE(boost) << name;
                continue;
            }
            ASSERT_TRUE(boost) << name << ": the hour lost in time that did not pass";
            EXPECT_NEAR(boost->TimeLeft().TotalSeconds(), 3600 - 3.3, 2) << name;
            EXPECT_TRUE(game.saved->LapsedIncomeBoosts.empty()) << name;
        }
}

TEST_F(BoostTest, ABoostBegunAfterADayAwayKeepsItsTimeWhenTheClockIsSetBackIntoThatDayAndForwardAgain)
{
    // A day in the background that may have passed for real, then a boost. Set back a day, the clock comes into that
    // day and the boost follows it there, as one begun while the clock ran ahead would. Forward a day again, the clock
    // shows what it showed when the boost began: the boost has what it had, less the seconds that really passed.
    // The same with the day jumped over in front of the player.
    constexpr double day = 86400;
    for (const bool away : {true, false})
        for (const double forward : {day, day + 600})
        {
            Game game;
            StepSeconds(1.1);
            DateTimeProvider::Instance().Away(away);
            StayAway(day);
            DateTimeProvider::Instance().Away(false);
            StepSeconds(1.1);
            game.Open();
            game.BuyAdvertised();
            StepSeconds(1.1);
            StayAway(-day);
            StepSeconds(1.1);
            StayAway(forward);
            StepSeconds(1.1);
            const SharedBoost boost = game.Advertised();
            ASSERT_TRUE(boost) << away << " " << forward << ": the boost is gone";
            EXPECT_NEAR(boost->TimeLeft().TotalSeconds(), 7200 - 3.3 - (forward - day), 2.5) << away << " " << forward;
        }
}

TEST_F(BoostTest, ABoostBegunAheadAndPutRightKeepsItsTimeOnAPathThatGoesAndComesBackAgain)
{
    // Three hours ahead in front of the player (or a day in the background), a boost of two hours, and the clock put
    // right. Then a path in steps (each read a second later) that ends where it began: the boost has what it had, less
    // the seconds that really passed, and never more than its length on the way.
    constexpr double hour = 3600, day = 86400;
    struct Case
    {
        const char* Name;
        bool Away;
        std::vector<double> Steps;
    };
    const Case cases[] = {
        {"left", false, {}},
        {"up to where it showed ahead and down again", false, {3 * hour, -3 * hour}},
        {"a day back and forward", false, {-day, day}},
        {"up to where it showed ahead, a day back, forward, down again", false, {3 * hour, -day, day, -3 * hour}},
        {"up to where it showed ahead, a day back and down, forward", false, {3 * hour, -day - 3 * hour, day}},
        {"up and down twice", false, {3 * hour, -3 * hour, 3 * hour, -3 * hour}},
        {"after a day away: up, two days back, a day forward", true, {day, -2 * day, day}},
        {"after a day away: up, down, two days back, two forward", true, {day, -day, -2 * day, 2 * day}},
    };
    for (const Case& each : cases)
    {
        Game game;
        const double ahead = each.Away ? day : 3 * hour;
        StepSeconds(1.1);
        DateTimeProvider::Instance().Away(each.Away);
        StayAway(ahead);
        DateTimeProvider::Instance().Away(false);
        StepSeconds(1.1);
        game.Open();
        game.BuyAdvertised();
        StepSeconds(1.1);
        StayAway(-ahead);
        StepSeconds(1.1);
        double passed = 2.2;
        double path = 0;
        for (const double step : each.Steps)
        {
            path += step;
            passed += game.Step(step);
            // Wherever the clock stands on the way, the boost runs with what it has: as the clock shows it ahead
            // again, as it moves back with a clock set back, and as it stands once the clock is right.
            const SharedBoost boost = game.Advertised();
            EXPECT_TRUE(boost) << each.Name << ": gone after " << path;
            if (boost)
            {
                EXPECT_NEAR(boost->TimeLeft().TotalSeconds(), 7200 - passed, 5) << each.Name << " after " << path;
            }
        }
        ASSERT_NEAR(path, 0, 1e-3) << each.Name;
        const SharedBoost boost = game.Advertised();
        ASSERT_TRUE(boost) << each.Name << ": the boost is gone";
        EXPECT_NEAR(boost->TimeLeft().TotalSeconds(), 7200 - passed, 2.5) << each.Name;
    }
}

TEST_F(BoostTest, ABoostBegunAheadKeepsItsTimeWhenTheClockIsSetBackPastWhereItJumpedFrom)
{
    // Ahead in front of the player (or in the background), a boost of two hours; then the clock set back past where it
    // jumped from, into time seen before (each step read a second later, across restarts from the save or not), and
    // brought forward again to where it was before the jump: the boost has its length, less the seconds that really
    // passed, all the way.
    constexpr double hour = 3600, day = 86400, years = 3652 * day;
    struct Case
    {
        const char* Name;
        double Ahead;
        std::vector<double> Steps;
        bool Restarts;
    };
    const Case cases[] = {
        {"ten years ahead, a day further back, forward", years, {-years - day, day}, false},
        {"three hours ahead, a day further back, forward", 3 * hour, {-3 * hour - day, day}, false},
        {"ten years ahead, a day further back, forward in two steps", years, {-years - day, day / 2, day / 2}, false},
        {"ten years ahead, a day further back, forward, across restarts", years, {-years - day, day}, true},
        {"ten years ahead in the background, a day further back, forward", -years, {-years - day, day}, false},
    };
    for (const Case& each : cases)
    {
        Game game;
        StepSeconds(1.1);
        // Ahead in the background, where the time may have passed, when the step is written as a step back.
        DateTimeProvider::Instance().Away(each.Ahead < 0);
        StayAway(std::abs(each.Ahead));
        DateTimeProvider::Instance().Away(false);
        StepSeconds(1.1);
        game.Open();
        game.BuyAdvertised();
        StepSeconds(1.1);
        double passed = 1.1;
        for (const double step : each.Steps)
        {
            passed += game.Step(step, each.Restarts);
            const SharedBoost boost = game.Advertised();
            ASSERT_TRUE(boost) << each.Name << ": gone after a step of " << step;
            EXPECT_NEAR(boost->TimeLeft().TotalSeconds(), 7200 - passed, 5) << each.Name << " after " << step;
        }
    }
}

TEST_F(BoostTest, ABoostThatRanOutAheadRunsOnOnceTheClockIsSetBackPastWhereItJumpedFrom)
{
    // A boost of two hours, the clock three hours ahead in front of the player, where the boost runs out; then set
    // back a day further than it jumped: put right, and a day behind, the boost runs on with what it had, and still
    // does once the clock comes forward again.
    constexpr double hour = 3600, day = 86400;
    Game game;
    game.Open();
    game.BuyAdvertised();
    StepSeconds(1.1);
    StayAway(3 * hour);
    StepSeconds(1.1);
    EXPECT_FALSE(game.Advertised()) << "ran out ahead";
    double passed = 2.2;
    for (const double step : {-3 * hour - day, day})
    {
        passed += game.Step(step);
        const SharedBoost boost = game.Advertised();
        ASSERT_TRUE(boost) << "gone after a step of " << step;
        EXPECT_NEAR(boost->TimeLeft().TotalSeconds(), 7200 - passed, 5) << "after a step of " << step;
    }
}

TEST_F(BoostTest, ABoostWhoseEndASmallStepRightAfterAJumpPassedRunsOnOnceTheClockIsPutRight)
{
    // A boost of two hours; the clock moved on in front of the player to short of its end, and a frame later over it
    // in a step shorter than a jump: the boost ran out in time that did not pass, and once the clock is put right into
    // the jump it runs on with what it had.
    Game game;
    game.Open();
    game.BuyAdvertised();
    StepSeconds(1.1);
    StayAway(7200 - 20);
    StepFrames();
    DateTimeProvider::Instance().See();
    StayAway(50);
    StepFrames();
    DateTimeProvider::Instance().See();
    StepSeconds(1.1);
    ASSERT_FALSE(game.Advertised()) << "ran out ahead";
    // Back by all that it was moved on: where it would be had it not moved.
    const double passed = 2.2 + game.Step(-(7200 - 20 + 50));
    const SharedBoost boost = game.Advertised();
    ASSERT_TRUE(boost);
    EXPECT_NEAR(boost->TimeLeft().TotalSeconds(), 7200 - passed, 5);
}

TEST_F(BoostTest, ABoostKeepsItsTimeOnAPathSetBackThenAheadAwayThenPutRightBetweenRuns)
{
    // A boost of two hours; the clock set back three hours, then further in small steps, then sent ten years ahead in
    // the background, on in front of the player, and put right between runs: the boost has what it had, less the
    // seconds that really passed. So too with the clock set back before the boost, and so left behind again at the
    // end.
    constexpr double hour = 3600, years = 3652 * 86400.0;
    for (const double behind : {0.0, 3600.0, 45473.0})
    {
        Game game;
        StepSeconds(1.1);
        StayAway(-behind);
        StepSeconds(1.1);
        game.Open();
        game.BuyAdvertised();
        StepSeconds(1.1);
        double passed = 1.1, path = 0;
        const auto step = [&](double seconds) {
            path += seconds;
            passed += game.Step(seconds);
        };
        step(-3 * hour);
        for (int small = 0; small < 40; ++small)
        {
            StayAway(-50);
            path -= 50;
            StepFrames(2);
            passed += 2 * FrameSeconds;
        }
        DateTimeProvider::Instance().Away(true);
        StayAway(years);
        path += years;
        DateTimeProvider::Instance().Away(false);
        StepSeconds(1.1);
        passed += 1.1;
        step(5484);
        game.Relaunch([&] { StayAway(-path); });
        StepSeconds(1.1);
        passed += 1.1;
        const SharedBoost boost = game.Advertised();
        ASSERT_TRUE(boost) << "the boost is gone, " << behind << " s behind";
        EXPECT_NEAR(boost->TimeLeft().TotalSeconds(), 7200 - passed, 5) << behind << " s behind";
    }
}

TEST_F(BoostTest, ASavedMoveThatNoPutRightCouldHaveMadeGivesABoostNoMoreThanItsLength)
{
    // A boost of two hours on a clock that the game has watched run up to now; the moves that the save says the
    // clock's put-rights made to its start are damaged. A put-right only ever moves a start back to the clock.
    for (const std::string_view damaged :
         {R"([{"shift":"3650.00:00:00","until":"9999-12-31T23:59:59Z","undone":true}])",
          R"([{"shift":"10675199.02:48:05.4775807","until":"9999-12-31T23:59:59Z","undone":true}])"})
    {
        ClockLedger seen;
        seen.Latest = seen.Position = DateTimeProvider::Instance().UtcNow();
        DateTimeProvider::Instance().KeepCount(&seen);
        const std::shared_ptr<void> stopCounting(nullptr,
                                                 [&seen](void*) { DateTimeProvider::Instance().StopCount(&seen); });
        auto saved = std::make_unique<TimedBoostManagerData>();
        auto store = std::make_unique<TimedBoostManager>(*saved, CoroutineRunner::Instance());
        store->IncomeBoost().ActivateLocalBoost("advertised", 2, 7200, Map1);
        store.reset();
        ASSERT_EQ(saved->ActiveIncomeBoosts.size(), 1u);
        saved->ActiveIncomeBoosts[0]->StartSettled = FromJson<std::vector<ClockSettlement>>(damaged);
        store = std::make_unique<TimedBoostManager>(*saved, CoroutineRunner::Instance());
        StepSeconds(1.1);
        const SharedBoost boost = store->IncomeBoost().GetBoost("advertised");
        ASSERT_TRUE(boost) << damaged;
        EXPECT_LE(boost->TimeLeft().TotalSeconds(), 7200) << damaged << ": begins " << boost->StartDate.ToString();
    }
}

TEST_F(BoostTest, AMomentStoredAheadAndPutRightIsTakenBackOnlyOnceTheClockShowsItAgainAndHoldsAgainBelowIt)
{
    // Stored after two minutes seen three hours ahead, where the clock jumped in the background, and put right. Forward
    // again to a minute short of it, the clock has not shown it again: taken back there, a boost begun then would have
    // more than its length.
    Game game;
    const IDateTimeProvider& clock = DateTimeProvider::Instance();
    StepSeconds(1.1);
    DateTimeProvider::Instance().Away(true);
    StayAway(3 * 3600);
    DateTimeProvider::Instance().Away(false);
    StepSeconds(120);
    const DateTime stored = clock.UtcNow();
    DateTime anchor = stored;
    std::vector<ClockSettlement> made;
    StepSeconds(1.1);
    StayAway(-3 * 3600);
    StepSeconds(1.1);
    clock.Settle(anchor, made);
    const DateTime settled = anchor;
    ASSERT_LT(settled, stored - TimeSpan::FromHours(2));
    ASSERT_EQ(made.size(), 1u);

    StayAway(3 * 3600 - 60);
    StepSeconds(1.1);
    clock.Settle(anchor, made);
    EXPECT_EQ(anchor, settled) << "not yet shown again";
    StayAway(120);
    StepSeconds(1.1);
    clock.Settle(anchor, made);
    EXPECT_EQ(anchor, stored) << "shown again, it stands as it was stored";
    StayAway(-3 * 3600);
    StepSeconds(1.1);
    clock.Settle(anchor, made);
    EXPECT_EQ(anchor, settled) << "below it again, the move holds as it did";
}

TEST_F(BoostTest, ABoostThatRanOutWhileTheClockJumpedIsOverOnceTheClockHasPassedItsEnd)
{
    Game game;
    game.Open();
    game.Income().ActivateLocalBoost("offer", 2, 600, Map1);
    StayAway(3600);
    StepSeconds(1.1);
    EXPECT_FALSE(game.Income().GetBoost("offer")) << "it looks over while the clock is ahead";
    EXPECT_EQ(game.saved->LapsedIncomeBoosts.size(), 1u);
    // Taken again while the clock is ahead, it is one boost once the clock is put right, with both lengths.
    game.Income().ActivateLocalBoost("offer", 2, 600, Map1);
    StepSeconds(1.1);
    StayAway(-3600 + 300);
    StepSeconds(1.1);
    ASSERT_EQ(game.saved->ActiveIncomeBoosts.size(), 1u);
    EXPECT_NEAR(game.Income().GetBoost("offer")->TimeLeft().TotalSeconds(), 600 + 300, 5);
    EXPECT_TRUE(game.saved->LapsedIncomeBoosts.empty());
    // Run out in front of the game, it stays over, whatever the clock does after.
    StepSeconds(901);
    EXPECT_FALSE(game.Income().GetBoost("offer"));
    EXPECT_TRUE(game.saved->LapsedIncomeBoosts.empty());
    StayAway(-600);
    StepSeconds(1.1);
    EXPECT_FALSE(game.Income().GetBoost("offer"));
}

TEST_F(BoostTest, ABoostThatRanOutWhileTheClockRanAheadComesBackWithNoMoreThanItsLength)
{
    Game game;
    game.Open();
    constexpr double years = 3652 * 86400.0;
    StayAway(years);
    StepSeconds(1.1);
    game.Income().ActivateLocalBoost("offer", 2, 600, Map1);
    StayAway(3600);
    StepSeconds(1.1);
    game.Income().ActivateLocalBoost("offer", 2, 600, Map1);
    StepSeconds(1.1);
    StayAway(-years - 3600);
    StepSeconds(1.1);
    ASSERT_TRUE(game.Income().GetBoost("offer"));
    EXPECT_LE(game.Income().GetBoost("offer")->TimeLeft().TotalSeconds(), 1200)
        << "taken twice, it has two lengths, not ten years";
    EXPECT_GT(game.Income().GetBoost("offer")->TimeLeft().TotalSeconds(), 1190);
}

/// A boost bought before an hour's jump ahead in front of the player runs out as play goes on there, for longer than
/// the hour: it ran out only because the clock ran ahead. Put right by the hour, in front of the player or between
/// runs, the clock stands before its end again, and it runs on with its length less the time played; played on past
/// its end from there, it is over.
TEST_F(BoostTest, ABoostBoughtBeforeAJumpAheadThatRanOutInPlayThereRunsOnOnceTheClockIsPutRightBeforeItsEnd)
{
    constexpr double hour = 3600;
    for (const bool restart : {false, true})
    {
        SCOPED_TRACE(restart ? "put right between runs" : "put right in front of the player");
        Game game;
        StepSeconds(1.1);
        game.Open();
        game.BuyAdvertised();
        StepSeconds(60);
        double passed = 60 + game.Step(hour);
        StepSeconds(hour + 100);
        passed += hour + 100;
        EXPECT_FALSE(game.Advertised()) << "run out ahead";
        passed += game.Step(-hour, restart);
        const SharedBoost boost = game.Advertised();
        ASSERT_TRUE(boost) << "put right";
        EXPECT_NEAR(boost->TimeLeft().TotalSeconds(), 2 * hour - passed, 5) << "put right";
        StepSeconds(2 * hour - passed + 60);
        EXPECT_FALSE(game.Advertised()) << "played past its end";
    }
}

TEST_F(BoostTest, ABoostCountsTheTimeItHasRunUpToItsLength)
{
    ITimedBoostProvider& guests = boosts.GuestRateBoost();
    guests.ActivateLocalBoost("bus", 2, 5400, Map1);
    EXPECT_FALSE(guests.IsAnyBoostActive(Map0));
    EXPECT_TRUE(guests.IsAnyBoostActive(Map1));
    const SharedBoost bus = guests.GetBoost("bus");
    StayAway(30);
    EXPECT_NEAR(bus->TimeSpent(), 30, 0.1);
    StayAway(6000);
    EXPECT_EQ(bus->TimeSpent(), 5400);
    EXPECT_EQ(bus->FormattedDuration(), "<nobr>1h 30m</nobr>");

    guests.ActivateGlobalPermanentBoost("cards", 1);
    EXPECT_EQ(guests.GetBoost("cards")->FormattedDuration(), "\u221E");
}

TEST_F(BoostTest, ABoostKeepsItsLengthOnPathsSetBackPastTheJump)
{
    // A boost of two hours bought at a point of the path; each step is taken in front of the player and read a second
    // later. Wherever the clock shows no later than the real time (behind, or put right), the boost has its length less
    // the seconds that really passed since it was bought.
    constexpr double minute = 60, hour = 3600, day = 86400, years = 3652 * day;
    struct Case
    {
        const char* Name;
        std::vector<double> Steps;
        /// Bought after this many steps.
        size_t BuyAfter;
        bool Restarts;
    };
    const Case cases[] = {
        {"before the jump, a minute past it", {years, -years - minute, minute}, 0, false},
        {"before the jump, an hour past it", {years, -years - hour, hour}, 0, false},
        {"ahead, a minute past it", {years, -years - minute, minute}, 1, false},
        {"ahead, an hour past it, across restarts", {years, -years - hour, hour}, 1, true},
        {"ahead, into the jump, then past it", {years, -years + day, -2 * day, day}, 1, false},
        {"ahead, past it, then further", {years, -years - day, -day, day, day}, 1, false},
        {"ahead after two jumps, past both", {years, years, -2 * years - hour, hour}, 2, false},
        {"ahead between two jumps, past both", {years, years, -2 * years - hour, hour}, 1, false},
        {"ahead, past the jump in two steps", {years, years, -years - hour, -years, hour}, 2, false},
        {"ahead between two jumps, past both by a minute", {years, years, -2 * years - minute, minute}, 1, false},
        {"ahead between two jumps, past both by a day", {years, years, -2 * years - day, day}, 1, false},
        {"ahead between two jumps, past both, forward in steps",
         {years, years, -2 * years - hour, 20 * minute, 20 * minute, 20 * minute},
         1,
         false},
        {"ahead between two jumps, past both, across restarts", {years, years, -2 * years - hour, hour}, 1, true},
        {"ahead between two jumps, past the second, then the first",
         {years, years, -years - hour, -years, hour, hour},
         1,
         false},
        {"before two jumps, past both", {years, years, -2 * years - hour, hour}, 0, false},
        {"before an hour's jump and one of ten years, past both", {hour, years, -years - 2 * hour, hour}, 0, false},
        {"between an hour's jump and one of ten years, past both", {hour, years, -years - 2 * hour, hour}, 1, false},
        {"between two jumps, back into the second, past the first",
         {years, years, -years + day, -years - day - hour, hour},
         1,
         false},
        {"ahead between two short jumps, past both", {3 * hour, 3 * hour, -6 * hour - hour, hour}, 1, false},
        {"ahead between two jumps, past both, then ahead again",
         {years, years, -2 * years - hour, hour, years, -years},
         1,
         false},
        {"while behind", {years, -years - day, day}, 2, false},
        {"while behind, forward in hours", {years, -years - day, 6 * hour, 6 * hour, 6 * hour, 6 * hour}, 2, false},
        {"ahead, past it, forward, ahead again and put right", {years, -years - day, day, years, -years}, 1, false},
        {"ahead, past it, forward, ahead again and past that",
         {years, -years - day, day, years, -years - hour, hour},
         1,
         false},
        {"three hours ahead, a minute past it", {3 * hour, -3 * hour - minute, minute}, 1, false},
        {"three hours ahead, a minute past it in steps of seconds",
         {3 * hour, -3 * hour - minute, 20, 20, 20},
         1,
         false},
    };
    for (const Case& each : cases)
    {
        Game game;
        StepSeconds(1.1);
        game.Open();
        double offset = 0, passed = 0;
        bool bought = false;
        for (size_t index = 0; index <= each.Steps.size(); ++index)
        {
            if (index == each.BuyAfter)
            {
                game.BuyAdvertised();
                bought = true;
                passed = 0;
            }
            if (index == each.Steps.size())
                break;
            offset += each.Steps[index];
            passed += game.Step(each.Steps[index], each.Restarts);
            if (!bought || offset > 0)
                continue;
            const SharedBoost boost = game.Advertised();
            ASSERT_TRUE(boost) << each.Name << ": gone after step " << index;
            EXPECT_NEAR(boost->TimeLeft().TotalSeconds(), 7200 - passed, 60) << each.Name << " after step " << index;
        }
    }
}
/// Ten minutes ahead in front of the player, played on there, and three hours ahead: put right by both jumps at once,
/// the clock comes back into time played between them, where it shows the time that passed. It is not behind: the
/// boost bought before both has its length less what passed, time away before the jumps, which may have passed for
/// real, too.
TEST_F(BoostTest, ABoostKeepsItsTimeWhenTheClockIsPutRightOverAJumpAboveAndOneBelowThePlayBetween)
{
    constexpr double minute = 60, hour = 3600;
    struct Case
    {
        const char* Name;
        double Away, Between;
    };
    for (const Case& each : {Case{"an hour away first, half an hour between", hour, 30 * minute},
                             {"half an hour between", 0, 30 * minute},
                             {"an hour away first, five minutes between", hour, 5 * minute}})
    {
        SCOPED_TRACE(each.Name);
        Game game;
        StepSeconds(1.1);
        game.Open();
        game.BuyAdvertised();
        double passed = 0;
        if (each.Away > 0)
        {
            DateTimeProvider::Instance().Away(true);
            passed += game.Step(each.Away) + each.Away;
            DateTimeProvider::Instance().Away(false);
        }
        StepSeconds(20);
        passed += 20 + game.Step(10 * minute);
        StepSeconds(each.Between);
        passed += each.Between + game.Step(3 * hour);
        passed += game.Step(-3 * hour - 10 * minute);
        const SharedBoost boost = game.Advertised();
        ASSERT_TRUE(boost);
        EXPECT_NEAR(boost->TimeLeft().TotalSeconds(), 7200 - passed, 5) << "put right";
        EXPECT_EQ(DateTimeProvider::Instance().Behind(), TimeSpan{}) << "the clock shows the time that passed";
    }
}

/// A short jump ahead in front of the player, a boost bought after it, and play there: a day back puts the clock right
/// over the jump and sets it back by the rest. The boost was bought as much earlier than the clock read, and has its
/// length less the time played while the clock is behind, once it is put right (in front of the player or between
/// runs), and as it runs on: whether the play above the jump was longer than the jump or not, and whether the time
/// that the clock stands for while it is behind ran on past the jump's top or not.
TEST_F(BoostTest, ABoostBoughtAfterAShortJumpAheadHasItsLengthLessThePlayWhenTheClockIsSetBackBelowTheJumpAndPutRight)
{
    constexpr double minute = 60, day = 86400;
    struct Case
    {
        const char* Name;
        double Jump, Before, After;
        bool Restart;
        double Behind = 10 * 60;
    };
    const Case cases[] = {
        {"two minutes ahead, bought six minutes after, forty played there", 2 * minute, 6 * minute, 40 * minute, false},
        {"ten minutes ahead, bought six minutes after, forty played there", 10 * minute, 6 * minute, 40 * minute,
         false},
        {"two minutes ahead, bought half an hour after, set back at once", 2 * minute, 30 * minute, 0, false},
        {"two minutes ahead, bought six minutes after, put right between runs", 2 * minute, 6 * minute, 40 * minute,
         true},
        {"ten minutes ahead, bought ten seconds after, five minutes played there", 10 * minute, 10, 5 * minute, false},
        {"the same, put right between runs", 10 * minute, 10, 5 * minute, true},
        {"the same, three minutes behind", 10 * minute, 10, 5 * minute, false, 3 * minute},
        {"the same, twenty-five minutes behind", 10 * minute, 10, 5 * minute, false, 25 * minute},
        {"two minutes ahead, bought at once, a minute played there, five minutes behind", 2 * minute, 1, minute, false,
         5 * minute},
        {"ten minutes ahead, bought half a minute after, a minute played there, nine minutes behind", 10 * minute, 30,
         minute, false, 550},
        {"the same, put right between runs", 10 * minute, 30, minute, true, 550},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.Name);
        BoughtAfterAJump path(each.Jump, each.Before);
        path.Play(each.After);
        path.Step(-day);
        path.ExpectLeft("a day back");
        path.Play(each.Behind);
        path.Step(day - each.Jump, each.Restart);
        path.ExpectLeft("put right");
        path.Play(minute);
        path.ExpectLeft("a minute on");
    }
}

/// A jump ahead in front of the player, a boost bought after it and play there; then the clock is put right in two
/// steps back, each into what it jumped over. The boost was bought as much earlier than the clock read as the clock was
/// ahead, and has its length less the time played, after each step, between runs as well, and as it runs on.
TEST_F(BoostTest, ABoostBoughtAfterAJumpAheadHasItsLengthLessThePlayWhenTheClockIsPutRightInTwoSteps)
{
    constexpr double minute = 60, hour = 3600, years = 3652 * 86400.0;
    struct Case
    {
        const char* Name;
        double Jump, Played, First;
        bool Restart = false;
    };
    const Case cases[] = {
        {"three hours ahead, forty minutes played, two hours back, then one", 3 * hour, 40 * minute, 2 * hour},
        {"an hour ahead, six minutes played, half an hour back, then half an hour", hour, 6 * minute, hour / 2},
        {"ten minutes ahead, two played, four back, then six", 10 * minute, 2 * minute, 4 * minute},
        {"ten years ahead, an hour played, half of them back, then the rest", years, hour, years / 2},
        {"the same, the second step between runs", years, hour, years / 2, true},
        {"three hours ahead, forty minutes played, the second step between runs", 3 * hour, 40 * minute, 2 * hour,
         true},
        {"an hour ahead, an hour and two minutes played, half an hour back, then half an hour", hour, hour + 2 * minute,
         hour / 2},
        {"the same, the second step between runs", hour, hour + 2 * minute, hour / 2, true},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.Name);
        BoughtAfterAJump path(each.Jump, 30);
        path.Play(each.Played);
        path.Step(-each.First);
        path.ExpectLeft("the first step back");
        path.Play(minute);
        path.Step(-(each.Jump - each.First), each.Restart);
        path.ExpectLeft("put right");
        path.Play(minute);
        path.ExpectLeft("a minute on");
    }
}

TEST_F(BoostTest, ABoostThatRanOutWhileTheClockWasSetBackStaysOverAsTheClockRunsIntoTimeItOnceJumpedOver)
{
    // Ten years ahead and put right in front of the player, seven hours in the background, then a boost of two days.
    // The clock is set back three days, and three days are played, each a long frame: the boost runs out after two,
    // and stays over on the third, when the clock, still three days behind, comes back into the years that it once
    // jumped over. Put right then, it is still over.
    constexpr double hour = 3600, day = 86400, years = 3652 * day;
    ClockLedger seen;
    DateTimeProvider::Instance().KeepCount(&seen);
    const std::shared_ptr<void> stopCounting(nullptr,
                                             [&seen](void*) { DateTimeProvider::Instance().StopCount(&seen); });
    StepSeconds(1.1);
    StayAway(years);
    StepSeconds(1.1);
    StayAway(-years);
    StepSeconds(1.1);
    DateTimeProvider::Instance().Away(true);
    StayAway(7 * hour);
    DateTimeProvider::Instance().Away(false);
    StepSeconds(1.1);
    income.ActivateLocalBoost("advertised", 2, 2 * day, Map1);
    StepSeconds(1.1);
    StayAway(-3 * day);
    StepSeconds(1.1);
    const double expected[] = {day, 0, 0};
    for (int played = 1; played <= 3; ++played)
    {
        Engine::Frame::Step(day);
        StepSeconds(1.1);
        const SharedBoost boost = income.GetBoost("advertised");
        const double left = boost ? boost->TimeLeft().TotalSeconds() : 0;
        EXPECT_NEAR(left, expected[played - 1], 60) << played << " days played";
    }
    StayAway(3 * day);
    StepSeconds(1.1);
    EXPECT_FALSE(income.GetBoost("advertised")) << "put right";
}

TEST_F(BoostTest, ABoostBoughtBetweenTwoJumpsRunsNoLongerThanBoughtWhileTheClockIsSetBackPastBothAndRuns)
{
    // Ten years ahead, a boost of two hours, ten years further, then set back past where the clock jumped from by an
    // hour and left there: after two hours and a quarter of real time the boost has run out. As the clock, an hour
    // behind, runs on into the years that it jumped over, it counts as put right and the hour is given again.
    constexpr double hour = 3600, years = 3652 * 86400.0;
    ClockLedger seen;
    DateTimeProvider::Instance().KeepCount(&seen);
    const std::shared_ptr<void> stopCounting(nullptr,
                                             [&seen](void*) { DateTimeProvider::Instance().StopCount(&seen); });
    StepSeconds(1.1);
    TimedBoostManagerData saved;
    TimedBoostManager store(saved, CoroutineRunner::Instance());
    StayAway(years);
    StepSeconds(1.1);
    store.IncomeBoost().ActivateLocalBoost("advertised", 2, 7200, Map1);
    StepSeconds(1.1);
    StayAway(years);
    StepSeconds(1.1);
    StayAway(-2 * years - hour);
    StepSeconds(1.1);
    for (int quarter = 0; quarter < 9; ++quarter)
        StepSeconds(hour / 4);
    const SharedBoost boost = store.IncomeBoost().GetBoost("advertised");
    EXPECT_FALSE(boost && boost->TimeLeft() > TimeSpan{})
        << (boost ? boost->TimeLeft().TotalSeconds() : 0) << " s left";
}
}

TEST_F(BoostTest, ABoostBoughtWhileTheClockIsBehindKeepsItsTimeOnAPathThatComesBackToWhereItWas)
{
    // The clock set back before the boost, or not; then a path of legs in front of the player, in the background or
    // between runs, that ends where the boost was bought. Wherever the path goes, the boost has what it had, less the
    // seconds that really passed, and the clock is behind by as much as it was.
    constexpr double hour = 3600, day = 86400, years = 3652 * day;
    enum How
    {
        Run,
        Background,
        Kill,
        /// In forty small steps in front of the player, each shorter than a jump, faster than real time.
        Steps,
        /// Played for as long, in real time.
        Play
    };
    struct Leg
    {
        double Seconds;
        How Way;
    };
    struct Case
    {
        const char* Name;
        std::vector<Leg> Legs;
        /// Taken before the boost is bought, with the clock right.
        std::vector<Leg> Before;
        /// How far short of where the boost was bought the path ends: the clock is behind by as much more.
        double Short = 0;
        /// How far behind the clock is set before the boost, where the case tells.
        std::vector<double> Behind = {};
        /// How far behind the legs before leave the clock.
        double BeforeBehind = 0;
    };
    const Case cases[] = {
        // The time away before the boost counts in what the set-back puts the clock behind, and coming forward over it
        // again makes up for it as for the rest.
        {"after hours away, a day back past them and forward again to half an hour short",
         {{-day, Run}, {day - 1800, Run}},
         {{8 * hour, Background}},
         1800},
        {"after hours away, a day back past them and forward again between runs",
         {{-day, Run}, {day - 1800, Kill}},
         {{8 * hour, Background}},
         1800},
        {"after hours away, ten years back and forward in the background in two steps",
         {{-years, Run}, {years / 2, Background}, {years / 2 - 1800, Background}},
         {{8 * hour, Background}},
         1800},
        {"back ten years, forward in steps in the background, and up to it there",
         {{-2000, Run},
          {-years, Background},
          {day, Background},
          {3 * hour, Background},
          {years - day - 3 * hour + 2000, Background}}},
        {"back and forward in small steps, then ten years back and forward between runs",
         {{-2000, Steps}, {2000, Steps}, {-years, Kill}, {years, Kill}}},
        {"forward in small steps, ten years ahead in the background, back a little between runs, small steps back and "
         "forward, and back to it in the background",
         {{2000, Steps},
          {years, Background},
          {-67153, Kill},
          {-2000, Steps},
          {2000, Steps},
          {-(years - 67153 + 2000), Background}}},
        {"ahead a day in front, ten years more, small steps back and forward, and back to it in the background",
         {{76204, Run},
          {years, Run},
          {-2000, Steps},
          {-2000, Steps},
          {2000, Steps},
          {-(76204 + years - 2000), Background}}},
        // Put right into a day away, then set back: what the jump ahead makes up for lands it, beyond the time that it
        // stands for, in that day above where it was put right to, which it is known to have run ahead over.
        {"put right into a day away and set back, a day ahead in front past it, ten years more, and back to it",
         {{76204, Run},
          {years, Run},
          {-2000, Steps},
          {-2000, Steps},
          {2000, Steps},
          {-(76204 + years - 2000), Background}},
         {{day, Background}, {-(day - 28000), Run}, {-59050, Run}},
         0,
         {},
         59050},
        // Time away begun while the clock showed years that did not pass is part of that run ahead.
        {"ten years ahead, small steps back, a day between runs, ten years ahead, small steps on, and back to it in "
         "the background",
         {{years, Run}, {-2000, Steps}, {day, Kill}, {years, Run}, {2000, Steps}, {-(2 * years + day), Background}}},
        // A day away from a clock that was right may have passed: only with the clock further behind than that is
        // it the clock brought forward.
        {"a day between runs, small steps on, ten years ahead, ten hours in the background, and back to it there",
         {{day, Kill}, {2000, Steps}, {years, Run}, {36874, Background}, {-(day + 2000 + years + 36874), Background}},
         {},
         0,
         {170383.0}},
        {"small steps back, a day ahead in the background, ten years back, three hours ahead and back between runs, "
         "and forward to it in front of the player",
         {{-2000, Steps},
          {day, Background},
          {-years, Background},
          {3 * hour, Kill},
          {-3 * hour, Run},
          {years - day + 2000, Run}}},
        // Back in what a jump made up for while the clock was behind, the clock is put right over all that it showed
        // above, following on from where that jump went on past what it made up for, however it jumped there.
        {"back three hours and a day ahead between runs, three hours in the background, and back to it in front",
         {{-3 * hour, Kill}, {76458, Kill}, {3 * hour, Background}, {-76458, Run}}},
        {"ten years between runs, ten more in the background, a day back between runs, small steps on, and back to it "
         "in front",
         {{years, Kill}, {years, Background}, {-day, Kill}, {2000, Steps}, {-(2 * years - day + 2000), Run}}},
        // Back to where jumps that made up for what the clock was behind began, in front of the player or away.
        {"three hours ahead, small steps back, a day between runs, a day in the background, and back to it in front",
         {{3 * hour, Run}, {-2000, Steps}, {day, Kill}, {day, Background}, {-(3 * hour - 2000 + 2 * day), Run}}},
        {"three hours between runs, ten years in the background, a day in front, and back to it in the background",
         {{3 * hour, Kill}, {years, Background}, {81036, Run}, {-(3 * hour + years + 81036), Background}}},
        // The same, after small steps ahead were put right, so that the latest that the clock showed lies above the
        // time that it stands for: the jump in the background goes on over that time seen before, and lets the boost
        // lapse there, past what it made up for; back where the jumps began, none of that passed, and the boost runs
        // on.
        {"after small steps ahead put right, three hours ahead, small steps back, a day between runs, a day in the "
         "background, and back to it in front",
         {{3 * hour, Run}, {-2000, Steps}, {day, Kill}, {day, Background}, {-(3 * hour - 2000 + 2 * day), Run}},
         {{2000, Steps}, {2000, Steps}, {-4000, Run}},
         0,
         {145188.0}},
        {"the same, set back before days of play",
         {{3 * hour, Run}, {-2000, Steps}, {day, Kill}, {day, Background}, {-(3 * hour - 2000 + 2 * day), Run}},
         {{2000, Steps}, {2000, Steps}, {-4000, Run}, {-145188, Run}, {6 * day, Play}},
         0,
         {},
         145188},
        // Behind in time that it ran ahead over, where the jump made up for that in time that nobody saw.
        {"put right into ten years away, set back and played into them; ten years in the background, small steps on, "
         "and back to it there",
         {{years, Background}, {2000, Steps}, {-(years + 2000), Background}},
         {{years, Background}, {-(years - 1000), Run}, {-50000, Run}, {day, Play}},
         0,
         {},
         50000},
        {"the same, then forward a little in the background",
         {{years, Background}, {2000, Steps}, {-(years + 2000), Background}, {1800, Background}},
         {{years, Background}, {-(years - 1000), Run}, {-50000, Run}, {day, Play}},
         -1800,
         {},
         50000},
        // Put right into three hours away and set back a day, the clock stands for time below the top of those hours,
        // and only real time takes it past there: played past that top, the boost ends above it, in time that nobody
        // saw. A jump ahead in the background lets it lapse there; back where the jump began, it runs on, and the clock
        // stands for what it stood for before, the time played and all.
        {"put right into hours away, set back a day and played past their top; ten years in the background and back "
         "to it there",
         {{years, Background}, {-years, Background}},
         {{3 * hour, Background}, {-(3 * hour - 600), Background}, {-day, Run}, {hour, Play}},
         0,
         {},
         day},
        {"the same, and back three hours in front, a day in the background, a day back in front, and back to it "
         "between runs",
         {{years, Background}, {-3 * hour, Run}, {day, Background}, {-day, Run}, {-(years - 3 * hour), Kill}},
         {{3 * hour, Background}, {-(3 * hour - 600), Background}, {-day, Run}, {hour, Play}},
         0,
         {},
         day},
    };
    for (const Case& each : cases)
        for (const double behind : !each.Behind.empty()  ? each.Behind
                                   : each.Before.empty() ? std::vector{0.0, hour, 45473.0, 170922.0}
                                                         : std::vector{0.0})
        {
            const std::string name = fmt::format("{}, {} s behind", each.Name, behind);
            Game game;
            StepSeconds(1.1);
            game.Open();
            double passed = 0;
            const auto take = [&](const Leg& leg) {
                if (leg.Way == Kill)
                    game.Relaunch([&] { StayAway(leg.Seconds); });
                else if (leg.Way == Play)
                {
                    Engine::Frame::Step(leg.Seconds);
                    passed += leg.Seconds;
                }
                else if (leg.Way == Steps)
                    for (int step = 0; step < 40; ++step)
                    {
                        StayAway(leg.Seconds / 40);
                        StepFrames(2);
                        passed += 2 * FrameSeconds;
                    }
                else
                {
                    DateTimeProvider::Instance().Away(leg.Way == Background);
                    StayAway(leg.Seconds);
                    DateTimeProvider::Instance().Away(false);
                }
                StepSeconds(1.1);
                passed += 1.1;
            };
            for (const Leg& leg : each.Before)
                take(leg);
            StayAway(-behind);
            StepSeconds(1.1);
            StepSeconds(1800);
            game.BuyAdvertised();
            StepSeconds(1.1);
            passed = 1.1;
            for (const Leg& leg : each.Legs)
                take(leg);
            EXPECT_NEAR(game.seen.Behind.TotalSeconds(), behind + each.Short + each.BeforeBehind, 60) << name;
            const SharedBoost boost = game.Advertised();
            if (!boost)
            {
                ADD_FAILURE() << "no boost left: " << name;
                continue;
            }
            EXPECT_NEAR(boost->TimeLeft().TotalSeconds(), 7200 - passed, 60) << name;
        }
}

TEST_F(BoostTest, ABoostBoughtAfterTheClockWasPutRightIntoTimeAwayKeepsItsTimeOverAJumpAheadInFrontOfThePlayer)
{
    // Hours away in the background, then the clock set back into that time away, which puts it right, and half an
    // hour played there before the boost is bought. The clock then jumps ahead in front of the player and is set back
    // to half an hour short of where the boost was bought: that jump did not pass, so the boost has what it had, less
    // the seconds that really passed, and the clock is behind by the half hour.
    constexpr double hour = 3600, day = 86400, years = 3652 * day;
    struct Case
    {
        double Away;
        double Back;
        double Ahead;
    };
    const Case cases[] = {{3 * hour, hour, years}, {3 * hour, hour, day}, {8 * hour, 4 * hour, years}};
    for (const Case& each : cases)
    {
        const std::string name =
            fmt::format("{} s away, {} s back into it, {} s ahead", each.Away, each.Back, each.Ahead);
        Game game;
        StepSeconds(1.1);
        game.Open();
        DateTimeProvider::Instance().Away(true);
        StayAway(each.Away);
        DateTimeProvider::Instance().Away(false);
        StepSeconds(600);
        StayAway(-each.Back);
        StepSeconds(1.1);
        StepSeconds(1800);
        game.BuyAdvertised();
        StepSeconds(1.1);
        double passed = 1.1;
        passed += game.Step(each.Ahead);
        passed += game.Step(-each.Ahead - 1800);
        EXPECT_NEAR(game.seen.Behind.TotalSeconds(), 1800, 60) << name;
        const SharedBoost boost = game.Advertised();
        EXPECT_TRUE(boost) << name;
        if (boost)
        {
            EXPECT_NEAR(boost->TimeLeft().TotalSeconds(), 7200 - passed, 60) << name;
        }
    }
}

TEST_F(BoostTest, ABoostKeepsItsTimeWhenTheClockGoesTenYearsAheadAndBackInTheBackgroundTimeAndAgain)
{
    // A boost of two hours; then, twice, ten years ahead in the background, half an hour more of boost bought there
    // (the same boost lengthened, or another), and back to where the clock was, in the background. Whether the clock
    // was right before or set back: it is as far behind as it was, and the boost has what it had, and the half hours,
    // less the seconds that really passed.
    constexpr double years = 3652 * 86400.0;
    for (const double behind : {0.0, 4227.0})
        for (const bool lengthened : {false, true})
        {
            const std::string name = fmt::format("{} s behind, {}", behind, lengthened ? "lengthened" : "another");
            Game game;
            StepSeconds(1.1);
            game.Open();
            StayAway(-behind);
            StepSeconds(600);
            game.BuyAdvertised();
            StepSeconds(1.1);
            double passed = 1.1, bought = 7200;
            for (int round = 1; round <= 2; ++round)
            {
                DateTimeProvider::Instance().Away(true);
                StayAway(years);
                DateTimeProvider::Instance().Away(false);
                StepSeconds(1.1);
                if (lengthened)
                {
                    game.Income().ActivateLocalBoost("advertised", 2, 1800, Map1);
                    bought += 1800;
                }
                else
                    game.Income().ActivateGlobalBoost("script", 2, 1800);
                StepSeconds(3);
                DateTimeProvider::Instance().Away(true);
                StayAway(-years);
                DateTimeProvider::Instance().Away(false);
                StepSeconds(1.1);
                passed += 5.2;
                EXPECT_NEAR(game.seen.Behind.TotalSeconds(), behind, 60) << name << ", round " << round;
                const SharedBoost boost = game.Advertised();
                EXPECT_NEAR(boost ? boost->TimeLeft().TotalSeconds() : 0, bought - passed, 60)
                    << name << ", round " << round;
            }
        }
}

namespace
{
/// One leg of a path for the boost tables below.
enum class Way
{
    Run,
    Background,
    Kill,
    /// In forty small steps in front of the player, each shorter than a jump, faster than real time.
    Steps,
    /// Played for as long, in real time.
    Play,
    /// Notes where the clock stands, for a later leg to come back to.
    Mark,
    /// Back (or on) to the last mark, and `Seconds` above it: in front of the player.
    ToMarkRun,
    ToMarkBackground,
    ToMarkKill,
    /// Half an hour more of the advertised boost, or a boost of its own of half an hour.
    Lengthen,
    BuyOther
};
struct PathLeg
{
    double Seconds;
    Way How;
};
}

TEST_F(BoostTest, ABoostOnAPathThatComesBackNeverHasMoreThanItWasGivenLessTheTimePlayed)
{
    // The clock right or set back before a two-hour boost; then a path of legs. What the boost has never exceeds what
    // it was given, less the seconds played in front of the player; a path whose every leg the game saw (in front of
    // the player) leaves it exactly that, and one that comes back where it was leaves the clock as far behind.
    constexpr double hour = 3600, day = 86400, years = 3652 * day;
    struct Case
    {
        const char* Name;
        std::vector<PathLeg> Legs;
        /// Every leg told apart: the boost has exactly what it was given less the time played.
        bool Exact = false;
        /// How much further behind than before the path leaves the clock; none when it does not tell.
        std::optional<double> Further = 0.0;
        std::vector<double> Behind = {0.0, 600.0, 3 * hour, 2 * day};
    };
    using enum Way;
    const Case cases[] = {
        // Ten years ahead in the background and back to a little above where that jump began.
        {"ten years in the background, small steps, back to 12 s above there in the background",
         {{0, Mark}, {years, Background}, {2000, Steps}, {12, ToMarkBackground}},
         false,
         -12.0},
        {"the same, back to where it began exactly",
         {{0, Mark}, {years, Background}, {2000, Steps}, {0, ToMarkBackground}}},
        {"the same, back to 30 s below where it began",
         {{0, Mark}, {years, Background}, {2000, Steps}, {-30, ToMarkBackground}},
         false,
         30.0,
         {600.0, 3 * hour, 2 * day}},
        {"the same, back to 59 s above in front",
         {{0, Mark}, {years, Background}, {2000, Steps}, {59, ToMarkRun}},
         false,
         -59.0},
        {"the same, back to 90 s above in front",
         {{0, Mark}, {years, Background}, {2000, Steps}, {90, ToMarkRun}},
         false,
         std::nullopt},
        {"the same, back to half an hour above between runs",
         {{0, Mark}, {years, Background}, {2000, Steps}, {1800, ToMarkKill}},
         false,
         std::nullopt},
        {"twice ten years in the background and back to 12 s above",
         {{0, Mark},
          {years, Background},
          {2000, Steps},
          {12, ToMarkBackground},
          {0, Mark},
          {years, Background},
          {2000, Steps},
          {12, ToMarkBackground}},
         false,
         -24.0},
        // Boosts bought or lengthened while ten years ahead, then back.
        {"ten years ahead in the background, lengthened there, back to 12 s above",
         {{0, Mark}, {years, Background}, {0, Lengthen}, {12, ToMarkBackground}},
         false,
         -12.0},
        {"ten years ahead in the background, another bought there, back to 12 s above",
         {{0, Mark}, {years, Background}, {0, BuyOther}, {12, ToMarkBackground}},
         false,
         -12.0},
        {"ten years ahead in front, lengthened there, back to 12 s above in front",
         {{0, Mark}, {years, Run}, {0, Lengthen}, {12, ToMarkRun}},
         true,
         -12.0},
        {"ten years ahead between runs, another bought, back half an hour below, then on two hours in the background",
         {{0, Mark}, {years, Kill}, {0, BuyOther}, {-1800, ToMarkRun}, {2 * hour, Background}},
         false,
         std::nullopt},
        {"lengthened ahead, back above, set back an hour more and played an hour",
         {{0, Mark}, {years, Background}, {0, Lengthen}, {12, ToMarkBackground}, {-hour, Run}, {hour, Play}},
         false,
         std::nullopt},
        {"lengthened ahead twice, back to where it began twice, with a day between runs after",
         {{0, Mark},
          {years, Background},
          {0, Lengthen},
          {5, ToMarkBackground},
          {0, Mark},
          {years, Background},
          {0, Lengthen},
          {5, ToMarkBackground},
          {day, Kill}},
         false,
         std::nullopt},
        // Several jumps, then back to where the first began.
        {"three hours ahead, steps back, a day between runs, a day in the background, back within a minute, in front",
         {{0, Mark}, {3 * hour, Run}, {-2000, Steps}, {day, Kill}, {day, Background}, {30, ToMarkRun}},
         false,
         -30.0},
        {"the same all in front of the player, back to where it began",
         {{0, Mark}, {3 * hour, Run}, {-2000, Steps}, {day, Run}, {day, Run}, {0, ToMarkRun}},
         true},
        {"the same all in front, back to a minute and a half above",
         {{0, Mark}, {3 * hour, Run}, {-2000, Steps}, {day, Run}, {day, Run}, {90, ToMarkRun}},
         true,
         -90.0,
         {600.0, 3 * hour, 2 * day}},
        {"three hours between runs, ten years in the background, a day in front, back 40 s below in the background",
         {{0, Mark}, {3 * hour, Kill}, {years, Background}, {day, Run}, {-40, ToMarkBackground}},
         false,
         std::nullopt},
        {"a day in the background, back to where it began between runs",
         {{0, Mark}, {day, Background}, {0, ToMarkKill}},
         false,
         std::nullopt},
        {"a day in the background, back to where it began in front, then a day in the background again",
         {{0, Mark}, {day, Background}, {0, ToMarkRun}, {day, Background}},
         false,
         std::nullopt},
        // Bought or lengthened in the jumps, then back to where the first of them began.
        {"three hours between runs, ten years in the background, another bought, a day in front, back to it there",
         {{0, Mark}, {3 * hour, Kill}, {years, Background}, {0, BuyOther}, {day, Run}, {0, ToMarkBackground}},
         false,
         0.0,
         {0.0, 600.0, 2 * day}},
        {"the same, lengthened there, then three hours in the background",
         {{0, Mark},
          {3 * hour, Kill},
          {years, Background},
          {0, Lengthen},
          {day, Run},
          {0, ToMarkBackground},
          {3 * hour, Background}},
         false,
         std::nullopt},
        {"three hours ahead, steps back, a day between runs, another bought, a day in the background, back in front",
         {{0, Mark}, {3 * hour, Run}, {-2000, Steps}, {day, Kill}, {0, BuyOther}, {day, Background}, {30, ToMarkRun}},
         false,
         std::nullopt},
        {"the same, lengthened there, back in front and set back an hour more",
         {{0, Mark},
          {3 * hour, Run},
          {-2000, Steps},
          {day, Kill},
          {0, Lengthen},
          {day, Background},
          {30, ToMarkRun},
          {-hour, Background}},
         false,
         std::nullopt},
        // Back inside what the jump made up for, and around its end.
        {"ten years in front, back to an hour above where it began",
         {{0, Mark}, {years, Run}, {hour, ToMarkRun}},
         true,
         -hour,
         {3 * hour, 2 * day}},
        {"ten years in the background, back to 300 s above where it began, played an hour",
         {{0, Mark}, {years, Background}, {300, ToMarkRun}, {hour, Play}},
         false,
         std::nullopt},
        {"ten years in the background, back to 300 s above where it began, ten years ahead in front and back there",
         {{0, Mark}, {years, Background}, {300, ToMarkRun}, {0, Mark}, {years, Run}, {0, ToMarkRun}},
         false,
         std::nullopt},
        {"set back a day more, ten years in the background, back to where the boost was bought",
         {{0, Mark}, {-day, Run}, {years, Background}, {0, ToMarkRun}},
         false,
         0.0},
        {"set back a day more, ten years between runs, back to an hour above where the boost was bought",
         {{0, Mark}, {-day, Run}, {years, Kill}, {hour, ToMarkRun}},
         false,
         std::nullopt},
    };
    for (const Case& each : cases)
        for (const double behind : each.Behind)
        {
            const std::string name = fmt::format("{}, {} s behind", each.Name, behind);
            Game game;
            StepSeconds(1.1);
            game.Open();
            StayAway(-behind);
            StepSeconds(1.1);
            StepSeconds(1800);
            game.BuyAdvertised();
            StepSeconds(1.1);
            double passed = 1.1, given = 7200, otherPassed = 0, other = 0;
            WallClock::TimePoint mark = WallClock::UtcNow();
            const auto step = [&](double seconds) {
                StepSeconds(seconds);
                passed += seconds;
                otherPassed += seconds;
            };
            const auto toMark = [&](double above) {
                return std::chrono::duration<double>(mark - WallClock::UtcNow()).count() + above;
            };
            for (const PathLeg& leg : each.Legs)
            {
                switch (leg.How)
                {
                case Mark: mark = WallClock::UtcNow(); continue;
                case Lengthen:
                    game.Income().ActivateLocalBoost("advertised", 2, 1800, Map1);
                    given += 1800;
                    break;
                case BuyOther:
                    game.Income().ActivateGlobalBoost("script", 2, 1800);
                    other += 1800;
                    otherPassed = 0;
                    break;
                case Kill: game.Relaunch([&] { StayAway(leg.Seconds); }); break;
                case ToMarkKill: {
                    const double by = toMark(leg.Seconds);
                    game.Relaunch([&] { StayAway(by); });
                    break;
                }
                case Play:
                    Engine::Frame::Step(leg.Seconds);
                    passed += leg.Seconds;
                    otherPassed += leg.Seconds;
                    break;
                case Steps:
                    for (int index = 0; index < 40; ++index)
                    {
                        StayAway(leg.Seconds / 40);
                        StepFrames(2);
                        passed += 2 * FrameSeconds;
                        otherPassed += 2 * FrameSeconds;
                    }
                    break;
                default: {
                    const bool away = leg.How == Background || leg.How == ToMarkBackground;
                    const double by = leg.How == Run || leg.How == Background ? leg.Seconds : toMark(leg.Seconds);
                    DateTimeProvider::Instance().Away(away);
                    StayAway(by);
                    DateTimeProvider::Instance().Away(false);
                }
                }
                step(1.1);
            }
            const SharedBoost boost = game.Advertised();
            const double left = boost ? boost->TimeLeft().TotalSeconds() : 0;
            EXPECT_LE(left, given - passed + 60) << "boost minted: " << name;
            if (each.Exact)
            {
                EXPECT_NEAR(left, given - passed, 60) << name;
            }
            if (other > 0)
            {
                const SharedBoost bought = game.Income().GetBoost("script");
                const double otherLeft = bought ? bought->TimeLeft().TotalSeconds() : 0;
                EXPECT_LE(otherLeft, other - otherPassed + 60) << "other boost minted: " << name;
            }
            if (each.Further)
            {
                EXPECT_NEAR(game.seen.Behind.TotalSeconds(), behind + *each.Further, 60) << name;
            }
        }
}

TEST_F(BoostTest, ABoostBoughtTenYearsAheadWhileTheClockWasBehindHasNoMoreThanItsLengthOnceSetBackBelowTheJump)
{
    // The clock set back, ten years ahead (between runs, in the background or in front of the player) and a half-hour
    // boost bought there; set back in front of the player below where that jump began, and brought on again (in the
    // background, in front or between runs), up to that jump or past it. However much of that was real time, the
    // boost was bought for half an hour: it has no more than that, less the seconds played.
    constexpr double hour = 3600, day = 86400, years = 3652 * day;
    struct Case
    {
        const char* Name;
        Where Jump;
        double Below;
        double On;
        Where OnWay;
    };
    const Case cases[] = {
        {"ahead between runs, half an hour below, two hours on in the background", Kill, 1800, 2 * hour, Background},
        {"ahead between runs, half an hour below, two hours on in front", Kill, 1800, 2 * hour, Run},
        {"ahead between runs, half an hour below, two hours on between runs", Kill, 1800, 2 * hour, Kill},
        {"ahead between runs, half an hour below, on to where it jumped from in front", Kill, 1800, 1830, Run},
        {"ahead between runs, a day below, on to where it jumped from in front", Kill, day, day + 30, Run},
        {"ahead between runs, a day below, on to where it jumped from in the background", Kill, day, day + 30,
         Background},
        {"ahead in the background, half an hour below, two hours on in front", Background, 1800, 2 * hour, Run},
        {"ahead in the background, a day below, on to where it jumped from in front", Background, day, day + 30, Run},
        {"ahead in front, half an hour below, two hours on in front", Run, 1800, 2 * hour, Run},
        {"ahead in front, a day below, on to where it jumped from in front", Run, day, day + 30, Run},
        {"ahead between runs, half an hour below, three days on in front", Kill, 1800, 3 * day, Run},
    };
    for (const Case& each : cases)
        for (const double behind : {0.0, 600.0, 3 * hour, 2 * day})
        {
            const std::string name = fmt::format("{}, {} s behind", each.Name, behind);
            Game game;
            StepSeconds(1.1);
            game.Open();
            StayAway(-behind);
            StepSeconds(1.1);
            const WallClock::TimePoint from = WallClock::UtcNow();
            game.MoveClock(each.Jump, years);
            game.Income().ActivateGlobalBoost("script", 2, 1800);
            StepSeconds(1.1);
            game.MoveClock(Run, std::chrono::duration<double>(from - WallClock::UtcNow()).count() - each.Below);
            game.MoveClock(each.OnWay, each.On);
            const SharedBoost boost = game.Income().GetBoost("script");
            EXPECT_LE(boost ? boost->TimeLeft().TotalSeconds() : 0, 1800 - 3.3 + 60) << name;
        }
}

/// An hour's jump ahead in front of the player and longer play there than the hour, put right over the jump, and ten
/// minutes on: what the clock showed ahead up to its latest reading is time seen, above the clock. Then a day's jump,
/// over that time and the boost's end, in the background, between runs or in front of the player, ten minutes there,
/// and the day put right, in front of the player or between runs. A jump away may have been real time, but once it is
/// put right it was not: the boost, bought before the first jump or after it, ran out only because the clock jumped
/// over its end, and runs on with its length less the time played.
TEST_F(BoostTest, ABoostWhoseEndADayAheadJumpedOverAfterAPutRightOverLongerPlayRunsOnOnceTheClockIsPutRight)
{
    constexpr double hour = 3600, day = 86400;
    struct Case
    {
        const char* Name;
        bool BoughtAhead;
        Where Ahead;
        Where Back;
    };
    const Case cases[] = {
        {"bought ahead, away in the background, put right in front", true, Background, Run},
        {"bought ahead, away between runs, put right in front", true, Kill, Run},
        {"bought ahead, away in the background, put right between runs", true, Background, Kill},
        {"bought before, away between runs, put right in front", false, Kill, Run},
        {"bought before, away in the background, put right in front", false, Background, Run},
        {"bought ahead, ahead in front, put right in front", true, Run, Run},
        {"bought before, ahead in front, put right between runs", false, Run, Kill},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.Name);
        Game game;
        StepSeconds(1.1);
        game.Open();
        double passed = 0;
        if (!each.BoughtAhead)
        {
            game.BuyAdvertised();
            StepSeconds(60);
            passed += 60;
        }
        passed += game.MoveClock(Run, hour);
        if (each.BoughtAhead)
        {
            StepSeconds(60);
            game.BuyAdvertised();
        }
        StepSeconds(hour + 100);
        passed += hour + 100;
        passed += game.MoveClock(Run, -hour);
        StepSeconds(600);
        passed += 600;
        passed += game.MoveClock(each.Ahead, day);
        StepSeconds(600);
        passed += 600;
        passed += game.MoveClock(each.Back, -day);
        const SharedBoost boost = game.Advertised();
        EXPECT_TRUE(boost) << "put right before its end";
        if (!boost)
            continue;
        EXPECT_NEAR(boost->TimeLeft().TotalSeconds(), 2 * hour - passed, 5);
        StepSeconds(2 * hour - passed + 60);
        EXPECT_FALSE(game.Advertised()) << "played past its end";
    }
}
}
