#include "app/session/application_session.h"
#include "economy/idle/idle_reward_calculator.h"
#include "economy/idle/idle_reward_manager.h"
#include "economy/ids/tutorial_step_state_provider.h"
#include "engine/core/frame.h"
#include "services/analytics/analytics_data.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/play_counters.h"
#include "test_economy.h"

namespace Fennowick
{
namespace
{
struct HeldAdvertisement final : IAdManager
{
    bool IsShowing() const override { return static_cast<bool>(Reward); }
    Task<> Initialize(bool) override { return CompletedTask(); }
    void ShowRewardedAd(AdType, const std::string&, std::function<void()> rewarded) override
    {
        Reward = std::move(rewarded);
    }
    void UpdateLocalAnalyticsInstance(Handle<Ads::ILocalAdsAnalytics>) override {}
    void ShowPrivacySettings() override {}
    bool IsReady(AdType) const override { return true; }
    bool IsGDPRGeography() const override { return false; }

    std::function<void()> Reward;
};

struct Lessons final : ITutorialStepStateProvider
{
    bool WasStepTriggered(TutorialStepId) const override { return true; }
    bool IsStepInProgress(TutorialStepId) const override { return false; }
    bool IsStepComplete(TutorialStepId) const override { return Complete; }

    bool Complete = true;
};

class IdleRewardTest : public EconomyTest
{
protected:
    IdleRewardTest()
    {
        DateTimeProvider::Instance().KeepCount(&seen);
        listening = idle.OnIdleRewardReady.Subscribe([this](Number reward, TimeSpan) { offered = Plain(reward); });
    }
    ~IdleRewardTest() override { DateTimeProvider::Instance().StopCount(&seen); }

    /// To the background and back, as the application tells the clock and then the game.
    void Leave(double seconds)
    {
        offered = 0;
        DateTimeProvider::Instance().Away(true);
        ApplicationSession::OnPause.Raise(true);
        StayAway(seconds);
        DateTimeProvider::Instance().Away(false);
        ApplicationSession::OnPause.Raise(false);
    }

    /// A second of frames, in which the clock is seen running; the city makes nothing meanwhile, so that what it
    /// earns is only what time away pays.
    void Play()
    {
        const double perSecond = std::exchange(venue.PerSecond, 0);
        venue.OnProductionChanged.Raise();
        StepSeconds(1.1);
        DateTimeProvider::Instance().See();
        venue.PerSecond = perSecond;
        venue.OnProductionChanged.Raise();
    }

    /// One long frame, in which the clock runs as long as real time; the city makes nothing meanwhile.
    void Live(double seconds)
    {
        const double perSecond = std::exchange(venue.PerSecond, 0);
        venue.OnProductionChanged.Raise();
        Engine::Frame::Step(seconds);
        DateTimeProvider::Instance().See();
        venue.PerSecond = perSecond;
        venue.OnProductionChanged.Raise();
    }

    struct Step
    {
        /// Seconds the clock moves while the game is away, or while it plays when `Playing`.
        double Move;
        /// What the return offers, and is collected.
        double Offered;
        bool Playing = false;
        /// While `Playing`: the time passes for real, as the game runs, rather than the clock jumping.
        bool Lived = false;
    };
    struct Path
    {
        const char* Name;
        std::vector<Step> Steps;
    };

    /// Walks each path from a city just left, playing a second after every return, and checks what each return offers
    /// and that what was collected is all that was paid.
    void Walk(std::span<const Path> paths)
    {
        for (const Path& each : paths)
        {
            seen = {};
            DateTimeProvider::Instance().KeepCount(&seen);
            Play();
            saved = {.LastActiveTime = clock.UtcNow(), .IdleRewardClaimed = true};
            const double before = Earned();
            double collected = 0;
            for (const Step& step : each.Steps)
            {
                if (step.Playing)
                {
                    if (step.Lived)
                        Live(step.Move);
                    else
                        StayAway(step.Move);
                    Play();
                    continue;
                }
                Leave(step.Move);
                // Within the seconds played after each return.
                EXPECT_NEAR(offered, step.Offered, 10) << each.Name << " after " << step.Move;
                if (offered > 0)
                    idle.ApplyIdleReward(IdleRewardSource::None, false);
                collected += offered;
                Play();
            }
            EXPECT_NEAR(Earned() - before, collected, 10) << each.Name << ": nothing more was paid";
        }
    }

    double Earned() { return Money() - WalletsManager::StartingMoney; }

    IIdleRewardSettings settings{
        {.MinOfflineTime = 60, .MaxOfflineTime = 7200, .AdMultiplier = 2, .HardPrice = 10, .HardMultiplier = 3}};
    IdleRewardData saved{.IdleRewardClaimed = true};
    /// What the game has seen of the clock, kept as the game keeps it.
    ClockLedger seen;
    HeldAdvertisement ads;
    Lessons tutorial;
    AnalyticsData counted;
    Analytics counters{counted};
    const IDateTimeProvider& clock = DateTimeProvider::Instance();
    IdleRewardManager idle{MapId::Map0,
                           settings,
                           clock,
                           ads,
                           production,
                           tutorial,
                           counters,
                           AnalyticsManager::Instance(),
                           MakeOwned<MapIdleRewardManager>(MapId::Map0, saved, settings, clock,
                                                           production.SoftCurrencyWallet(), income, production),
                           ApplicationSession::OnPause};
    Subscription listening;
    double offered = 0;
};

TEST_F(IdleRewardTest, AShortAbsenceIsPaidSilentlyAndALongerOneGrowsUpToTheMaximum)
{
    StayAway(300); // time spent playing
    Leave(60);
    EXPECT_EQ(offered, 0);
    EXPECT_EQ(Earned(), 120);
    EXPECT_EQ(counters.IdleRewardInteractionCount(), 0);

    Leave(600);
    EXPECT_DOUBLE_EQ(offered, 1200);
    Leave(100);
    EXPECT_DOUBLE_EQ(offered, 1400) << "what was not collected still counts";
    Leave(3 * 86400);
    EXPECT_DOUBLE_EQ(offered, 14400);

    idle.ApplyIdleReward(IdleRewardSource::None, false);
    idle.ApplyIdleReward(IdleRewardSource::None, true);
    EXPECT_DOUBLE_EQ(Earned(), 120 + 14400);
    EXPECT_EQ(counters.IdleRewardInteractionCount(), 1);
}

TEST_F(IdleRewardTest, NothingIsPaidForAClockSetBackOrDuringTheTutorial)
{
    tutorial.Complete = false;
    Leave(600);
    EXPECT_EQ(saved.LastActiveTime, clock.UtcNow());
    tutorial.Complete = true;
    Leave(-3600);
    EXPECT_EQ(offered, 0);
    EXPECT_EQ(Earned(), 0);
}

/// A return that leaves nothing to pay, after which the player plays four hours and then leaves for a second.
struct ReturnWithNothingToPay
{
    const char* Name;
    double Away;
    double ProductionAtReturn;

    friend void PrintTo(const ReturnWithNothingToPay& each, std::ostream* out) { *out << each.Name; }
};

class TimeSpentPlaying : public IdleRewardTest, public testing::WithParamInterface<ReturnWithNothingToPay>
{
};

TEST_P(TimeSpentPlaying, IsNeverPaidAsTimeAway)
{
    const auto produce = [this](double perSecond) {
        venue.PerSecond = perSecond;
        venue.OnProductionChanged.Raise();
    };
    produce(GetParam().ProductionAtReturn);
    Leave(GetParam().Away);
    EXPECT_EQ(offered, 0);
    produce(2);
    StayAway(4 * 3600.0);
    Leave(1);
    EXPECT_EQ(offered, 0);
    EXPECT_EQ(Earned(), 2) << "only the second away is paid";
    EXPECT_TRUE(saved.IdleRewardClaimed);
}

INSTANTIATE_TEST_SUITE_P(IdleRewardTest, TimeSpentPlaying,
                         testing::Values(ReturnWithNothingToPay{"ClockSetBackThreeHours", -3 * 3600.0, 2},
                                         ReturnWithNothingToPay{"CityProducedNothing", 600, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(IdleRewardTest, AnyStretchOfTheClockIsPaidOnceWhereverItIsSetAndPutRight)
{
    constexpr double hour = 3600, years = 10 * 365.25 * 86400;
    const Path paths[] = {
        // Set back into time away is put right: the hour beyond the maximum is paid once time away runs through it.
        {"set back and forward again",
         {{3 * hour, 14400}, {-3 * hour, 0}, {3 * hour, 7200}, {-3 * hour, 0}, {3 * hour, 0}}},
        {"then real time goes on", {{3 * hour, 14400}, {-3 * hour, 0}, {3 * hour, 7200}, {hour, 7200}}},
        {"set back a day", {{-86400, 0}, {86400 - 600, 0}, {1200, 1200}}},
        {"ten years ahead and put right", {{years, 14400}, {-years, 0}, {3 * hour, 14400}, {600, 1200}}},
        {"ten years ahead while playing", {{years, 0, true}, {-years, 0}, {600, 1200}, {600, 1200}}},
        {"set back into an absence longer than the maximum", {{4 * hour, 14400}, {-3 * hour, 0}, {600, 1200}}},
        {"put right, then past it, then set back into it",
         {{years, 14400}, {-years, 0}, {600, 1200}, {years, 14400}, {-years + 1200, 0}, {600, 1200}}},
        {"put right and set back again", {{years, 14400}, {-years, 0}, {600, 1200}, {-600, 0}, {600, 0}, {120, 240}}},
        {"ten years ahead, away past the maximum there, then put right",
         {{years, 14400}, {3 * hour, 14400}, {-years - 3 * hour, 0}, {600, 1200}}},
        {"ten years ahead, then a jump there, then put right",
         {{years, 14400}, {years, 14400}, {-2 * years, 0}, {600, 1200}}},
        {"put right, then ahead again within the stretch, and put right again",
         {{years, 14400}, {-years, 0}, {600, 1200}, {years / 2, 14400}, {-years / 2, 0}, {600, 1200}}},
        {"put right, then into the later stretch, then back",
         {{years, 14400},
          {3 * hour, 14400},
          {-years - 3 * hour, 0},
          {600, 1200},
          {years + hour / 2, 14400},
          {600, 1200},
          {-years - hour / 2 - 1200, 0},
          {600, 0},
          {hour, 7200}}},
        {"a jump from time already paid into an earlier stretch, then put right below where it landed",
         {{years, 14400},
          {3 * hour, 14400},
          {-years - 6 * hour, 0},
          {years / 2, 14400}, // a jump ahead into what the first left unpaid
          {-years / 2 + 6 * hour, 0},
          {600, 1200},
          {hour, 7200}}},
    };
    Walk(paths);
}

TEST_F(IdleRewardTest, RealTimeAwayAfterTheClockIsPutRightIsPaidAtItsLength)
{
    // However the clock went there and back, a real stretch away once it is right again pays what it is worth.
    constexpr double hour = 3600, day = 86400, years = 10 * 365.25 * 86400;
    const Path paths[] = {
        {"a day away, set back into it and ten years back, then put right", // as the clock fuzzer first found it
         {{day, 14400}, {-3 * hour, 0}, {-years, 0}, {years - 21 * hour, 0}, {day, 14400}}},
        {"a day away, set back into it, then a real hour", {{day, 14400}, {-3 * hour, 0}, {hour, 7200}}},
        {"ten years ahead, put right, then a real day", {{years, 14400}, {-years, 0}, {day, 14400}}},
        {"ahead while playing, put right in two steps, then a real day",
         {{years, 0, true}, {-years / 2, 0}, {-years / 2, 0}, {day, 14400}}},
        {"set back while playing, a day away, put right while playing, then a real day",
         {{-3 * hour, 0, true}, {day, 14400}, {-21 * hour, 0, true}, {600, 1200}, {day, 14400}}},
        {"a day back while playing, put right, then a real hour", {{-day, 0, true}, {day, 0}, {hour, 7200}}},
        {"an absence past the maximum, ten years ahead, put right to before it, then a real day",
         {{21 * hour, 14400}, {years, 14400}, {-years - 21 * hour, 0}, {day, 14400}}},
        {"the same put right while playing, then set back and forward again before the real day",
         {{21 * hour, 14400},
          {years, 14400},
          {-years - 21 * hour, 0, true},
          {-36 * hour, 0},
          {36 * hour, 0},
          {day, 14400}}},
    };
    Walk(paths);
}

TEST_F(IdleRewardTest, TimeAwayWhileTheClockIsBehindIsPaidOnceWhenItComesForward)
{
    // A clock set back shows time already seen: time away there pays nothing while it stays so, and what the clock
    // comes forward by pays only the real time away that it has not paid yet.
    constexpr double hour = 3600, day = 86400, years = 10 * 365.25 * 86400;
    const Path paths[] = {
        {"a day back in front of the player, an hour away, a day forward in front of the player",
         {{-day, 0, true}, {hour, 0}, {day, 0, true}, {600, 8400}, {600, 1200}}},
        {"a day back in front of the player, an hour away, a day forward in the background, then a day ahead",
         {{-day, 0, true}, {hour, 0}, {day, 7200}, {day, 0, true}, {600, 1200}}},
        {"a day back and forward in front of the player around an hour away, then set back before the next",
         {{-day, 0, true}, {hour, 0}, {day, 0, true}, {-hour, 0}, {2 * hour, 14400}, {600, 1200}}},
        {"a day back and forward in front of the player around an hour away, then set back and forward again",
         {{-day, 0, true}, {hour, 0}, {day, 0, true}, {600, 8400}, {-hour, 0}, {hour, 0}, {600, 1200}}},
        {"an hour back, two hours played, an hour forward",
         {{-hour, 0}, {2 * hour, 0, true, true}, {hour, 0}, {600, 1200}}},
        {"an hour back, two hours played, an hour forward in front of the player",
         {{-hour, 0}, {2 * hour, 0, true, true}, {hour, 0, true}, {600, 1200}}},
        {"an hour away paid, set back past it and forward again, then ahead in front of the player",
         {{hour, 7200}, {-2 * hour, 0}, {2 * hour, 0}, {day, 0, true}, {600, 1200}}},
        {"a day back in front of the player, time away, and forward in front of the player in two halves",
         {{-day, 0, true}, {hour, 0}, {day / 2, 0, true}, {600, 0}, {day / 2, 0, true}, {600, 9600}}},
        // Put right from ten years ahead to where it stood for, the clock runs into what it jumped over there, and
        // stands for time further in, which the player plays: coming forward over that pays nothing.
        {"a day back, ten years ahead and put right, two days played, then forward in the background in two halves",
         {{-day, 0}, {years, 14400}, {-years, 0}, {2 * day, 0, true, true}, {day / 2, 0}, {day / 2, 0}, {hour, 7200}}},
        {"the same, with the first half in front of the player",
         {{-day, 0},
          {years, 14400},
          {-years, 0},
          {2 * day, 0, true, true},
          {day / 2, 0, true},
          {day / 2, 0},
          {hour, 7200}}},
        // Two hours and a half away make up for the hour and are paid for the rest; set back into what they made up
        // for, or past it and forward into it, and forward again over them, the clock pays nothing more.
        {"an hour back, hours away, set back into what they made up for and forward again",
         {{-hour, 0}, {2.5 * hour, 10800}, {-2 * hour, 0}, {2 * hour, 0}, {600, 1200}}},
        {"an hour back, hours away, a day back, forward into what they made up for and forward again",
         {{-hour, 0}, {2.5 * hour, 10800}, {-day, 0}, {day - 2 * hour, 0}, {2 * hour, 0}, {600, 1200}}},
        {"the same, in front of the player",
         {{-hour, 0}, {2.5 * hour, 10800}, {-day, 0, true}, {day - 2 * hour, 0, true}, {2 * hour, 0}, {600, 1200}}},
    };
    Walk(paths);
}

TEST_F(IdleRewardTest, TimePlayedIsNeverPaidAsTimeAwayHoweverOftenThePlayerWasAway)
{
    // More stays away than the clock keeps apart, each paid and followed by time played; then the clock is set back
    // over all of it and brought forward again in the background, which pays nothing, and a real stretch away after
    // that pays its length.
    constexpr double hour = 3600;
    struct Case
    {
        const char* Name;
        int Stays;
        double Played;
    };
    const Case cases[] = {
        {"a few stays", 10, 600},          {"as many as the clock keeps apart", 63, 600}, {"more", 66, 600},
        {"more, played longer", 66, 1200}, {"many more, played briefly", 150, 90},
    };
    std::vector<Path> paths;
    for (const Case& each : cases)
    {
        Path& path = paths.emplace_back(Path{each.Name, {}});
        for (int stay = 0; stay < each.Stays; ++stay)
        {
            path.Steps.push_back({hour, 7200});
            path.Steps.push_back({each.Played, 0, true, true});
        }
        // Past the first reading, into time seen before.
        const double all = each.Stays * (hour + each.Played + 10) + hour;
        path.Steps.push_back({-all, 0});
        path.Steps.push_back({all, 0});
        path.Steps.push_back({600, 1200});
    }
    Walk(paths);
}

TEST_F(IdleRewardTest, WhatTheClockJumpedOverIsOnlyTheTimeAwayHoweverOftenThePlayerWasAway)
{
    // Time away asks the clock what nobody played: beyond the stretches that the clock keeps apart, that is still the
    // stays away alone, not the time played between them.
    constexpr double hour = 3600;
    for (const int stays : {10, 63, 66, 150})
    {
        seen = {};
        DateTimeProvider::Instance().KeepCount(&seen);
        Play();
        const DateTime start = clock.UtcNow();
        for (int stay = 0; stay < stays; ++stay)
        {
            Leave(hour);
            Play();
            Live(600);
        }
        double jumped = 0;
        for (const ClockLedger::Stretch& each : clock.Jumped(start, clock.UtcNow()))
            jumped += (each.To - each.From).TotalSeconds();
        EXPECT_NEAR(jumped, stays * hour, 1) << stays << " stays";
    }
}

TEST_F(IdleRewardTest, ABookmarkAsOlderSavesHoldItCountsTimeAwayInItsUnpaidStretch)
{
    // Put right into a stretch that an earlier absence left unpaid, and counting in it from now.
    const DateTime now = clock.UtcNow();
    saved = {.LastActiveTime = now.AddSeconds(3 * 3600.0),
             .IdleRewardClaimed = true,
             .UnpaidFrom = now,
             .UnpaidTo = now.AddSeconds(3600),
             .CountsInUnpaid = true};
    Leave(600);
    EXPECT_NEAR(offered, 1200, 1e-6);
    idle.ApplyIdleReward(IdleRewardSource::None, false);
    Leave(-600);
    EXPECT_EQ(offered, 0) << "paid once";
    EXPECT_EQ(saved.UnpaidFrom, DateTime{}) << "kept in today's form";
}

TEST_F(IdleRewardTest, ABookmarkWithMoreUnpaidStretchesThanItKeepsKeepsTheLatestWhetherItIsReadOrUsed)
{
    // Hours a day apart, in time order and out of it: the earliest one is the one that goes.
    const DateTime now = clock.UtcNow();
    std::vector<Velmora::ClockLedger::Stretch> latest;
    for (size_t day = 1; day <= IdleRewardData::MostEarlierUnpaid; ++day)
    {
        const DateTime from = now.AddSeconds(-86400.0 * static_cast<double>(day));
        latest.insert(latest.begin(), {from, from.AddSeconds(3600)});
    }
    const DateTime earliest = now.AddSeconds(-86400.0 * static_cast<double>(IdleRewardData::MostEarlierUnpaid + 1));
    std::vector<Velmora::ClockLedger::Stretch> inOrder = latest;
    inOrder.insert(inOrder.begin(), {earliest, earliest.AddSeconds(3600)});
    std::vector<Velmora::ClockLedger::Stretch> outOfOrder(inOrder.rbegin(), inOrder.rend());
    std::swap(outOfOrder[3], outOfOrder[40]);
    for (const auto& stretches : {inOrder, outOfOrder})
    {
        IdleRewardData bookmark{.LastActiveTime = now, .IdleRewardClaimed = true, .EarlierUnpaid = stretches};
        const auto read = FromStoredJson<IdleRewardData>(ToJson(bookmark), "The save");
        EXPECT_EQ(ToJson(read.EarlierUnpaid), ToJson(latest));
        // Used at once, the game keeps its latest stretches in the same way.
        bookmark.Use(clock, now, true);
        EXPECT_EQ(ToJson(bookmark.EarlierUnpaid), ToJson(latest));
    }
    EXPECT_EQ(CountLogged("earlierUnpaid had 65 entries, of which the last 64 are kept"), 2);
}

TEST_F(IdleRewardTest, HardCurrencyMultipliesTheRewardOnlyIfItCanBePaid)
{
    Leave(100);
    idle.ApplyIdleReward(IdleRewardSource::HardCurrency, false);
    EXPECT_EQ(Earned(), 0);
    gems.Earn(10, CurrencyEarnSource::Shop);
    idle.ApplyIdleReward(IdleRewardSource::HardCurrency, false);
    EXPECT_EQ(Earned(), 600);
    EXPECT_EQ(gems.Current(), 0);
}

TEST_F(IdleRewardTest, AnAdvertisementPaysAtItsEndUnlessTheCityHasClosed)
{
    Leave(100);
    idle.ApplyIdleReward(IdleRewardSource::Ad, false);
    Leave(30);
    EXPECT_EQ(offered, 0);
    std::exchange(ads.Reward, {})();
    EXPECT_EQ(Earned(), 400);

    Leave(100);
    idle.ApplyIdleReward(IdleRewardSource::Ad, false);
    idle.Dispose();
    ads.Reward();
    EXPECT_EQ(Earned(), 400);
    EXPECT_EQ((clock.UtcNow() - saved.LastActiveTime).TotalSeconds(), 100) << "the reward still waits";
}

TEST_F(IdleRewardTest, ACityThatOpensUnderAnAdvertisementLooksAtTheTimeAwayWhenItEnds)
{
    ads.ShowRewardedAd(AdType::Rewarded, "IdleReward", [] {}); // asked for before a reload
    StayAway(600);
    idle.Show();
    EXPECT_EQ(offered, 0);
    ads.OnAvailabilityChanged.Raise(true);
    EXPECT_EQ(offered, 0) << "still showing";

    std::exchange(ads.Reward, {})();
    ads.OnAvailabilityChanged.Raise(true);
    EXPECT_DOUBLE_EQ(offered, 1200);
    offered = 0;
    ads.OnAvailabilityChanged.Raise(true);
    EXPECT_EQ(offered, 0) << "once";
}

TEST_F(IdleRewardTest, BoostsWeighTheTimeAway)
{
    struct Boost
    {
        float Multiplier;
        double StartedAgo, Duration;
    };
    struct Case
    {
        const char* Name;
        std::vector<Boost> Boosts;
        double PaidSeconds;
    };
    const Case cases[] = {
        {"still running", {{2, 1500, 9000}}, 2000},
        {"two add up", {{2, 1500, 9000}, {3, 1200, 9000}}, 5000},
        {"ran out in the background", {{2, 1100, 300}}, 2 * 300 + 700},
        {"ran out over the card album's", {{1, 90000, 1e9}, {2, 1000, 400}}, 1000},
        {"a gap earns nothing", {{2, 1100, 200}, {3, 500, 9000}}, 2 * 200 + 3 * 400},
        {"not started yet", {{5, -100, 600}}, 1000},
    };
    saved.LastActiveTime = clock.UtcNow().AddSeconds(-1000);
    for (const Case& each : cases)
    {
        savedBoosts.ActiveIncomeBoosts.clear();
        for (const Boost& boost : each.Boosts)
        {
            income.ActivateLocalBoost(std::to_string(boost.Multiplier), boost.Multiplier,
                                      static_cast<float>(boost.Duration), MapId::Map3);
            income.ActiveBoosts().back()->StartDate = clock.UtcNow().AddSeconds(-boost.StartedAgo);
        }
        EXPECT_NEAR(Plain(idle.GetReward()), 2 * each.PaidSeconds, 1e-6) << each.Name;
    }
}

TEST(BoostTier, LeavesOutItsMinimumAndTakesAnyAbsenceWhenOpenEnded)
{
    const BoostTier tier{{2, 8}, 1.5f};
    EXPECT_FALSE(tier.IsInInterval(2));
    EXPECT_TRUE(tier.IsInInterval(8));
    EXPECT_FALSE(tier.IsInInterval(8.01));
    EXPECT_TRUE((BoostTier{{8, std::numeric_limits<int>::max()}, 2}.IsInInterval(1e30)));
}

TEST_F(IdleRewardTest, TimePlayedOnAClockPutRightPastAJumpIsNotPaidWhenItComesForwardOverItLater)
{
    // Ten years ahead in front of the player, then put right past that jump to a day before where it jumped from, and
    // two days played: the clock stands for the second of them, which it jumped over once, and coming forward over
    // that in the background pays nothing; a real half hour after pays its length. So too when the game was left
    // while the clock was ahead, which counted the ten years as used, and when it is set back over what was played
    // and brought forward again: it is then where it was, a day behind, and is brought forward that day as well.
    constexpr double minute = 60, day = 86400, years = 10 * 365.25 * 86400;
    const Path paths[] = {
        {"put right past the jump and played",
         {{years, 0, true}, {-years - day, 0, true}, {2 * day, 0, true, true}, {day, 0}, {30 * minute, 3600}}},
        {"left while ahead, then put right past the jump and played",
         {{years, 0, true}, {0, 0}, {-years - day, 0, true}, {2 * day, 0, true, true}, {day, 0}, {30 * minute, 3600}}},
        {"left while ahead and again once put right, then played",
         {{years, 0, true},
          {0, 0},
          {-years - day, 0, true},
          {0, 0},
          {2 * day, 0, true, true},
          {day, 0},
          {30 * minute, 3600}}},
        {"left while ahead, put right past the jump and played, then set back over what was played and forward again",
         {{years, 0, true},
          {0, 0},
          {-years - day, 0, true},
          {2 * day, 0, true, true},
          {0, 0},
          {-2 * day, 0, true},
          {2 * day, 0},
          {day, 0},
          {30 * minute, 3600}}},
    };
    Walk(paths);
}

TEST_F(IdleRewardTest, RealTimeAwayAfterAClockPutRightPastAJumpPlayedAndBroughtForwardIsPaidAtItsLength)
{
    // Three hours ahead in front of the player, the game left there, the clock put right past that jump to a day
    // before, the game left again, a day and an hour played and the clock brought forward a day in the background: it
    // now shows the real time, and a real half hour away pays its length.
    constexpr double minute = 60, hour = 3600, day = 86400;
    const Path paths[] = {
        {"played, then brought forward a day in the background",
         {{3 * hour, 0, true},
          {0, 0},
          {-3 * hour - day, 0, true},
          {0, 0},
          {day + hour, 0, true, true},
          {day, 0},
          {30 * minute, 3600}}},
    };
    Walk(paths);
}
}
}
