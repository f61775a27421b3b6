/*
 * Feeds hand-written JSON saves of older versions through the save migration and checks the
 * resulting model, the record of steps, the log and the notices shown to the player. The fixture
 * wraps a version and some members into a save, runs the engine and keeps the outcome in one
 * shared result, which the tests then read. The cases go from a full upgrade of an old save to
 * damaged values, reordered entries, wallet limits and a save that is too old to keep. Expected
 * amounts are written as sums or literals, so a change to a migration step's payments shows up
 * here.
 */
#include "app/save/sports_save_migration.h"

#include "app/save/game_save_data.h"
#include "app/save/migration_feedback_model.h"
#include "foundation/time/day_numbers.h"
#include "support/engine_test.h"

#include <functional>

namespace Fennowick
{
namespace
{

// The default target of Migrate. The first test's log text and the step counts further down are
// tied to this version, so raising it means revisiting them.
constexpr SemanticVersion AppVersion{1, 20, 10};

// Holds one engine and the outcome of its latest run; Migrate fills the outcome and Notices reads
// it, so Notices counts for the last Migrate call.
class MigrationTest : public EngineTest
{
protected:
    // Returns a reference into result, which the next call replaces, so finish reading one save
    // before migrating another. A successful run must have left a GameSave, because it is
    // dereferenced here.
    GameSaveData& Migrate(const char* version, const std::string& members, SemanticVersion target = AppVersion)
    {
        // Doubled braces are literal ones for fmt. The members go in as an argument, so their own
        // braces need no doubling here, but a comma stands before them: they must not be empty.
        result = engine.Migrate(fmt::format(R"({{"model":{{"version":"{}",{}}}}})", version, members), target);
        return result.GameSave->Model;
    }

    // Each GetSpeechTerm call moves on to the next notice until none is left. The model is built
    // anew on every call, so counting uses up nothing in result.
    int Notices() const
    {
        MigrationFeedbackModel feedback;
        feedback.Initialize(result.MigrationsInfo);
        int count = 0;
        while (feedback.GetSpeechTerm())
            ++count;
        return count;
    }

    SportsSaveMigration engine;
    MigrationResult result;
};

TEST_F(MigrationTest, TheOldestSavePassesAllTenSteps)
{
    const GameSaveData& save = Migrate("0.9.0", R"(
        "playerModel":{"hardCurrency":{"totalEarned":30,"current":10},
          "softCurrencyWallets":[{"key":0,"value":{"totalEarned":"7,25E+6","current":"1,5E+3"}}]},
        "gameContextModels":[
          {"key":"map0","value":{"epicUpgrades":{"upgrades":[{"key":0,"value":2}]},"attractions":[
            {"id":1,"incomeLevel":7,"capacityLevel":2},{"id":2,"incomeLevel":150},{"id":4,"incomeLevel":11}]}},
          {"key":"map1","value":{"epicUpgrades":{"upgrades":[{"key":4,"value":3}]},"attractions":[{"id":2,"incomeLevel":80}]}}])");

    // One record per step that ran, so the size is the number of steps and back() is the last one,
    // whose SaveJson is checked below.
    EXPECT_EQ(result.MigrationsInfo.size(), 10u);
    EXPECT_EQ(CountLogged("Migrated from 0.9.0 to 0.10.0") + CountLogged("Migrated from 1.18.0 to 1.20.10"), 2);
    // LoadedVersion keeps what the file said, while the model's own Version moves up to the
    // target.
    EXPECT_EQ(result.LoadedVersion, SemanticVersion(0, 9, 0));
    EXPECT_EQ(save.Version, AppVersion);
    // The input wrote its dictionaries as lists of key and value entries; the last step's JSON
    // must hold none of that form.
    EXPECT_THAT(result.MigrationsInfo.back().SaveJson, testing::Not(testing::HasSubstr("\"key\"")));

    const GameContextData& city = save.GameContextsData.at(MapId::Map0);
    // Venue 1 of map0, with income level 7 and capacity level 2, has become the entrance {7, 2}.
    EXPECT_EQ(city.Entrance, (MapEntranceData{7, 2}));
    EXPECT_TRUE(city.EpicUpgrades.Upgrades.empty());
    constexpr int BonusLevels = 4 + 2;
    // Upgrade 0 at level 2 gives 25 + 75, and upgrade 4 at level 3 gives 25 + 50 + 75, together
    // 250. With the 6 bonus levels, Current goes from 10 to 266 and TotalEarned from 30 to 286.
    constexpr int Refund = 25 + 75 + 25 + 50 + 75;
    EXPECT_EQ(save.PlayerModel.HardCurrency.Current, 10 + BonusLevels + Refund);
    EXPECT_EQ(save.PlayerModel.HardCurrency.TotalEarned, 30 + BonusLevels + Refund);
    // Ten steps ran and two cities were refunded, yet the player gets a single notice.
    EXPECT_EQ(Notices(), 1);
    // The wallet's own text, 1,5E+3, is 1500; the other 50 are added during migration.
    EXPECT_NEAR(static_cast<double>(save.PlayerModel.SoftCurrencyWallets.at(0).Current), 1550, 1e-6);

    // The input has no tutorial data, so what is checked from here on was written by the
    // migration: an old player is treated as having finished it.
    EXPECT_EQ(ToJson(save.GameSessionData.Tutorial.Main),
              R"({"activeStep":{"stepIndex":-1,"stepId":-1,"completed":true},"completed":true})");
    const auto& lessons = save.GameSessionData.Tutorial.Dynamic.Steps;
    // ASSERT rather than EXPECT, because front() and back() on an empty list would be undefined.
    // Ids 102 to 108 make seven.
    ASSERT_EQ(lessons.size(), 7u);
    EXPECT_EQ(ToJson(lessons.front()), R"({"stepId":102,"completed":true})");
    EXPECT_EQ(ToJson(lessons.back()), R"({"stepId":108,"substep":2,"completed":true})");
    EXPECT_TRUE(save.GameSessionData.SportsCalendar.WasTutorialScheduleTriggered);
}

TEST_F(MigrationTest, WhatAMigrationPaysStopsAtTheLimitOfTheHardWallet)
{
    // Both amounts start 5 below the int maximum, so a refund of even one level, 25, would
    // overflow a plain addition. Each must end exactly at the maximum.
    constexpr int Most = std::numeric_limits<int>::max();
    const GameSaveData& save = Migrate("0.13.0", fmt::format(R"(
        "playerModel":{{"hardCurrency":{{"totalEarned":{0},"current":{0}}}}},
        "gameContextModels":[{{"key":"map0","value":{{"epicUpgrades":{{"upgrades":[{{"key":0,"value":5}}]}},
          "attractions":[{{"id":1,"incomeLevel":3000}}]}}}}])",
                                                             Most - 5));
    EXPECT_EQ(save.PlayerModel.HardCurrency.Current, Most);
    EXPECT_EQ(save.PlayerModel.HardCurrency.TotalEarned, Most);
}

TEST_F(MigrationTest, OnlyStepsBetweenTheSaveAndTheTargetRun)
{
    // Save version, target and expected steps. A save at 1.18.0 needs just the last step and
    // 1.17.9 needs one more; a save at the target or newer needs none. A lower target stops the
    // chain early, as 1.0.0 to 1.12.5 shows.
    const std::tuple<const char*, SemanticVersion, size_t> cases[] = {
        {"1.18.0", AppVersion, 1}, {"1.17.9", AppVersion, 2}, {"1.20.10", AppVersion, 0},
        {"2.0.0", AppVersion, 0},  {"1.0.0", {1, 12, 5}, 1},
    };
    for (const auto& [version, target, steps] : cases)
    {
        // The id is filler that gives the save a member after the version's comma and leaves
        // nothing to refund.
        Migrate(version, R"("id":"a")", target);
        EXPECT_EQ(result.MigrationsInfo.size(), steps) << version;
        EXPECT_EQ(Notices(), 0) << "there was nothing to refund";
    }
}

TEST_F(MigrationTest, WalletsAreReadWithEitherDecimalMarkAndWithoutTheirZeros)
{
    // Covers both stored forms, an object keyed by "0" and a list of entries. A missing or empty
    // current reads as zero and is not filled in from totalEarned.
    const std::pair<const char*, double> cases[] = {
        {R"({"0":{"current":"2,5E+3"}})", 2500},
        {R"({"0":{"current":"2.5E+3"}})", 2500},
        {R"([{"key":0,"value":{"current":"12,5"}}])", 12.5},
        {R"({"0":{"totalEarned":"5"}})", 0},
        {R"({"0":{"current":"","totalEarned":""}})", 0},
        {R"([{"key":0,"value":{"current":""}}])", 0},
    };
    for (const auto& [wallets, expected] : cases)
    {
        const GameSaveData& save =
            Migrate("1.12.0", fmt::format(R"("playerModel":{{"softCurrencyWallets":{}}})", wallets));
        EXPECT_DOUBLE_EQ(static_cast<double>(save.PlayerModel.SoftCurrencyWallets.at(0).Current), expected) << wallets;
    }
}

TEST_F(MigrationTest, RaritiesMoveToTheAlbumAndOpenDailyRewardsGetDaysFromToday)
{
    const GameSessionData& session = Migrate("1.16.0", R"("gameSessionData":{
        "findTobbinData":{"findTobbinRewardData":{"allCardsByRarityCollected":[{"key":0,"value":true},{"key":"epic","value":false}]}},
        "dailyRewardData":{"entries":[{"rewardCollected":true},{},{}]}})")
                                         .GameSessionData;

    // Key 0 gives 0 and "epic" gives 2, although the value of "epic" is false: the entry's key
    // decides, not its flag.
    EXPECT_EQ(ToJson(session.CardCollectionData.CompletedRarities), "[0,2]");
    // Pins the day count: 2023 full years of 365 days plus 490 leap days make 738885, with 1
    // January of year 1 as day 0. The late hour shows that the time of day does not round it up.
    EXPECT_EQ(DateTimeExtensions2::DaysSinceBeginning(DateTime(2024, 1, 1, 23, 59, 59)), 738885);
    const int today = DateTimeExtensions2::DaysSinceBeginning(DateTime::Now());
    // The collected entry gets no day; the two open ones get today and tomorrow, counted from the
    // first open one and not from their place in the list.
    EXPECT_EQ(ToJson(session.DailyRewardData.Entries),
              fmt::format(R"([{{"rewardCollected":true}},{{"day":{}}},{{"day":{}}}])", today, today + 1));

    // A number where a list belongs must not stop the migration. This call replaces result, so it
    // comes after the last read of session.
    EXPECT_NO_THROW(Migrate(
        "1.16.0", R"("gameSessionData":{"findTobbinData":{"findTobbinRewardData":{"allCardsByRarityCollected":5}}})"));
}

TEST_F(MigrationTest, AValueOfAnOlderFormThatTheGameCannotTakeIsMendedAndTheRestMigrates)
{
    // Builds a map0 whose first venue text is given by the case. That text may hold several
    // entries, as the "venue" case does to push the real entrance to index 1.
    const auto firstCity = [](const char* entrance) {
        return fmt::format(
            R"("gameContextModels":[{{"key":"map0","value":{{"attractions":[{},{{"id":2,"incomeLevel":5}}]}}}}])",
            entrance);
    };
    const auto entrance = [](const GameSaveData& save) { return save.GameContextsData.at(MapId::Map0).Entrance; };
    // One damaged value with the part of the model it affects. Read turns that part into text, so
    // cases about different types share one comparison.
    struct Case
    {
        const char* Version;
        std::string Members;
        /// What the migrated save holds.
        std::function<std::string(const GameSaveData&)> Read;
        std::string Expected;
        /// The name in the line that says what was mended.
        const char* Named;
    };
    // A fractional level is rounded, 3.7 to 4; a level that is no number falls back to 1; an entry
    // that is no object is passed over. An unreadable current is dropped while totalEarned stays,
    // and an unknown rarity is left out while 0 and 3 are kept.
    const Case cases[] = {
        // The entrance, once a venue of the first city.
        {"0.9.0", firstCity(R"({"id":1,"incomeLevel":3.7,"capacityLevel":2})"),
         [&](const GameSaveData& save) { return ToJson(entrance(save)); }, ToJson(MapEntranceData{4, 2}),
         "incomeLevel"},
        {"0.9.0", firstCity(R"({"id":1,"incomeLevel":7,"capacityLevel":"two"})"),
         [&](const GameSaveData& save) { return ToJson(entrance(save)); }, ToJson(MapEntranceData{7, 1}),
         "capacityLevel"},
        {"0.9.0", firstCity(R"("venue",{"id":1,"incomeLevel":7,"capacityLevel":2})"),
         [&](const GameSaveData& save) { return ToJson(entrance(save)); }, ToJson(MapEntranceData{7, 2}),
         "attractions[0]"},
        // The first city's wallet, read again.
        {"1.12.0", R"("playerModel":{"softCurrencyWallets":{"0":{"current":{},"totalEarned":"9"}}})",
         [](const GameSaveData& save) { return ToJson(save.PlayerModel.SoftCurrencyWallets.at(0)); },
         R"({"totalEarned":"9"})", "current"},
        // The rarities that the mascot's reward kept.
        {"1.16.0", R"("gameSessionData":{"findTobbinData":{"findTobbinRewardData":{"allCardsByRarityCollected":
             [{"key":0,"value":true},{"key":"shiny","value":true},{"key":3,"value":true}]}}})",
         [](const GameSaveData& save) { return ToJson(save.GameSessionData.CardCollectionData.CompletedRarities); },
         "[0,3]", "shiny"},
    };
    for (const Case& each : cases)
    {
        // The log keeps lines from earlier cases, so the count is taken before the run and
        // compared with the one after it.
        const int naming = CountLogged(each.Named);
        // A throw fails this case with its members and lets the others run. The continue matters:
        // result would still hold the previous case's save.
        try
        {
            Migrate(each.Version, each.Members);
        }
        catch (const std::exception& error)
        {
            ADD_FAILURE() << error.what() << " in " << each.Members;
            continue;
        }
        EXPECT_EQ(each.Read(result.GameSave->Model), each.Expected) << each.Members;
        EXPECT_GE(CountLogged(each.Named), naming + 1) << each.Members;
    }
}

TEST_F(MigrationTest, TheFirstCityAndItsWalletOfAnOlderFormAreFoundByTheirKeysWhereverTheyStand)
{
    // Its dictionaries were lists of entries, in no order that the game relied on, and an entry among them may be
    // none: the first city is the one under its own key, not the first entry, and the others keep theirs.
    const std::string first = R"({"key":"map0","value":{"attractions":[{"id":1,"incomeLevel":7,"capacityLevel":2}]}})";
    const std::string second = R"({"key":"map1","value":{"attractions":[{"id":2,"incomeLevel":5}]}})";
    for (const std::string& cities : {"[7," + first + "]", "[" + second + "," + first + "]"})
    {
        SCOPED_TRACE(cities);
        // A pointer, because the assignment happens inside EXPECT_NO_THROW. It stays null if
        // Migrate throws, and the checks that need a save are then skipped.
        GameSaveData* save = nullptr;
        EXPECT_NO_THROW(save = &Migrate("0.9.0", R"("gameContextModels":)" + cities));
        if (save)
        {
            EXPECT_EQ(save->GameContextsData.at(MapId::Map0).Entrance, (MapEntranceData{7, 2}));
        }
    }
    for (const char* wallets : {R"([{"key":1,"value":{"current":"5"}},{"key":0,"value":{"current":"9,5"}}])",
                                R"([7,{"key":0,"value":{"current":"9,5"}}])"})
    {
        SCOPED_TRACE(wallets);
        const GameSaveData& save =
            Migrate("1.12.0", fmt::format(R"("playerModel":{{"softCurrencyWallets":{}}})", wallets));
        // In the first list, wallet 1 stands first with 5, so taking the entry by position would
        // give 5 instead of 9.5.
        EXPECT_EQ(save.PlayerModel.SoftCurrencyWallets.at(0).Current, Number(9.5));
    }
}

TEST_F(MigrationTest, AnOlderFirstCityWithoutAnEntranceMigratesWithTheEntranceAtItsFirstLevels)
{
    // The entrance used to be the first city's venue 1. A save that holds none of it costs that, with one line, and
    // never the rest of the save.
    const std::string line = "The save: gameContextModels[map0].attractions holds no entrance, and the entrance starts "
                             "at its first levels.";
    // Five ways to lack the entrance: no venue 1, an empty list, no list, a number in its place,
    // and no map0. Each must log the line exactly once.
    const char* cities[] = {
        R"([{"key":"map0","value":{"attractions":[{"id":2,"incomeLevel":5}]}}])",
        R"([{"key":"map0","value":{"attractions":[]}}])",
        R"([{"key":"map0","value":{}}])",
        R"([{"key":"map0","value":{"attractions":7}}])",
        // No first city at all: it starts anew when it is reached.
        R"([{"key":"map1","value":{"attractions":[{"id":2,"incomeLevel":5}]}}])",
    };
    for (const char* each : cities)
    {
        SCOPED_TRACE(each);
        const int before = CountLogged(line);
        const GameSaveData* save = nullptr;
        EXPECT_NO_THROW(save = &Migrate("0.9.0", fmt::format(R"("playerModel":{{"hardCurrency":{{"current":10}}}},
            "gameContextModels":{})",
                                                             each)));
        EXPECT_EQ(CountLogged(line), before + 1);
        if (save)
        {
            EXPECT_EQ(result.LoadedVersion, SemanticVersion(0, 9, 0));
            // The last case has no map0, so it is looked up with find; a missing city is accepted
            // here.
            if (const auto first = save->GameContextsData.find(MapId::Map0); first != save->GameContextsData.end())
            {
                EXPECT_EQ(first->second.Entrance, MapEntranceData{});
            }
            // A lower bound, since migration steps may add to the wallet; the point is that the 10
            // already there survive.
            EXPECT_GE(save->PlayerModel.HardCurrency.Current, 10);
        }
    }
}

TEST_F(MigrationTest, AnEpicUpgradeThatTheRefundDoesNotKnowCostsItsRefundAlone)
{
    // An upgrade of an id that was never sold, as a damaged save holds it, is refunded nothing; the others are.
    const GameSaveData* save = nullptr;
    EXPECT_NO_THROW(save = &Migrate("1.0.0", R"("gameContextModels":[{"key":"map0","value":{"epicUpgrades":{"upgrades":
        [{"key":9,"value":2},{"key":0,"value":1}]},"attractions":[{"id":2,"incomeLevel":5}]}}])"));
    if (save)
    {
        // The save starts without a hard wallet, so 25 is the whole refund: one level of upgrade 0
        // and nothing for id 9. Both upgrades are then removed, the unknown one included.
        EXPECT_EQ(save->PlayerModel.HardCurrency.Current, 25);
        EXPECT_TRUE(save->GameContextsData.at(MapId::Map0).EpicUpgrades.Upgrades.empty());
    }
}

TEST_F(MigrationTest, ASaveOlderThanTheMinimumIsReplaced)
{
    // Uses its own engine with a minimum of 2.0.0 instead of the fixture's. The save at 1.5.0
    // falls below it, so a fresh save comes back: karma is 0 instead of 3, and the loaded version
    // is zero instead of 1.5.0.
    GameSaveMigration strict({}, {2, 0, 0});
    result = strict.Migrate(R"({"model":{"version":"1.5.0","playerModel":{"karma":3}}})", {2, 0, 0});
    EXPECT_EQ(result.GameSave->Model.PlayerModel.Karma, 0);
    EXPECT_EQ(result.LoadedVersion, SemanticVersion::ZeroVersion);
    EXPECT_EQ(CountLogged(
                  "Aborting migration from 1.5.0 to 2.0.0. Reason: Support for versions prior to 2.0.0 was deprecated"),
              1);
}

}
}
