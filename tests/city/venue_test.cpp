/*
 * Plays a test city and checks what its venues charge, earn and report, how many guests they draw
 * and how their rounds run. The tests alter the wallet, the save, the boosts or the balance
 * directly and then read the outcome through the live models, which must pick the change up
 * without being rebuilt. Rounds begin once guests have joined a queue and move on only as a test
 * steps time.
 */
#include "city/map/map_score_model.h"
#include "economy/production/currency_generation_info.h"
#include "support/city_test.h"

#include <limits>
#include <set>

using namespace Fennowick;
using testing::ElementsAre;

namespace
{

class VenueTest : public CityTest
{
protected:
    MapAttractionModel& Venue(int index = 0) const { return city->Venue(index); }

    // A failed ASSERT leaves this helper but not the test that called it, so the caller goes on
    // even if no round began.
    void StartRound()
    {
        const int& started = Count(Venue().RoundRunner().OnRoundStarted);
        JoinQueue(Venue());
        ASSERT_TRUE(StepUntil([&] { return started > 0; }));
    }

    // The multiplier divides the length of a round: 2 turns 10 seconds into 5. The default of 1000
    // seconds outlasts the rounds of these tests.
    void Express(const char* id, float multiplier, float seconds = 1000)
    {
        save.Boosts.RoundTimeBoost().ActivateLocalBoost(id, multiplier, seconds, MapId::Map0);
    }
};

TEST_F(VenueTest, MisuseFailsAndAnEmptyWalletChangesNothing)
{
    EXPECT_THROW_SAYING(Venue(0).Build(), "Attraction is already built.");
    EXPECT_THROW_SAYING(Venue(1).UpgradeIncome(), "Attraction was not built yet.");

    city->Wallet.Spend(city->Wallet.Current());
    // Without a reference in its type this is a copy, so it keeps the state from before the
    // refused purchases.
    const auto before = save.Record(MapId::Map0).Attractions;
    const int& changes = Count(city->Map->CurrencyGenerationInfo().OnProductionChanged);
    Venue().UpgradeIncome();
    Venue().UpgradeCapacity();
    Venue().UpgradeQueue();
    Venue(1).Build();
    EXPECT_EQ(save.Record(MapId::Map0).Attractions, before);
    EXPECT_EQ(changes, 0);

    Give(1e9);
    // The levels are written past their limits straight into the save. Income level 99 reads as
    // 30, and each upgrade must refuse although there is money for it.
    save.Record(MapId::Map0).Attractions[0].IncomeLevel = 99;
    save.Record(MapId::Map0).Attractions[0].CapacityLevel = 12;
    save.Record(MapId::Map0).Attractions[0].QueueLevel = 12;
    EXPECT_EQ(Venue().IncomeLevel(), 30);
    EXPECT_THROW_SAYING(Venue().UpgradeIncome(), "Attraction is already at max level.");
    EXPECT_THROW_SAYING(Venue().UpgradeCapacity(), "Attraction is already at max capacity level.");
    EXPECT_THROW_SAYING(Venue().UpgradeQueue(), "Attraction is already at max queue level.");
}

TEST_F(VenueTest, BonusLevelsPayOnceAndMilestonesAreReported)
{
    Give(1e6);
    const int& bonuses = Count(Venue().OnBonusLevelReached);
    while (Venue().IncomeLevel() < 12)
    {
        // The promise has to be read before the upgrade, as NextIncome moves on with the level.
        const Number promised = Venue().NextIncome();
        Venue().UpgradeIncome();
        EXPECT_EQ(Venue().CurrentIncome(), promised);
        // The hard currency goes from 0 to 1 on reaching level 10 and stays at 1 for levels 11 and
        // 12, so the bonus is paid once.
        EXPECT_EQ(save.Wallets.HardCurrencyWallet().Current(), Venue().IncomeLevel() >= 10 ? 1 : 0);
    }
    Venue(1).UpgradeQueue();

    EXPECT_EQ(bonuses, 1);
    EXPECT_EQ(Venue().NextLevelBonus(), 3);
    EXPECT_THAT(save.Analytics.Sent, ElementsAre("ImprovedStadium 1", "ImprovedStadium 10", "QueueUpgraded 1"));
}

TEST_F(VenueTest, UpgradeCountsThatTheSaveHoldsAtTheirLimitStayThere)
{
    Give(1e6);
    GameContextAnalyticsData& counts = save.Record(MapId::Map0).AnalyticsData;
    constexpr int Most = std::numeric_limits<int>::max();
    // One more step from the largest int would overflow, so a counter at its limit has to stay
    // put. The reference reads the live record, not a copy.
    counts = {Most, Most, Most};
    Venue().UpgradeIncome();
    Venue().UpgradeQueue();
    Venue().UpgradeCapacity();
    EXPECT_EQ(counts.StadiumUpgradeCount, Most);
    EXPECT_EQ(counts.QueueUpgradeCount, Most);
    EXPECT_EQ(counts.CapacityUpgradeCount, Most);
}

TEST_F(VenueTest, ProductionFollowsBoostsEpicUpgradesAndTheBalance)
{
    EXPECT_EQ(Venue(1).CurrentProductionPerSecond(), Number::Zero);

    save.EpicSettings.Replace({{{1, 1, MapId::Map0, WorkstationId::Workstation1, {{1, 5, 0.5f}}}}});
    save.Wallets.HardCurrencyWallet().Earn(5, CurrencyEarnSource::Hack);
    city->EpicUpgrades->BuyUpgrade(1);
    save.Boosts.IncomeBoost().ActivateGlobalBoost("Double", 2, 100);
    // The epic upgrade adds half to an income of 1, making 1.5, and the boost doubles that to 3.
    // Two seats and a round of 10 seconds then give 3 * 2 / 10 = 0.6 per second.
    EXPECT_NEAR(double(Venue().CurrentIncome()), 3, 1e-6);
    EXPECT_NEAR(double(Venue().Stats().CurrentIncomeNoBoost()), 1.5, 1e-6);
    EXPECT_NEAR(double(Venue().CurrentProductionPerSecond()), 3 * 2 / 10.0, 1e-6);

    GameBalanceData roomier = SmallBalance();
    roomier.Maps[0].WorkstationBalances[0].LevelBalances[0].QueueSize = 4;
    save.BalanceSettings.Replace(roomier);
    EXPECT_EQ(Venue().QueueCapacity(), 4);
}

TEST_F(VenueTest, EveryLevelOfEveryVenueDrawsGuestsUpToTheCaps)
{
    const MapScoreModel& score = city->Map->ScoreModel();
    // Five venues bring 2 + 3 each and 1 is added once, which makes 26 and a rate of 10 + 10.4 =
    // 20.4 guests per minute.
    EXPECT_EQ(score.Score(), 1 + 5 * (2 + 3));
    EXPECT_FLOAT_EQ(city->Guests().GuestRatePerMinute(), 10 + 0.4f * 26);

    Give(1e9);
    const auto maxOut = [](MapAttractionModel& venue) {
        // Capacity alone ends the loop. The queue must have at least as many levels, or
        // UpgradeQueue would throw at its maximum before the loop is done.
        while (!venue.IsMaxCapacityLevel())
        {
            venue.UpgradeCapacity();
            venue.UpgradeQueue();
        }
    };
    maxOut(Venue());
    // The first venue now counts for 40, while the four others still bring 5 each.
    EXPECT_EQ(score.Score(), 40 + 4 * 5);
    for (int index = 1; index < 5; ++index)
        maxOut(Venue(index));
    save.Boosts.GuestRateBoost().ActivateLocalBoost("Crowd", 2, 100, MapId::Map0);
    // If all five venues count for 40, the score is 200 and the formula gives 10 + 80 = 90, or 180
    // with the boost. The 140 is therefore a limit and not a product.
    EXPECT_FLOAT_EQ(city->Guests().GuestRatePerMinute(), 140);
}

TEST_F(VenueTest, GuestsPayOnJoiningAndThoseLeftWaitingComplain)
{
    IGuestModel& first = JoinQueue(Venue());
    IGuestModel& second = JoinQueue(Venue());
    IGuestModel& third = JoinQueue(Venue());
    // Three guests pay 1 each on top of the starting 150, before any round has begun.
    EXPECT_EQ(Money(), 153);
    auto& late = city->Guests().SpawnExpressGuest(GuestInitializeState::QueueEntrance, {});
    // Three guests fill the queue, so a fourth is turned away.
    EXPECT_EQ(Venue().GuestInteractionManager().ForceInteract(late), GuestInteractionResult::Failed);

    std::vector<GuestReaction> reactions;
    listening +=
        third.OnReaction.Subscribe([&](IGuestModel&, GuestReaction reaction) { reactions.push_back(reaction); });
    ASSERT_TRUE(StepUntil([&] { return first.InsideAttraction(); }));
    EXPECT_EQ(second.State(), GuestState::Cheering);
    EXPECT_NE(first.Position(), second.Position());
    // The round takes two guests. The third stays behind and shows the capacity reaction once.
    EXPECT_THAT(reactions, ElementsAre(GuestReaction::Capacity));

    ASSERT_TRUE(StepUntil([&] { return !first.InsideAttraction(); }, 10.2));
    EXPECT_TRUE(second.InsideAttraction()) << "they leave one by one";
    EXPECT_TRUE(third.InsideAttraction()) << "the next round does not wait for that";
    EXPECT_TRUE(StepUntil([&] { return !second.InsideAttraction(); }, 0.5));
}

TEST_F(VenueTest, RoundsGoOnAndNewSeatsFillWhenItGrowsUnderWalkingGuests)
{
    Give(1e6);
    std::vector<IGuestModel*> guests{&JoinQueue(Venue()), &JoinQueue(Venue()), &JoinQueue(Venue())};
    StepFrames(5);
    // The queue has to grow before the fourth guest joins, as it holds three until then.
    Venue().UpgradeQueue();
    guests.push_back(&JoinQueue(Venue()));
    Venue().UpgradeCapacity();
    Venue().UpgradeCapacity();

    ASSERT_TRUE(StepUntil([&] { return std::ranges::all_of(guests, &IGuestModel::InsideAttraction); }, 5));
    std::set<float> seats;
    for (const IGuestModel* guest : guests)
    {
        EXPECT_EQ(guest->Position().y, 1);
        seats.insert(guest->Position().x);
    }
    // A set drops equal values, so four entries mean that no two guests share a seat.
    EXPECT_EQ(seats.size(), 4u);
}

TEST_F(VenueTest, ARoundThatEndsBeforeEveryoneIsSeatedStrandsNobody)
{
    Give(1e6);
    for (int level = 1; level < 9; ++level)
    {
        Venue().UpgradeCapacity();
        Venue().UpgradeQueue();
    }
    // A round of 10 seconds shrinks to a hundredth of a second, far less than the guests need to
    // walk to their seats.
    Express("Instant", 1000);
    for (int i = 0; i < 10; ++i)
        JoinQueue(Venue());

    EXPECT_TRUE(StepUntil([&] { return city->GuestsAlive == 0; }, 400));
}

TEST_F(VenueTest, ABoostKeepsTheShareOfTheRoundThatIsLeft)
{
    IRoundRunner& runner = Venue().RoundRunner();
    StartRound();
    StepSeconds(1);
    Express("Express", 2);
    // After 1 second 9 are left, and doubling the speed halves them to 4.5. Half a second later 4
    // are left, which become 8 again once the boost is gone.
    EXPECT_NEAR(runner.DurationLeft(), 4.5, 0.05);

    StepSeconds(0.5);
    save.Boosts.RoundTimeBoost().ClearBoost("Express");
    // A round is still running, so a second start is refused and must not reset the time left.
    EXPECT_FALSE(runner.StartRound());
    EXPECT_NEAR(runner.DurationLeft(), 8, 0.1);

    const int& ended = Count(runner.OnRoundEnded);
    city.Reset();
    StepSeconds(10);
    EXPECT_EQ(ended, 0);
}

TEST_F(VenueTest, EachRoundTakesTheMultiplierOfItsStart)
{
    const auto nextDuration = [&] {
        StartRound();
        return Venue().RoundRunner().RoundDuration();
    };
    Express("One", 2);
    EXPECT_EQ(nextDuration(), 5);
    Express("Two", 3);
    // Multipliers add up rather than multiply: 10 / (2 + 3) = 2.
    EXPECT_EQ(nextDuration(), 2);
    save.Boosts.RoundTimeBoost().ClearBoost("Two");
    EXPECT_EQ(nextDuration(), 5);
    save.Boosts.RoundTimeBoost().ClearBoost("One");
    EXPECT_EQ(nextDuration(), 10);
}

}
