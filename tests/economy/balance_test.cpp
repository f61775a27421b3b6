/*
 * Checks the balance tables, from the levels of one venue up to the order of the cities. Venue and
 * Cities build small data with round numbers, which goes either straight into a model or, through
 * settings, into a GameBalance. There the tests call GenerateAndCacheBalance before they look up a
 * city, and a later Replace on the settings updates the models and raises their events.
 */
#include "economy/balance/game_balance.h"
#include "test_economy.h"

namespace Fennowick
{
namespace
{
using enum MapId;
constexpr WorkstationId First = WorkstationId::Workstation1;

WorkstationBalanceData Venue(WorkstationId id = First)
{
    WorkstationBalanceData venue;
    venue.Id = id;
    venue.MaxLevel = 6;
    venue.BaseCost = Number(100);
    venue.CostIncrease = 1.5f;
    venue.BaseIncome = Number(10);
    venue.IncomeIncrease = Number(2);
    // Each pair is a level and the factor that income is multiplied by from that level on.
    venue.LevelBonuses = {{3, 2}, {5, 3}};
    return venue;
}

GameBalanceData Cities(std::initializer_list<MapId> ids)
{
    GameBalanceData balance;
    for (const MapId id : ids)
    {
        // The reference holds only until the next emplace_back, which may move the cities.
        MapBalanceData& city = balance.Maps.emplace_back();
        city.Id = id;
        city.WorkstationBalances = {Venue()};
    }
    return balance;
}

using BalanceTest = EngineTest;

TEST_F(BalanceTest, PricesAndIncomesFollowTheirRecurrences)
{
    const WorkstationBalanceModel venue(Venue());
    // The highest level is asked for first, so the lookup can't lean on lower levels read before
    // it.
    EXPECT_EQ(Plain(venue.GetIncome(6)), 120) << "on an empty table";
    // The income step grows with the bonuses: level 3 gives (12 + 2) * 2 = 28, level 4 adds 2 * 2,
    // level 5 gives (32 + 4) * 3 = 108 and level 6 adds 2 * 6. Level 7 is past MaxLevel and
    // repeats level 6.
    const double incomes[] = {10, 12, 28, 32, 108, 120, 120},
                 prices[] = {100, 150, 225, 337.5, 506.25, 759.375, 759.375};
    for (int level = 1; level <= 7; ++level)
    {
        EXPECT_EQ(Plain(venue.GetIncome(level)), incomes[level - 1]);
        EXPECT_EQ(Plain(venue.GetUpgradeCost(level)), prices[level - 1]);
    }
    EXPECT_ANY_THROW(venue.GetIncome(0));

    WorkstationBalanceData endless = Venue();
    endless.MaxLevel = 500'000;
    endless.CostIncrease = 1.15f;
    // The factor is a float, so the expected price widens 1.15f; the double 1.15 is a different
    // number.
    EXPECT_EQ(Plain(WorkstationBalanceModel(endless).GetUpgradeCost(2)), 100 * double{1.15f});
    // Past the last bonus at level 5, each of the 499,995 further levels adds 12.
    EXPECT_NEAR(Plain(WorkstationBalanceModel(endless).GetIncome(500'000)), 108 + 12 * 499'995.0, 1);
}

TEST_F(BalanceTest, TheLastBonusLevelOpensNoNewInterval)
{
    const WorkstationLevelBonusData bonuses[] = {{10, 2}, {25, 2}, {50, 2}, {100, 2}};
    // An interval holds its index, start and end. A bonus level belongs to the interval it starts,
    // so 10 gives {1, 10, 25}, but 100 starts none and stays in {3, 50, 100}.
    const std::pair<int, LevelBonusInterval> cases[] = {{0, {0, 0, 10}},    {5, {0, 0, 10}},    {10, {1, 10, 25}},
                                                        {30, {2, 25, 50}},  {99, {3, 50, 100}}, {100, {3, 50, 100}},
                                                        {150, {3, 50, 100}}};
    for (const auto& [level, interval] : cases)
        EXPECT_EQ(LevelBonusIntervalCalculator::GetLevelBonusInterval(bonuses, level), interval) << level;
}

TEST_F(BalanceTest, AVenueStopsAtItsLastCountedRowAndTheEntranceAtItsLastRow)
{
    // The last row has no queueSize. Both models report 3 as the top level, yet beyond it the
    // venue keeps the third row's 8 while the entrance reads the blank row as 0.
    const std::string rows = R"({"upgrades":[{"queueSize":4},{"queueSize":6},{"queueSize":8},{}]})";
    const WorkstationBalanceModel venue(FromJson<WorkstationBalanceData>(rows));
    const EntranceBalanceModel entrance(FromJson<EntranceBalanceData>(rows));
    EXPECT_EQ(venue.MaxQueueLevel(), 3);
    EXPECT_EQ(venue.GetQueueSize(7), 8);
    EXPECT_EQ(entrance.MaxQueueLevel(), 3);
    EXPECT_EQ(entrance.GetQueueSize(7), 0);
}

TEST_F(BalanceTest, CitiesFollowEachOtherAndABrokenVenueSpoilsNoOther)
{
    GameBalanceData data = Cities({Map0, Map2});
    data.Maps[0].WorkstationBalances = {Venue(WorkstationId::Workstation2), Venue()};
    // The broken venue stands first, so the sound one after it shows that generation carried on.
    data.Maps[0].WorkstationBalances[0].LevelBonuses.clear();
    IGameBalanceSettings settings{data};
    GameBalance balance(settings);
    Finish(RunOnWorker([&] { balance.GenerateAndCacheBalance(); }));

    ExpectLogError("no bonus levels");
    EXPECT_EQ(Plain(balance.GetWorkstationBalance(Map0, First).GetIncome(5)), 108);
    // Neighbours come from the list, not from the numbering: Map1 is absent, so Map2 follows Map0
    // and is paid for from Map0's wallet.
    EXPECT_EQ(balance.GetNextMap(Map0), Map2);
    EXPECT_EQ(balance.GetNextMap(Map2), Invalid);
    EXPECT_EQ(balance.GetNextMap(Invalid), Invalid);
    EXPECT_EQ(balance.GetMap(Map0).MapCost().SourceWalletId, Invalid);
    EXPECT_EQ(balance.GetMap(Map2).MapCost().SourceWalletId, Map0);
    EXPECT_EQ(balance.TryGetMap(Map1), nullptr);
}

TEST_F(BalanceTest, ARefreshIsAnnouncedWithFullTablesAndSurvivesAChangedSetOfCities)
{
    IGameBalanceSettings settings{Cities({Map0, Map1})};
    GameBalance balance(settings);
    balance.GenerateAndCacheBalance();
    // This reference is kept across the refresh, so the model has to be updated in place.
    IWorkstationBalanceModel& venue = balance.GetWorkstationBalance(Map1, First);
    std::string heard;
    Subscriptions listening;
    listening += venue.OnBalanceUpdated.Subscribe([&] { heard += venue.GetUpgradeCost(2).ToString(); });
    listening += balance.GetMap(Map1).OnBalanceUpdated.Subscribe([&] { heard += " city"; });
    listening += balance.OnBalanceUpdated.Subscribe([&] { heard += " game"; });

    GameBalanceData fetched = Cities({Map1, Map2});
    // Workstation5 comes first, so the new cost reaches Workstation1 only if venues are matched by
    // id and not by position.
    fetched.Maps[0].WorkstationBalances = {Venue(WorkstationId::Workstation5), Venue()};
    fetched.Maps[0].WorkstationBalances[1].BaseCost = Number(200);
    settings.Replace(fetched);

    // The venue is heard before its city and the city before the game, and the venue already gives
    // the new price, 200 * 1.5 = 300.
    EXPECT_EQ(heard, "300 city game");
    // Workstation5 is not added to a city that already exists. Map0, missing from the new data,
    // keeps its old price, while Map2 joins after Map1.
    EXPECT_EQ(balance.GetMap(Map1).Workstations().size(), 1u);
    EXPECT_EQ(Plain(balance.GetWorkstationBalance(Map0, First).GetUpgradeCost(2)), 150);
    EXPECT_EQ(balance.GetMap(Map2).MapCost().SourceWalletId, Map1);
}

TEST_F(BalanceTest, AnUpdateBeforeTheEndOfLoadingIsAppliedOnceAfterIt)
{
    IGameBalanceSettings settings{Cities({Map0})};
    GameBalance balance(settings);
    int updates = 0;
    const Subscription listening = balance.OnBalanceUpdated.Subscribe([&] { ++updates; });
    // This replacement comes before the tables exist, so its event is held back until they are
    // generated.
    settings.Replace(Cities({Map0, Map1}));
    EXPECT_EQ(updates, 0);
    balance.GenerateAndCacheBalance();
    EXPECT_EQ(updates, 1);
}

TEST_F(BalanceTest, TheListOfCitiesIsReadUnderEitherSpelling)
{
    EXPECT_EQ(FromJson<GameBalanceData>(R"({"Maps":[{"mapId":1}]})").Maps.size(), 1u);
    EXPECT_EQ(FromJson<GameBalanceData>(R"({"maps":[{"mapId":1}]})").Maps.size(), 1u);
}
}
}
