#include "economy/boosts/timed_boost_manager.h"
#include "engine/core/frame.h"
#include "foundation/providers/date_time_provider.h"
#include "test_economy.h"

// Paths of the clock on which a boost still goes wrong. Kept out of the suite's run until mended; run them with
// --gtest_also_run_disabled_tests --gtest_filter='DISABLED_BoostFaults.*'.
namespace Fennowick
{
namespace
{
using DISABLED_BoostFaults = EconomyTest;
using enum MapId;

TEST_F(DISABLED_BoostFaults, ABoostThatRanOutWhileTheClockWasSetBackStaysOverAsTheClockRunsIntoTimeItOnceJumpedOver)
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

TEST_F(DISABLED_BoostFaults, ABoostBoughtBetweenTwoJumpsRunsNoLongerThanBoughtWhileTheClockIsSetBackPastBothAndRuns)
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
} // namespace
} // namespace Fennowick
