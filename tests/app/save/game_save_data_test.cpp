#include "app/save/game_save_data.h"

#include "platform/phone/application.h"
#include "support/engine_test.h"

namespace Fennowick
{
namespace
{

using GameSaveDataTest = EngineTest;

// Saves on players' phones look like this. A key that is renamed or dropped here loses their progress.
constexpr char FullSave[] = R"({"model":{
  "id":"0123456789abcdef0123456789abcdef","createdAt":5250000000000000000,"version":"1.20.10","versionHistory":["1.18.0","1.20.10"],
  "playerModel":{"inventory":{"items":{"card_1":2}},"hardCurrency":{"totalEarned":9,"current":4},
    "softCurrencyWallets":{"0":{"totalEarned":"1.5E+12","current":"150"}},"karma":1},
  "analyticsModel":{"firstPlayTimeUtcBinary":5250000000000000000,"totalTimePlayed":1,"sessionTimePlayed":2,
    "analyticsSessionTimePlayed":3,"lastTimePlayedUtc":"2026-01-02T03:04:05Z","totalAdsWatched":4,"totalAdsDismissed":5,
    "itemsBought":6,"timesRequestedReview":7,"idleRewardInteractionCount":8,"softCurrencyOffersDismissed":9,"totalTobbinsCollected":10},
  "gameSessionData":{
    "tutorial":{"main":{"activeStep":{"stepIndex":3,"stepId":3,"substep":1,"completed":true},"completed":true},
      "dynamic":{"steps":[{"stepId":108,"substep":2,"completed":true}]}},
    "adPlacementsData":{"rewardedCount":{"investorReward":2,"dailyReward":1}},
    "dailyRewardData":{"entries":[{"day":739000,"rewardCollected":true}],"lastRewardDate":"2026-01-02T03:04:05"},
    "activeMapId":2,
    "timedBoostManagerData":{"activeIncomeBoosts":[],"activeGuestRateBoosts":[],"activeRoundTimeBoosts":[],"activeGuestMovespeedBoosts":[],
        "lapsedIncomeBoosts":[{"id":"offer","mapId":2,"workstationId":-1,"multiplier":2,"duration":600,"boostType":1,"startDate":"2026-01-02T03:04:05Z"}],
        "lapsedGuestRateBoosts":[],"lapsedRoundTimeBoosts":[],"lapsedGuestMovespeedBoosts":[]},
    "questData":{"completedQuestIds":[1,2],"visibleQuestIds":{"map2":[9,3,5]}},
    "sportsCalendar":{"wasTutorialScheduleTriggered":true,"activeSchedule":{"$type":"Fennowick.CalendarScheduleData, Harbourdale",
      "startTime":"2026-01-02T03:04:05Z","eventsData":[{"eventId":"Cup","mapId":2,"workstationId":3,"eventType":1,"title":"t","description":"d",
        "startTime":"2026-01-02T03:04:05Z","boostData":{"multiplier":2.5,"duration":60.5,"triggerTime":"2026-01-02T03:05:00Z"}}],
      "prizeGranted":true}},
    "achievementData":{"completedAchievementIds":[7]},
    "notificationPermissionData":{"askedTutorial":true,"askedFirstStadiumReady":true,"askedRacingStadiumReady":true},
    "findTobbinData":{"spawnedTobbinsInCycle":2,"foundTobbinsInCycle":1,"cycleStartTimerUTC":"2026-01-02T03:04:05Z",
      "tobbinData":{"mapId":2,"position":{"x":1.5,"y":2.5,"z":3.5},"spawnTimeUTC":"2026-01-02T03:04:05Z"}},
    "cardCollectionData":{"completedRarities":[0,3],"triggeredMilestones":[5],"triggeredFoilMilestones":[1]},
    "remoteRewardData":{"grantedGift":"CY9rzUYh03PK3k6DJie09g==","grantedGiftUpdateTime":"1767000306123456789/4711"},
    "clock":{"latest":"2026-01-02T03:04:05Z","position":"2026-01-02T03:04:00Z","unseen":[{"from":"2026-01-01T03:04:05Z","to":"2026-01-02T03:00:00Z"}],"behind":"01:00:00"}},
  "gameContextModels":{"map2":{"id":2,"entrance":{"roundTimeLevel":3,"queueLevel":2},
    "attractions":[{"id":2,"incomeLevel":40,"capacityLevel":5,"queueLevel":6}],
    "idleReward":{"lastActiveTime":"2026-01-02T03:04:05Z","idleRewardClaimed":true,"unpaidFrom":"2026-01-01T03:04:05Z","unpaidTo":"2026-01-02T01:04:05Z","countsInUnpaid":true,"earlierUnpaid":[{"from":"2025-01-01T03:04:05Z","to":"2025-01-02T03:04:05Z"}]},
    "analyticsData":{"stadiumUpgradeCount":1,"queueUpgradeCount":2,"capacityUpgradeCount":3},"epicUpgrades":{"upgrades":{"4":2}}}}},
  "metadata":{"name":"CloudSave_a","creationTimeMillis":5250000000000000001,"updatedtimeMillis":5250000000000000002}})";

TEST_F(GameSaveDataTest, EveryStoredMemberSurvivesBeingReadAndWritten)
{
    const auto save = GameSave::FromJson(FullSave);
    EXPECT_EQ(Value::ParseJson(save->ToJson()), Value::ParseJson(FullSave)) << save->ToJson();
    EXPECT_EQ(save->Model.LoadedVersion, SemanticVersion(1, 20, 10));

    save->Clone()->Model.GameSessionData.SportsCalendar.ActiveSchedule->EventsData.clear();
    EXPECT_EQ(save->Model.GameSessionData.SportsCalendar.ActiveSchedule->EventsData.size(), 1u);
}

TEST_F(GameSaveDataTest, MissingRecordsReadAsNewOnes)
{
    const auto save = GameSave::FromJson(R"({"model":{"playerModel":null,"gameContextModels":{"map1":{"id":1}}}})");
    const GameContextData& city = save->Model.GameContextsData.at(MapId::Map1);
    EXPECT_EQ(city.Entrance.QueueLevel, 1);
    EXPECT_EQ(city.IdleReward.LastActiveTime, DateTime::UtcNow()) << "or it would pay for two thousand years away";
    EXPECT_EQ(DateTime::FromBinary(save->Model.AnalyticsModel.FirstPlayTimeUtcBinary), DateTime::UtcNow());
}

TEST_F(GameSaveDataTest, AScheduleThatNamesAnotherTypeIsRefused)
{
    EXPECT_THROW(FromJson<SportsCalendarData>(R"({"activeSchedule":{"$type":"System.Process, System"}})"), FormatError);
}

TEST_F(GameSaveDataTest, AVenueThatTheBalanceGainedIsAddedOnceAndMovesNoOther)
{
    GameContextData city(MapId::Map0, {WorkstationId::Workstation1});
    const MapAttractionData* first = &city.Attractions[0];
    for (int i = 0; i < 2; ++i)
        city.UpdateWorkstations({WorkstationId::Workstation2, WorkstationId::Workstation3});
    EXPECT_EQ(city.Attractions.size(), 3u);
    EXPECT_EQ(&city.Attractions[0], first);
}

TEST_F(GameSaveDataTest, ACityRecordStartsOverOrTakesAnotherIdWithAReport)
{
    GameContextData city(MapId::Invalid, {WorkstationId::Workstation1, WorkstationId::Workstation2});
    city.Entrance = {.RoundTimeLevel = 3, .QueueLevel = 4};
    city.Attractions[1].IncomeLevel = 9;
    city.Attractions[1].CapacityLevel = 5;
    city.IdleReward.IdleRewardClaimed = true;
    city.ApplyPrestige(MapId::Map0);
    EXPECT_EQ(city.Id, MapId::Map0);
    EXPECT_EQ(city.Entrance, MapEntranceData{});
    EXPECT_EQ(city.Attractions[0], MapAttractionData(WorkstationId::Workstation1));
    EXPECT_EQ(city.Attractions[1], MapAttractionData(WorkstationId::Workstation2));
    EXPECT_TRUE(city.IdleReward.IdleRewardClaimed);

    city.OverrideMapId(MapId::Map5);
    EXPECT_EQ(city.Id, MapId::Map5);
    ExpectLogError("Overriding current MapId. Current: Map0 New: Map5");
}

TEST_F(GameSaveDataTest, TheRunningVersionJoinsTheHistoryOnce)
{
    GameSaveData save;
    save.VersionHistory = {SemanticVersion(1, 18, 0)};
    save.UpdateVersionHistory();
    save.UpdateVersionHistory();
    EXPECT_EQ(save.VersionHistory,
              (std::vector{SemanticVersion(1, 18, 0), SemanticVersion(Platform::Application::Version())}));
}

TEST_F(GameSaveDataTest, OnlyASyncedSaveAndACloudCopyWithoutMetadataDoNotConflict)
{
    GameSave plain;
    GameSave synced;
    synced.UpdateMetadata("copy", DateTime::UtcNow(), DateTime::UtcNow());
    EXPECT_TRUE(plain.ConflictsWithCloud(&plain));
    EXPECT_TRUE(synced.ConflictsWithCloud(&synced));
    EXPECT_FALSE(synced.ConflictsWithCloud(&plain));
    EXPECT_FALSE(synced.ConflictsWithCloud(nullptr));
}

}
}
