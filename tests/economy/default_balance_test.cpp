/*
 * Checks the shipped economy numbers against limits that the rest of the game relies on, and fails
 * when a balance edit crosses one. A fixture takes the remote settings twice: as raw data and as
 * the models generated from it. The tests walk the raw data for cities, venues and bonuses, and
 * ask the models for derived values such as costs, incomes and round times. One shared helper
 * checks a venue's level tables, while the epic upgrades come from settings of their own.
 */
#include "city/generators/timed_generator_settings.h"
#include "economy/balance/game_balance.h"
#include "economy/epic/epic_upgrade_settings.h"
#include "economy/wallets/wallets_manager.h"
#include "support/engine_test.h"

#include <algorithm>

// What the models and the tutorial take for granted in the balance that ships. Whether the scenery has room for it is
// tested with the cities' scenes, and its pace by harbourdale-pacing.
namespace Fennowick
{
namespace
{

class DefaultBalance : public EngineTest
{
protected:
    // The body runs after both members below are built, and googletest makes a new fixture for
    // each test, so every test starts with generated models.
    DefaultBalance() { balance.GenerateAndCacheBalance(); }

    const std::shared_ptr<const GameBalanceData> data = RemoteGameBalanceSettings::Instance().Value();
    GameBalance balance{RemoteGameBalanceSettings::Instance()};
};

// Returns void because the ASSERT macros need it. A failed ASSERT leaves only this helper, and the
// caller goes on to its next venue.
void ExpectSoundTables(const IWorkstationBalanceModel& venue)
{
    constexpr float SecondsToLeaveASeat = 0.45f;
    ASSERT_GE(venue.MaxCapacityLevel(), 1);
    ASSERT_GE(venue.MaxQueueLevel(), 1);
    // The whole top capacity must be able to leave within one generation: 10 seats take 4.5
    // seconds, so the generation time must be longer than that.
    EXPECT_LT(venue.GetCapacityCount(venue.MaxCapacityLevel()) * SecondsToLeaveASeat, venue.GenerationTime());
    EXPECT_GT(venue.GetCapacityCount(1), 0);
    EXPECT_GT(venue.GetQueueSize(1), 0);

    // Nothing on sale is free, and nothing is worthless.
    for (int level = 1; level < venue.MaxCapacityLevel(); ++level)
    {
        // A cost is looked up by the level being left, so the loop stops one short of the maximum,
        // where there is nothing more to buy.
        EXPECT_GT(venue.GetCapacityCount(level + 1), venue.GetCapacityCount(level));
        EXPECT_GT(double(venue.GetCapacityUpgradeCost(level)), 0);
    }
    for (int level = 1; level < venue.MaxQueueLevel(); ++level)
    {
        EXPECT_GT(venue.GetQueueSize(level + 1), venue.GetQueueSize(level));
        EXPECT_GT(double(venue.GetQueueUpgradeCost(level)), 0);
    }
    for (int level = 1; level < venue.MaxLevel(); ++level)
        EXPECT_GT(double(venue.GetIncome(level + 1)), double(venue.GetIncome(level)));
}

TEST_F(DefaultBalance, EveryCityCanBeReachedAndPlayed)
{
    // Stops the test on a wrong count, since the next lines index the list directly.
    ASSERT_EQ(data->Maps.size(), 6u);
    EXPECT_EQ(data->Maps[1].AttractionsToUnlock, 5);
    EXPECT_NEAR(data->Maps.back().GeneralSettings.GuestSettings.MaxGuests, 300, 20);

    for (int smallerCap = 0; const MapBalanceData& city : data->Maps)
    {
        SCOPED_TRACE(EnumName(city.Id));
        const MapGuestSettingsData& guests = city.GeneralSettings.GuestSettings;
        EXPECT_GE(guests.GuestRateMin, 1);
        EXPECT_GT(guests.MaxScore, 0);
        // The exchange hands back the previous city's cap and stores this one, so caps must rise
        // strictly in list order, starting above 0.
        EXPECT_GT(guests.MaxGuests, std::exchange(smallerCap, guests.MaxGuests));
        EXPECT_LE(city.AttractionsToUnlock, 5 * static_cast<int>(city.Id));
        EXPECT_THAT(balance.GetMap(city.Id).Entrance().MaxQueueLevel(), testing::AllOf(testing::Ge(1), testing::Le(4)));

        ASSERT_EQ(city.WorkstationBalances.size(), 5u);
        for (const WorkstationBalanceData& venue : city.WorkstationBalances)
        {
            SCOPED_TRACE(EnumName(venue.Id));
            EXPECT_LE(venue.MinimumPrestige, city.Id);
            // The first three bring the looks; the last of all is no new interval, so it cannot be one of them.
            ASSERT_GE(venue.LevelBonuses.size(), 4u);
            // Starting from 1 puts the first bonus at level 2 or later. Levels must rise without
            // duplicates, which makes the last entry the highest for the check against MaxLevel.
            for (int previous = 1; const WorkstationLevelBonusData& bonus : venue.LevelBonuses)
                EXPECT_GT(bonus.Level, std::exchange(previous, bonus.Level));
            EXPECT_LE(venue.LevelBonuses.back().Level, venue.MaxLevel);
            ExpectSoundTables(balance.GetWorkstationBalance(city.Id, venue.Id));
        }
    }
}

TEST_F(DefaultBalance, TheGuidedStepsCanBePaidForButTheSecondVenueCannot)
{
    const auto& venues = balance.GetMap(MapId::Map0).Workstations();
    const IWorkstationBalanceModel& first = *venues[0];
    double toLevel25 = 0;
    // Adds the costs of levels 1 to 24, the 24 steps that lead to level 25. The sum must land
    // above 80% and at most 100% of the starting money.
    for (int level = 1; level < 25; ++level)
        toLevel25 += double(first.GetUpgradeCost(level));
    EXPECT_LE(toLevel25, WalletsManager::StartingMoney);
    EXPECT_GT(toLevel25, WalletsManager::StartingMoney * 0.8);

    // The steps after level 25 take about a minute. Allow twice that with a full stand, and the stall's best pay.
    const double seconds = 120 + RemoteTimedGeneratorSettings::Instance()->AmountToRewardMax;
    // Income per guest times seats, over the time of one generation: 10 income with 4 seats and 8
    // seconds gives 5 per second. The starting money is then added whole, as if no upgrade had
    // been bought, which makes the limit stricter.
    const double perSecond = double(first.GetIncome(25)) * first.GetCapacityCount(1) / first.GenerationTime();
    EXPECT_GT(double(venues[1]->BuildCost()), WalletsManager::StartingMoney + seconds * perSecond);
    for (size_t later = 2; later < venues.size(); ++later)
        EXPECT_GT(double(venues[later]->BuildCost()), double(venues[1]->BuildCost()));
}

TEST_F(DefaultBalance, NoRoundTimeKeepsOneLaneFromJamming)
{
    for (const auto& [id, city] : balance.Maps())
    {
        const IEntranceBalanceModel& entrance = city->Entrance();
        EXPECT_GE(entrance.MaxRoundTimeLevel(), 3) << EnumName(id);
        EXPECT_GE(entrance.MaxQueueLevel(), 2) << EnumName(id);
        // Sixty over the round time gives rounds per minute: at 20 seconds that is 3, so the peak
        // guest rate must be above 3 even at the last round time level.
        EXPECT_GT(city->GameSettings().GuestSettings.GuestRateMax,
                  60 / entrance.GetRoundTime(entrance.MaxRoundTimeLevel()))
            << EnumName(id);
    }
}

TEST_F(DefaultBalance, TheShopLessonsGiftBuysTheFirstEpicLevelAndFewMore)
{
    constexpr int Gift = 25;
    const auto epic = EpicUpgradeRemoteSettings::Instance().Value();
    for (const MapBalanceData& city : data->Maps)
    {
        SCOPED_TRACE(EnumName(city.Id));
        // Takes the first entry listed for the city, so the order of the epic list matters here.
        const auto first = std::ranges::find(epic->EpicUpgrades, city.Id, &EpicUpgradeData::MapId);
        ASSERT_NE(first, epic->EpicUpgrades.end());
        EXPECT_EQ(first->WorkstationId, WorkstationId::Workstation1);
        EXPECT_LE(first->UpgradeValues.at(0).Cost, Gift);
        int total = 0;
        for (const EpicUpgradeValueData& level : first->UpgradeValues)
            total += level.Cost;
        // All levels together must cost more than 20 gifts, which is 500.
        EXPECT_GT(total, 20 * Gift);
    }
}

}
}
