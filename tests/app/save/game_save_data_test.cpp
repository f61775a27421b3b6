#include "app/save/game_save_data.h"

#include "app/save/cloud_save_records.h"
#include "platform/phone/application.h"
#include "support/engine_test.h"

#include <algorithm>
#include <optional>
#include <regex>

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
    "dailyRewardData":{"entries":[{"day":739000,"rewardCollected":true}],"lastRewardDate":"2026-01-02T03:04:05",
      "claimSettled":[{"shift":"-01:00:00","until":"2026-01-02T03:04:05Z"}],"daysSettled":[{"shift":"-1.00:00:00","until":"2026-01-02T03:04:05Z"}],
      "lapsedCalendars":[{"entries":[{"day":738999,"rewardCollected":true}],"daysSettled":[],"replacedAt":"2026-01-02T03:00:00Z","seenPutRight":true,"jumpedFrom":"2026-01-01T04:00:00Z","skippedFrom":"2026-01-01T03:40:00Z","ranOnFrom":"2026-01-01T03:30:00Z","lived":"00:30:00","rightAt":"2026-01-01T03:20:00Z","livedAtRight":"00:10:00"}]},
    "activeMapId":2,
    "timedBoostManagerData":{"activeIncomeBoosts":[],"activeGuestRateBoosts":[],"activeRoundTimeBoosts":[],"activeGuestMovespeedBoosts":[],
        "lapsedIncomeBoosts":[{"id":"offer","mapId":2,"workstationId":-1,"multiplier":2,"duration":600,"boostType":1,"startDate":"2026-01-02T03:04:05Z",
          "startSettled":[{"shift":"-00:10:00","until":"2026-01-02T03:04:05Z","held":true}],
          "parts":[{"begun":"2026-01-02T03:00:05Z","from":60,"at":30}],"takenBack":[{"from":10,"to":300}]}],
        "lapsedGuestRateBoosts":[],"lapsedRoundTimeBoosts":[],"lapsedGuestMovespeedBoosts":[]},
    "questData":{"completedQuestIds":[1,2],"visibleQuestIds":{"map2":[9,3,5]}},
    "sportsCalendar":{"wasTutorialScheduleTriggered":true,"activeSchedule":{"$type":"Fennowick.CalendarScheduleData, Harbourdale",
      "startTime":"2026-01-02T03:04:05Z","eventsData":[{"eventId":"Cup","mapId":2,"workstationId":3,"eventType":1,"title":"Main/event_tennis_title","description":"Main/event_tennis_description",
        "startTime":"2026-01-02T03:04:05Z","boostData":{"multiplier":2.5,"duration":60.5,"triggerTime":"2026-01-02T03:05:00Z"}}],
      "prizeGranted":true,"begunBehindBy":"01:00:00","startSettled":[{"shift":"-00:10:00","until":"2026-01-02T03:04:05Z"}]},
      "lapsedSchedules":[{"schedule":{"$type":"Fennowick.CalendarScheduleData, Harbourdale","startTime":"2026-01-01T03:04:05Z","eventsData":[],"startSettled":[]},"replacedAt":"2026-01-02T03:00:00Z","seenPutRight":true,"jumpedFrom":"2026-01-01T04:00:00Z","skippedFrom":"2026-01-01T03:40:00Z","ranOnFrom":"2026-01-01T03:30:00Z","lived":"00:30:00","rightAt":"2026-01-01T03:20:00Z","livedAtRight":"00:10:00"}]},
    "achievementData":{"completedAchievementIds":[7]},
    "notificationPermissionData":{"askedTutorial":true,"askedFirstStadiumReady":true,"askedRacingStadiumReady":true},
    "findTobbinData":{"spawnedTobbinsInCycle":2,"foundTobbinsInCycle":1,"cycleStartTimerUTC":"2026-01-02T03:04:05Z",
      "tobbinData":{"mapId":2,"position":{"x":1.5,"y":2.5,"z":3.5},"spawnTimeUTC":"2026-01-02T03:04:05Z"},
      "cycleSettled":[{"shift":"-02:00:00","until":"2026-01-02T03:04:05Z","stored":"2026-01-02T05:04:05Z","undone":true}],"begunBehindBy":"00:00:00",
      "lapsedCycles":[{"cycle":{"spawnedTobbinsInCycle":1,"foundTobbinsInCycle":1,"cycleStartTimerUTC":"2026-01-01T03:04:05Z",
        "cycleSettled":[]},"replacedAt":"2026-01-02T03:00:00Z","seenPutRight":true,"jumpedFrom":"2026-01-01T04:00:00Z","skippedFrom":"2026-01-01T03:40:00Z","ranOnFrom":"2026-01-01T03:30:00Z","lived":"00:30:00","rightAt":"2026-01-01T03:20:00Z","livedAtRight":"00:10:00"}],
      "putAsideCycle":{"spawnedTobbinsInCycle":3,"foundTobbinsInCycle":2,"cycleStartTimerUTC":"2026-01-02T03:04:05Z",
        "tobbinData":{"mapId":2,"position":{"x":1.5,"y":2.5,"z":3.5},"spawnTimeUTC":"2026-01-03T03:05:05Z"},
        "cycleSettled":[{"shift":"-1.00:00:00","until":"2026-01-03T03:04:05Z","stored":"2026-01-03T03:04:05Z"}]}},
    "cardCollectionData":{"completedRarities":[0,3],"triggeredMilestones":[5],"triggeredFoilMilestones":[1]},
    "remoteRewardData":{"grantedGift":"CY9rzUYh03PK3k6DJie09g==","grantedGiftUpdateTime":"1767000306123456789/4711",
      "unsentGiftClaim":"a1@1767000306123456789/4711","unsentGiftPhone":"a1",
      "unsentGift":[{"currencyReward":{"currencyType":1,"currencyAmount":"500"}}],"unsentGiftUnheard":true,
      "unsentGiftPaid":[{"currencyType":1,"amount":"500","mapId":2}],"unsentGiftClaimedAt":"2026-01-02T03:04:05Z",
      "arrivedGiftClaims":["b2@1767000306123456789/4711"]},
    "clock":{"latest":"2026-01-02T03:04:05Z","position":"2026-01-02T03:04:00Z","unseen":[{"from":"2026-01-01T03:04:05Z","to":"2026-01-02T03:00:00Z","playedOut":"00:20:00"}],"behind":"01:00:00","skipped":[{"from":"2026-01-01T05:00:00Z","to":"2026-01-01T06:00:00Z"}],
             "putRight":[{"above":"2026-01-02T03:00:00Z","upto":"2026-01-02T03:04:05Z","landing":"2026-01-01T04:00:00Z","shownAgainAt":"2026-01-02T03:02:00Z",
              "over":[{"from":"2026-01-02T03:01:00Z","to":"2026-01-02T03:02:00Z"}],"seenAbove":"00:00:30","jumpedSince":"00:01:00","jumpedFrom":"2026-01-02T03:01:30Z"}],
             "jumpedPast":[{"above":"2026-01-02T02:00:00Z","upto":"2026-01-02T02:30:00Z","landing":"2026-01-01T03:30:00Z","over":[],"seenAbove":"00:00:20"}],"stoodSince":"2026-01-02T03:30:00Z",
             "ranOnFrom":"2026-01-02T03:00:00Z","lived":"01:00:00","stood":[{"from":"2026-01-02T02:00:00Z","to":"2026-01-02T03:00:00Z","readUpTo":"2026-01-01T20:00:00Z"}],"stoodReadUpTo":"2026-01-02T03:04:00Z",
             "rightAt":"2026-01-02T03:00:00Z","livedAtRight":"00:50:00"}},
  "gameContextModels":{"map2":{"id":2,"entrance":{"roundTimeLevel":3,"queueLevel":2},
    "attractions":[{"id":2,"incomeLevel":40,"capacityLevel":5,"queueLevel":6}],
    "idleReward":{"lastActiveTime":"2026-01-02T03:04:05Z","idleRewardClaimed":true,"unpaidFrom":"2026-01-01T03:04:05Z","unpaidTo":"2026-01-02T01:04:05Z","countsInUnpaid":true,"earlierUnpaid":[{"from":"2025-01-01T03:04:05Z","to":"2025-01-02T03:04:05Z"}]},
    "analyticsData":{"stadiumUpgradeCount":1,"queueUpgradeCount":2,"capacityUpgradeCount":3},"epicUpgrades":{"upgrades":{"4":2}}}}},
  "metadata":{"name":"CloudSave_a","creationTimeMillis":5250000000000000001,"updatedtimeMillis":5250000000000000002},
  "phone":"a1"})";

TEST_F(GameSaveDataTest, EveryStoredMemberSurvivesBeingReadAndWritten)
{
    const auto save = GameSave::FromJson(FullSave);
    EXPECT_EQ(Value::ParseJson(save->ToJson()), Value::ParseJson(FullSave)) << save->ToJson();
    EXPECT_EQ(save->Model.LoadedVersion, SemanticVersion(1, 20, 10));

    save->Clone()->Model.GameSessionData.SportsCalendar.ActiveSchedule->EventsData.clear();
    EXPECT_EQ(save->Model.GameSessionData.SportsCalendar.ActiveSchedule->EventsData.size(), 1u);
}

/// The value at a path such as "model/playerModel/karma", made where it is missing; null takes the member away.
void Put(Value& document, std::string_view path, Value value)
{
    Value* at = &document;
    for (size_t slash = 0; (slash = path.find('/')) != std::string_view::npos; path.remove_prefix(slash + 1))
    {
        const std::string key(path.substr(0, slash));
        at = at->IsArray() ? &at->Items().at(std::stoul(key)) : (at->Find(key) ? at->Find(key) : &at->Set(key, {}));
    }
    if (at->IsArray())
        at->Items().at(std::stoul(std::string(path))) = std::move(value);
    else if (value.IsNull())
        at->Remove(path);
    else
        at->Set(path, std::move(value));
}

TEST_F(GameSaveDataTest, ASoundSaveIsReadAndWrittenAsItWasWithoutAWord)
{
    const std::string written = GameSave::FromJson(FullSave)->ToJson();
    EXPECT_EQ(GameSave::FromJson(written)->ToJson(), written);
    EXPECT_EQ(CountLogged("The save"), 0);
}

TEST_F(GameSaveDataTest, EveryStoredMomentAtEitherEndOfTimeIsReadAsItWasKept)
{
    // Every date of the save at once, as a phone whose clock stood there would have written them. The very first
    // moment is no date at all, and is left out.
    const std::regex moment(R"re("\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(Z?)")re");
    for (const DateTime far : {DateTime(1, 1, 1, 0, 0, 1), DateTime(1950, 1, 1), DateTime(9999, 12, 31, 23),
                               DateTime(9999, 12, 31, 23, 59, 59)})
    {
        std::string kept = std::regex_replace(FullSave, moment, "\"" + far.ToIsoString() + "$1\"");
        const std::string binary = std::to_string(DateTime(far.Ticks(), DateTimeKind::Utc).ToBinary());
        for (size_t at = 0; (at = kept.find("5250000000000000000,")) != std::string::npos;)
            kept.replace(at, 19, binary);
        const int before = CountLogged("The save");
        const std::string read = GameSave::FromJson(kept)->ToJson();
        EXPECT_EQ(Value::ParseJson(read), Value::ParseJson(kept)) << far.ToIsoString() << "\n" << read;
        EXPECT_EQ(CountLogged("The save"), before) << far.ToIsoString();
    }
}

/// As many stretches left unpaid as asked, a day each, one after the other, from the first on.
Value Unpaid(size_t count, size_t first = 0)
{
    Value stretches = Value::Array();
    for (size_t each = first; each < first + count; ++each)
    {
        const size_t month = each / 28 + 1, day = each % 28 + 1;
        stretches.Append(Value::ParseJson(fmt::format(
            R"({{"from":"2025-{:02}-{:02}T00:00:00Z","to":"2025-{:02}-{:02}T12:00:00Z"}})", month, day, month, day)));
    }
    return stretches;
}

/// The boost that the full save keeps, with members put to values; null takes a member away.
Value Boost(std::initializer_list<std::pair<std::string_view, Value>> members)
{
    const Value save = Value::ParseJson(FullSave);
    Value boost = save["model"]["gameSessionData"]["timedBoostManagerData"]["lapsedIncomeBoosts"].Items().at(0);
    for (const auto& [member, value] : members)
        if (value.IsNull())
            boost.Remove(member);
        else
            boost.Set(member, value);
    return boost;
}

/// The same with one member put to a value.
Value Boost(std::string_view member = {}, Value value = {})
{
    return member.empty() ? Boost({}) : Boost({{member, std::move(value)}});
}

TEST_F(GameSaveDataTest, OneValueThatTheGameCannotTakeIsMendedInPlaceAndTheRestStays)
{
    struct Case
    {
        std::string Path;
        Value Damaged;
        /// What the save then reads as; null where the member reads as its default.
        Value Mended;
    };
    const std::string wallet = "model/playerModel/softCurrencyWallets/0/";
    const std::string city = "model/gameContextModels/map2/";
    const std::string session = "model/gameSessionData/";
    const DateTime latestReading(2026, 1, 2, 3, 4, 5, DateTimeKind::Utc);
    const std::string latest = latestReading.ToIsoString();
    const std::string latestHere = latestReading.ToLocalTime().ToIsoString();
    const Case cases[] = {
        // Gems: an int, never below zero.
        {"model/playerModel/hardCurrency/current", 2147483648, 2147483647},
        {"model/playerModel/hardCurrency/current", 3.7, 4},
        {"model/playerModel/hardCurrency/current", -7, {}},
        {"model/playerModel/hardCurrency/current", "lots", {}},
        {"model/playerModel/hardCurrency/current", 1e300, 2147483647},
        // Coins: finite, never below zero.
        {wallet + "current", "Infinity", {}},
        {wallet + "current", "-Infinity", {}},
        {wallet + "current", "NaN", {}},
        {wallet + "totalEarned", "-1.5E+12", {}},
        {wallet + "current", Value::Array(), {}},
        {"model/playerModel/inventory/items/card_1", -2, 0},
        // Levels: none below the first that the balance has.
        {city + "attractions/0/incomeLevel", -3, 1},
        {city + "attractions/0/capacityLevel", 0, 1},
        {city + "entrance/queueLevel", "two", 1},
        {city + "entrance/roundTimeLevel", 0, 1},
        // Nor above the highest that any balance gives: a queue for each lane of the gate, a table's levels.
        {city + "entrance/queueLevel", 2147483648, EntranceBalanceData::Lanes},
        {city + "entrance/queueLevel", 300000000, EntranceBalanceData::Lanes},
        {city + "entrance/queueLevel", EntranceBalanceData::Lanes + 1, EntranceBalanceData::Lanes},
        {city + "attractions/0/incomeLevel", 2147483648, WorkstationBalanceData::MostLevels},
        {city + "attractions/0/capacityLevel", 300000000, WorkstationBalanceData::MostLevels},
        {city + "attractions/0/queueLevel", WorkstationBalanceData::MostLevels + 1, WorkstationBalanceData::MostLevels},
        {city + "epicUpgrades/upgrades/4", -1, 0},
        // Counts and times.
        {"model/analyticsModel/totalTimePlayed", -60, {}},
        {"model/analyticsModel/itemsBought", 1e12, 2147483647},
        {"model/analyticsModel/firstPlayTimeUtcBinary", INT64_MAX, {}},
        {"model/analyticsModel/lastTimePlayedUtc", "yesterday", {}},
        {"model/createdAt", "soon", {}},
        {"model/createdAt", INT64_MAX, {}},
        {"metadata/updatedtimeMillis", -1, {}},
        // A put-right moves a moment back: a move forward, or one that is no length, is none.
        {session + "findTobbinData/cycleSettled/0/shift", "3650.00:00:00", {}},
        {session + "dailyRewardData/claimSettled/0/shift", "later", {}},
        // The phone's name is a text: a list or a record names none, and the phone names the save anew.
        {"phone", Value::Array(), {}},
        {"phone", Value::Object(), {}},
        {"phone", 5, {}},
        // The backend's time of a granted gift is its own text, compared as it stands: a value of another kind tells
        // none, and the save knows the gift by its digest alone.
        {session + "remoteRewardData/grantedGiftUpdateTime", 1767000306, {}},
        {session + "remoteRewardData/grantedGiftUpdateTime", true, {}},
        {session + "remoteRewardData/grantedGiftUpdateTime", Value::Object(), {}},
        {session + "remoteRewardData/unsentGiftClaim", 1767000306, {}},
        {city + "analyticsData/queueUpgradeCount", -2, {}},
        {session + "findTobbinData/foundTobbinsInCycle", -1, {}},
        // A mascot's place that is no place was drawn for no city, and he is drawn another where the player is.
        {session + "findTobbinData/tobbinData",
         Value::ParseJson(
             R"({"mapId":2,"position":{"x":"NaN","y":2.5,"z":3.5},"spawnTimeUTC":"2026-01-02T03:04:05Z"})"),
         Value::ParseJson(R"({"mapId":-1,"spawnTimeUTC":"2026-01-02T03:04:05Z"})")},
        {session + "findTobbinData/tobbinData",
         Value::ParseJson(R"({"mapId":2,"position":{"x":1.5,"z":3.5},"spawnTimeUTC":"2026-01-02T03:04:05Z"})"),
         Value::ParseJson(R"({"mapId":-1,"spawnTimeUTC":"2026-01-02T03:04:05Z"})")},
        // So was one outside every city, further than a thousand units from its origin.
        {session + "findTobbinData/tobbinData",
         Value::ParseJson(R"({"mapId":2,"position":{"x":3e8,"y":0,"z":3.5},"spawnTimeUTC":"2026-01-02T03:04:05Z"})"),
         Value::ParseJson(R"({"mapId":-1,"spawnTimeUTC":"2026-01-02T03:04:05Z"})")},
        {session + "findTobbinData/tobbinData",
         Value::ParseJson(R"({"mapId":2,"position":{"x":1.5,"y":0,"z":-3e8},"spawnTimeUTC":"2026-01-02T03:04:05Z"})"),
         Value::ParseJson(R"({"mapId":-1,"spawnTimeUTC":"2026-01-02T03:04:05Z"})")},
        {session + "findTobbinData/tobbinData",
         Value::ParseJson(
             R"({"mapId":2,"position":{"x":1.5,"y":1e308,"z":3.5},"spawnTimeUTC":"2026-01-02T03:04:05Z"})"),
         Value::ParseJson(R"({"mapId":-1,"spawnTimeUTC":"2026-01-02T03:04:05Z"})")},
        {session + "findTobbinData/putAsideCycle/tobbinData",
         Value::ParseJson(R"({"mapId":2,"position":{"x":-1000.5,"y":0,"z":0},"spawnTimeUTC":"2026-01-03T03:05:05Z"})"),
         Value::ParseJson(R"({"mapId":-1,"spawnTimeUTC":"2026-01-03T03:05:05Z"})")},
        // What a gift paid, which its phone may take back.
        {session + "remoteRewardData/unsentGiftPaid/0/amount", "-500", {}},
        {session + "remoteRewardData/unsentGiftPaid/0/amount", "Infinity", {}},
        {session + "remoteRewardData/unsentGiftClaimedAt", "soon", {}},
        // A city keeps the latest few stretches left unpaid, as the game does when it adds one.
        {city + "idleReward/earlierUnpaid", Unpaid(IdleRewardData::MostEarlierUnpaid + 1),
         Unpaid(IdleRewardData::MostEarlierUnpaid, 1)},
        // Time away that a city still owes is never less than none; none is not written.
        {city + "idleReward/awayWhileBehind", -3600, {}},
        {city + "idleReward/awayDue", -600, {}},
        {session + "dailyRewardData/entries/0/day", 99999999, 3652058},
        {session + "adPlacementsData/rewardedCount/investorReward", -5, 0},
        // The quests on a city's screen: each once, and no more than the screen holds.
        {session + "questData/visibleQuestIds/map2", Value::Array({9, 3, 9, 5}), Value::Array({9, 3, 5})},
        {session + "questData/visibleQuestIds/map2", Value::Array({9, 3, 5, 7}), Value::Array({9, 3, 5})},
        {session + "tutorial/main/activeStep/substep", -1, {}},
        {session + "tutorial/main/activeStep/stepIndex", -9, -1},
        // A step past the last of the main sequence, whose steps are its ten ids, was past the whole of it.
        {session + "tutorial/main/activeStep/stepIndex", 10, 9},
        {session + "tutorial/main/activeStep/stepIndex", 2147483648, 9},
        {session + "sportsCalendar/activeSchedule/eventsData/0/boostData/duration", "-Infinity", {}},
        {session + "sportsCalendar/activeSchedule/eventsData/0/boostData/multiplier", -2.5, {}},
        // A boost's multiplier stands in for the city's income while it runs: one that cannot be read, or that would
        // stop the income or turn it into debt, is no boost. Its length is never negative, and its reach is one of
        // three.
        {session + "timedBoostManagerData/lapsedIncomeBoosts", Value::Array({Boost("multiplier", "NaN")}),
         Value::Array()},
        {session + "timedBoostManagerData/lapsedIncomeBoosts", Value::Array({Boost("multiplier", -2)}), Value::Array()},
        {session + "timedBoostManagerData/activeIncomeBoosts", Value::Array({Boost("multiplier", 0)}), Value::Array()},
        {session + "timedBoostManagerData/activeGuestRateBoosts", Value::Array({Boost("multiplier", "a text")}),
         Value::Array()},
        {session + "timedBoostManagerData/lapsedIncomeBoosts/0/boostType", 7, {}},
        // A city's boost whose city cannot be read, or a venue's whose venue cannot be read, would boost another, or
        // none: it is left out.
        {session + "timedBoostManagerData/lapsedIncomeBoosts", Value::Array({Boost("mapId", "a text")}),
         Value::Array()},
        {session + "timedBoostManagerData/lapsedIncomeBoosts", Value::Array({Boost("mapId", 1.5)}), Value::Array()},
        {session + "timedBoostManagerData/activeIncomeBoosts", Value::Array({Boost("mapId", 2147483648)}),
         Value::Array()},
        {session + "timedBoostManagerData/activeRoundTimeBoosts",
         Value::Array({Boost({{"boostType", 2}, {"workstationId", 2.5}})}), Value::Array()},
        // A boost of the whole game reaches every city, whatever its own names.
        {session + "timedBoostManagerData/activeIncomeBoosts",
         Value::Array({Boost({{"boostType", 0}, {"mapId", "x"}})}),
         Value::Array({Boost({{"boostType", Value()}, {"mapId", Value()}})})},
        // One boost kept twice would count twice: it is kept once, as long as the longer of the two.
        {session + "timedBoostManagerData/activeIncomeBoosts", Value::Array({Boost(), Boost()}),
         Value::Array({Boost()})},
        {session + "timedBoostManagerData/activeRoundTimeBoosts", Value::Array({Boost(), Boost("duration", 900)}),
         Value::Array({Boost("duration", 900)})},
        // A boost's seconds, counted from its start, lie within its length of 600 seconds.
        {session + "timedBoostManagerData/lapsedIncomeBoosts/0/takenBack/0/to", 1e308, 600},
        {session + "timedBoostManagerData/lapsedIncomeBoosts/0/takenBack/0/to", 1e12, 600},
        {session + "timedBoostManagerData/lapsedIncomeBoosts/0/parts/0/at", 1e308, 600},
        // A venue's record whose id cannot be read belongs to no venue, and is left out.
        {city + "attractions",
         Value::ParseJson(R"([{"id":"Workstation9","incomeLevel":40,"capacityLevel":5,"queueLevel":6}])"),
         Value::Array()},
        // A city record is the city that it is filed under, whatever other city its own id names. The first city's
        // record that names no city is no damage: the game starts over there, as after a prestige; a later city's is.
        {city + "id", Value(), 2},
        {city + "id", -1, 2},
        {city + "id", 0, 2},
        {city + "id", 1.5, 2},
        {city + "id", 2147483648, 2},
        {city + "id", "a text", 2},
        // The city in play is one that the save holds, here the only one.
        {session + "activeMapId", -1, 2},
        {session + "activeMapId", 3, 2},
        {session + "activeMapId", 7, 2},
        {session + "activeMapId", 2147483648, 2},
        {session + "activeMapId", "a text", 2},
        {session + "activeMapId", Value(), 2},
        // Terms that name no text: shown as they stand, they would put the term itself on the screen.
        {session + "sportsCalendar/activeSchedule/eventsData/0/title", "NaN", {}},
        {session + "sportsCalendar/activeSchedule/eventsData/0/description", "Main/no_such_text", {}},
        {session + "sportsCalendar/activeSchedule/eventsData/0/title", 1e300, {}},
        // Texts of another kind hold places for numbers that an event does not give them.
        {session + "sportsCalendar/activeSchedule/eventsData/0/title", "Main/schedule_event_description_earnings", {}},
        {session + "sportsCalendar/activeSchedule/eventsData/0/description", "Main/tobbin_dialog", {}},
        {session + "sportsCalendar/activeSchedule/eventsData/0/description", "Main/event_tennis_title", {}},
        // A moment read from the clock lies no later than the latest reading of the clock that the save holds, but
        // for a minute's step: one beyond it came from no clock, and reads as that reading. Here that is
        // 2026-01-02T03:04:05Z.
        {city + "idleReward/lastActiveTime", "9999-12-31T23:59:59Z", latest},
        {city + "idleReward/lastActiveTime", "2026-01-02T03:05:06Z", latest},
        {city + "idleReward/lastActiveTime", "3026-01-02T03:04:05Z", latest},
        {city + "idleReward/awayFrom", "9999-12-31T23:00:00Z", latest},
        {city + "idleReward/stoodFor", "9999-12-31T23:00:00Z", latest},
        {city + "idleReward/earlierUnpaid/0/to", "9999-12-31T23:00:00Z", latest},
        {city + "idleReward/unpaidTo", "9999-12-31T23:00:00Z", latest},
        {session + "timedBoostManagerData/lapsedIncomeBoosts/0/startDate", "9999-12-31T23:00:00Z", latest},
        {session + "findTobbinData/cycleStartTimerUTC", "9999-12-31T23:00:00Z", latest},
        {session + "findTobbinData/putAsideCycle/cycleStartTimerUTC", "9999-12-31T23:00:00Z", latest},
        {session + "findTobbinData/lapsedCycles/0/replacedAt", "9999-12-31T23:00:00Z", latest},
        {session + "sportsCalendar/lapsedSchedules/0/replacedAt", "9999-12-31T23:00:00Z", latest},
        // Where the jump over its end began, no later than when it gave way, here 2026-01-02T03:00:00Z: one later is
        // not known, and reads as any jump, which the save leaves unwritten.
        {session + "findTobbinData/lapsedCycles/0/jumpedFrom", "2026-01-02T03:01:00Z", {}},
        {session + "sportsCalendar/lapsedSchedules/0/jumpedFrom", "9999-12-31T23:00:00Z", {}},
        // Where the jumps below that reach down from lies no later than where it began, here 2026-01-01T04:00:00Z: one
        // later is not known, and reads as none, at the end of time.
        {session + "sportsCalendar/lapsedSchedules/0/skippedFrom", "2026-01-01T04:00:01Z",
         "9999-12-31T23:59:59.9999999"},
        {session + "dailyRewardData/lapsedCalendars/0/skippedFrom", "9999-12-31T23:00:00Z",
         "9999-12-31T23:59:59.9999999"},
        // Where the clock had gone only forward from, when it gave way, it came down to no later than that: one later
        // is not known, and reads as the end of time.
        {session + "sportsCalendar/lapsedSchedules/0/ranOnFrom", "2026-01-02T03:00:01Z", "9999-12-31T23:59:59.9999999"},
        {session + "findTobbinData/lapsedCycles/0/ranOnFrom", "9999-12-31T23:00:00Z", "9999-12-31T23:59:59.9999999"},
        {session + "dailyRewardData/lapsedCalendars/0/ranOnFrom", "2026-01-02T03:00:01Z",
         "9999-12-31T23:59:59.9999999"},
        // Nor what it had been seen to run when a record gave way: one less than none is not known.
        {session + "sportsCalendar/lapsedSchedules/0/lived", "-00:30:00", {}},
        // How far the clock was behind when it was begun: less than none is not known.
        {session + "sportsCalendar/activeSchedule/begunBehindBy", "-00:00:01", {}},
        {session + "findTobbinData/begunBehindBy", "-01:00:00", {}},
        // Where the clock was last right, when a record gave way, it read there no later than that, and had lived no
        // less than none by then: one later, or less, is not known.
        {session + "sportsCalendar/lapsedSchedules/0/rightAt", "2026-01-02T03:00:01Z", "9999-12-31T23:59:59.9999999"},
        {session + "findTobbinData/lapsedCycles/0/livedAtRight", "-00:00:01", {}},
        {session + "dailyRewardData/lapsedCalendars/0/rightAt", "9999-12-31T23:00:00Z", "9999-12-31T23:59:59.9999999"},
        {session + "sportsCalendar/activeSchedule/eventsData/0/boostData/triggerTime", "9999-12-31T23:00:00Z", latest},
        {"model/analyticsModel/lastTimePlayedUtc", "9999-12-31T23:00:00Z", latest},
        // A schedule began no later than its first event, which is reckoned from its start.
        {session + "sportsCalendar/activeSchedule/startTime", "9999-12-31T23:00:00Z", latest},
        // The day's claim is kept in local time, read in a zone that it does not tell; it reads as the latest reading
        // in the phone's zone.
        {session + "dailyRewardData/lastRewardDate", "9999-12-31T23:00:00", latestHere},
        {session + "dailyRewardData/lastRewardDate", "9999-12-31T23:00:00Z", latestHere},
        // The clock's count itself: no reading in it lies beyond its latest.
        {session + "clock/position", "9999-12-31T23:00:00Z", latest},
        {session + "clock/skipped/0/to", "9999-12-31T23:00:00Z", latest},
        {session + "clock/stood/0/to", "9999-12-31T23:00:00Z", latest},
        {session + "clock/putRight/0/landing", "9999-12-31T23:00:00Z", latest},
        {session + "clock/putRight/0/shownAgainAt", "9999-12-31T23:00:00Z", latest},
        {session + "clock/putRight/0/over/0/to", "9999-12-31T23:00:00Z", latest},
        // Where it last came down to lies no later than its latest: one beyond is not known.
        {session + "clock/ranOnFrom", "2026-01-02T03:04:06Z", "9999-12-31T23:59:59.9999999"},
        // What it has been seen to run is never less than none, which the save leaves unwritten.
        {session + "clock/lived", "-00:00:01", {}},
        // Where it was last right it read no later than its latest, and had lived no less than none by then.
        {session + "clock/rightAt", "2026-01-02T03:04:06Z", "9999-12-31T23:59:59.9999999"},
        {session + "clock/livedAtRight", "-00:00:01", {}},
        // Nor has it fallen behind by less than none, or by more than a minute, which would have made it behind.
        {session + "clock/lagging", "-00:00:01", {}},
        {session + "clock/lagging", "00:01:01", {}},
        // Nor does the time that it stood for as it ran lie beyond the time that it stands for, here an hour after
        // its reading, 2026-01-02T04:04:00Z: one beyond is not known, and reads as the end of time.
        {session + "clock/stoodSince", "2026-01-02T04:05:00Z", "9999-12-31T23:59:59.9999999"},
        {session + "clock/stoodSince", "9999-12-31T23:00:00Z", "9999-12-31T23:59:59.9999999"},
    };
    for (const Case& each : cases)
    {
        Value damaged = Value::ParseJson(FullSave);
        Put(damaged, each.Path, each.Damaged);
        Value expected = Value::ParseJson(GameSave::FromJson(FullSave)->ToJson());
        Put(expected, each.Path, each.Mended);
        const std::string named = each.Path.substr(each.Path.rfind('/') + 1);
        const int before = CountLogged("The save: ");
        const int naming = CountLogged(named);
        const int keeping = each.Mended.IsNumber() ? CountLogged("is now " + each.Mended.ToJson() + ".") +
                                                         CountLogged("reads as " + each.Mended.ToJson() + ".")
                                                   : 0;

        const std::string read = GameSave::FromJson(damaged.ToJson())->ToJson();
        EXPECT_EQ(Value::ParseJson(read), expected) << each.Path << " = " << each.Damaged.ToJson() << "\n" << read;

        EXPECT_EQ(CountLogged("The save: "), before + 1) << each.Path;
        EXPECT_EQ(CountLogged(named), naming + 1) << "the line names " << named;
        // The one line names the value that the game keeps, after every rule that the value went through.
        if (each.Mended.IsNumber())
        {
            EXPECT_EQ(CountLogged("is now " + each.Mended.ToJson() + ".") +
                          CountLogged("reads as " + each.Mended.ToJson() + "."),
                      keeping + 1)
                << each.Path << " = " << each.Damaged.ToJson();
        }
        // What was mended reads as sound on the next start: no value is mended twice.
        const int mended = CountLogged("The save: ");
        EXPECT_EQ(GameSave::FromJson(read)->ToJson(), read) << each.Path << " = " << each.Damaged.ToJson();
        EXPECT_EQ(CountLogged("The save: "), mended) << "read again: " << each.Path << " = " << each.Damaged.ToJson();
    }
}

TEST_F(GameSaveDataTest, ABoostWhoseLengthIsMendedHoldsNoSecondsPastTheLengthThatItKeeps)
{
    // The full save's boost takes back its seconds 10 to 300 and holds another's from its second 30. A length that is
    // mended to none leaves none of them inside it: each is mended with a line of its own, and the boost then reads
    // as sound on the next start.
    for (const Value& length : {Value(-600), Value("a text"), Value("NaN"), Value::Array()})
    {
        Value damaged = Value::ParseJson(FullSave);
        Put(damaged, "model/gameSessionData/timedBoostManagerData/lapsedIncomeBoosts/0/duration", length);
        const int before = CountLogged("The save: ");
        const int naming =
            CountLogged("lapsedIncomeBoosts[0].duration") + CountLogged("lapsedIncomeBoosts[0].takenBack[0].to") +
            CountLogged("lapsedIncomeBoosts[0].takenBack[0].from") + CountLogged("lapsedIncomeBoosts[0].parts[0].at");

        const std::string read = GameSave::FromJson(damaged.ToJson())->ToJson();
        const Value boost =
            Value::ParseJson(read)["model"]["gameSessionData"]["timedBoostManagerData"]["lapsedIncomeBoosts"]
                .Items()
                .at(0);
        EXPECT_EQ(boost, Boost({{"duration", Value()},
                                {"takenBack", Value::ParseJson("[{}]")},
                                {"parts", Value::ParseJson(R"([{"begun":"2026-01-02T03:00:05Z","from":60}])")}}))
            << length.ToJson();
        EXPECT_EQ(CountLogged("The save: "), before + 4) << length.ToJson();
        EXPECT_EQ(CountLogged("lapsedIncomeBoosts[0].duration") + CountLogged("lapsedIncomeBoosts[0].takenBack[0].to") +
                      CountLogged("lapsedIncomeBoosts[0].takenBack[0].from") +
                      CountLogged("lapsedIncomeBoosts[0].parts[0].at"),
                  naming + 4)
            << length.ToJson();

        const int mended = CountLogged("The save: ");
        EXPECT_EQ(GameSave::FromJson(read)->ToJson(), read) << length.ToJson();
        EXPECT_EQ(CountLogged("The save: "), mended) << "read again, with a length of " << length.ToJson();
    }
}

TEST_F(GameSaveDataTest, AValueThatTwoRulesMendGivesOneLineThatNamesWhatWasFoundAndWhatIsKept)
{
    // The queue level is held to the int's limit while it is read, and to the gate's lanes by its record, after the
    // round-time level beside it has been mended.
    Value damaged = Value::ParseJson(FullSave);
    Put(damaged, "model/gameContextModels/map2/entrance",
        Value::ParseJson(R"({"roundTimeLevel":0,"queueLevel":2147483648})"));
    const int before = CountLogged("The save: ");

    const auto save = GameSave::FromJson(damaged.ToJson());
    EXPECT_EQ(save->Model.GameContextsData.at(MapId::Map2).Entrance,
              (MapEntranceData{.RoundTimeLevel = 1, .QueueLevel = EntranceBalanceData::Lanes}));
    EXPECT_EQ(CountLogged("The save: "), before + 2);
    EXPECT_EQ(
        CountLogged(fmt::format("entrance.queueLevel was 2147483648, and is now {}.", EntranceBalanceData::Lanes)), 1);
    EXPECT_EQ(CountLogged("entrance.roundTimeLevel was 0, and is now 1."), 1);
    EXPECT_EQ(CountLogged("2147483647"), 0) << "a value that the game does not keep";
}

TEST_F(GameSaveDataTest, AMomentThatAReadingOfTheClockExplainsIsKeptAsItStands)
{
    struct Case
    {
        std::string Path;
        Value Moment;
    };
    const std::string city = "model/gameContextModels/map2/";
    const std::string session = "model/gameSessionData/";
    const Case cases[] = {
        // Within the step of a clock that runs past the latest reading, 2026-01-02T03:04:05Z.
        {city + "idleReward/lastActiveTime", "2026-01-02T03:05:05Z"},
        // A local time, read in a zone as far ahead as a local clock runs.
        {session + "dailyRewardData/lastRewardDate", "2026-01-02T17:05:00"},
        // Moments reckoned ahead of a reading: when the mascot is due, when an event begins.
        {session + "findTobbinData/tobbinData/spawnTimeUTC", "9999-12-31T23:00:00Z"},
        {session + "sportsCalendar/activeSchedule/eventsData/0/startTime", "9999-12-31T23:00:00Z"},
        // When the backend's clock had a gift's claim made: another clock than the phone's.
        {session + "remoteRewardData/unsentGiftClaimedAt", "9999-12-31T23:00:00Z"},
    };
    for (const Case& each : cases)
    {
        Value kept = Value::ParseJson(FullSave);
        Put(kept, each.Path, each.Moment);
        const int before = CountLogged("The save");
        const std::string read = GameSave::FromJson(kept.ToJson())->ToJson();
        EXPECT_EQ(Value::ParseJson(read)["model"], kept["model"]) << each.Path << "\n" << read;
        EXPECT_EQ(CountLogged("The save"), before) << each.Path;
    }

    // A save whose count of the clock has seen nothing, as one from before the game kept it, tells nothing of its
    // moments. A latest reading far ahead is taken as it stands, as a clock set there leaves it, and the moments up to
    // it with it: the stretches that the clock jumped over, once joined beyond the most that are kept, no longer show
    // where it came from.
    Value uncounted = Value::ParseJson(FullSave);
    Put(uncounted, session + "clock", Value());
    Put(uncounted, city + "idleReward/lastActiveTime", "9999-12-31T23:00:00Z");
    Value ahead = Value::ParseJson(FullSave);
    Put(ahead, session + "clock/latest", "9999-12-31T23:00:00Z");
    Put(ahead, city + "idleReward/lastActiveTime", "9999-12-31T23:00:00Z");
    for (const Value& save : {uncounted, ahead})
    {
        const int before = CountLogged("The save");
        const std::string read = GameSave::FromJson(save.ToJson())->ToJson();
        EXPECT_EQ(Value::ParseJson(read)["model"]["gameContextModels"], save["model"]["gameContextModels"]) << read;
        EXPECT_EQ(CountLogged("The save"), before);
    }
}

TEST_F(GameSaveDataTest, ARecordOrAnEntryOfTheWrongKindIsReadAsANewOneOrLeftOut)
{
    Value damaged = Value::ParseJson(FullSave);
    Put(damaged, "model/playerModel", 7);
    Put(damaged, "model/gameSessionData/questData/completedQuestIds", Value::Array({1, "x", 2}));
    Put(damaged, "model/gameSessionData/timedBoostManagerData/activeIncomeBoosts", Value::Array({Value()}));
    Put(damaged, "model/gameContextModels/map9", Value::Object());
    Put(damaged, "model/gameContextModels/map2/attractions",
        Value::Array({"venue", Value::ParseJson(R"({"id":2,"incomeLevel":40,"capacityLevel":5,"queueLevel":6})")}));
    const auto save = GameSave::FromJson(damaged.ToJson());

    EXPECT_EQ(ToJson(save->Model.PlayerModel), ToJson(PlayerData{}));
    EXPECT_EQ(save->Model.GameSessionData.QuestData.CompletedQuestIds, (std::set{1, 2}));
    EXPECT_TRUE(save->Model.GameSessionData.TimedBoostManagerData.ActiveIncomeBoosts.empty());
    EXPECT_EQ(save->Model.GameContextsData.size(), 1u);
    const GameContextData& kept = save->Model.GameContextsData.at(MapId::Map2);
    ASSERT_EQ(kept.Attractions.size(), 1u);
    EXPECT_EQ(kept.Attractions[0].IncomeLevel, 40);
    EXPECT_EQ(kept.Entrance.RoundTimeLevel, 3);
    EXPECT_EQ(save->Model.AnalyticsModel.TotalTobbinsCollected, 10);
    EXPECT_EQ(CountLogged("The save: "), 5);
}

TEST_F(GameSaveDataTest, AnEntryThatIsNoneInADictionaryOfTheOlderFormIsLeftOutAndTheOthersStay)
{
    // An older save writes its dictionaries as lists of entries with a key and a value.
    Value damaged = Value::ParseJson(FullSave);
    const Value city = damaged["model"]["gameContextModels"]["map2"];
    Put(damaged, "model/gameContextModels",
        Value::Array({7, Value::Object({{"key", "map2"}, {"value", city}}), Value::Object({{"value", city}})}));
    Put(damaged, "model/playerModel/softCurrencyWallets",
        Value::ParseJson(R"([{"key":{},"value":{"current":"9"}},{"key":0,"value":{"current":"150"}}])"));
    const auto save = GameSave::FromJson(damaged.ToJson());

    EXPECT_EQ(save->Model.GameSessionData.ActiveMapId, MapId::Map2);
    ASSERT_EQ(save->Model.GameContextsData.size(), 1u);
    ASSERT_EQ(save->Model.GameContextsData.at(MapId::Map2).Attractions.size(), 1u);
    EXPECT_EQ(save->Model.GameContextsData.at(MapId::Map2).Attractions[0].IncomeLevel, 40);
    ASSERT_EQ(save->Model.PlayerModel.SoftCurrencyWallets.size(), 1u);
    EXPECT_EQ(save->Model.PlayerModel.SoftCurrencyWallets.at(0).Current, Number(150));
    EXPECT_EQ(CountLogged("The save: "), 3);
    EXPECT_EQ(CountLogged("model.gameContextModels[0] is no entry"), 1);
    EXPECT_EQ(CountLogged("model.gameContextModels[2] is no entry"), 1);
    EXPECT_EQ(CountLogged("model.playerModel.softCurrencyWallets[0] is no entry"), 1);
}

TEST_F(GameSaveDataTest, OnlyATextThatIsNoSaveAtAllIsRefused)
{
    for (const char* text : {"", "{", "[]", "7", R"({"model":null})", R"({"model":[]})", R"({"playerModel":{}})"})
        EXPECT_THROW(GameSave::FromJson(text), FormatError) << text;
}

TEST_F(GameSaveDataTest, TheCityInPlayIsOneThatTheSaveHoldsElseTheHighestItHolds)
{
    struct Case
    {
        std::string Cities;
        /// None for a save that leaves it out.
        std::optional<int> Active;
        MapId Opened;
    };
    const std::string three = R"("map0":{},"map1":{"id":1},"map4":{"id":4})";
    const Case cases[] = {
        {"", {}, MapId::Map0},
        {"", 3, MapId::Map0},
        {three, 1, MapId::Map1},
        {three, {}, MapId::Map0},
        {three, 2, MapId::Map4},
        {three, -1, MapId::Map4},
        {R"("map1":{"id":1})", {}, MapId::Map1},
        {R"("invalid":{"id":-1},"map0":{})", -1, MapId::Map0},
        {R"("invalid":{"id":-1})", -1, MapId::Map0},
        // A city that the save holds and the balance may lack is the session's to judge.
        {R"("map0":{},"9":{"id":9})", 9, static_cast<MapId>(9)},
    };
    const std::string line = "The save: model.gameSessionData.activeMapId names no city that the save holds";
    for (const Case& each : cases)
    {
        const std::string active =
            each.Active ? fmt::format(R"(,"gameSessionData":{{"activeMapId":{}}})", *each.Active) : "";
        const std::string text = R"({"model":{"gameContextModels":{)" + each.Cities + "}" + active + "}}";
        const bool mended = static_cast<MapId>(each.Active.value_or(0)) != each.Opened;
        const int before = CountLogged(line);
        const int all = CountLogged("The save: ");

        const auto save = GameSave::FromJson(text);
        EXPECT_EQ(save->Model.GameSessionData.ActiveMapId, each.Opened) << text;
        EXPECT_EQ(CountLogged(line), before + (mended ? 1 : 0)) << text;
        EXPECT_EQ(CountLogged("The save: "), all + (mended ? 1 : 0)) << text;
        EXPECT_EQ(save->Model.GameContextsData.size(), static_cast<size_t>(std::ranges::count(each.Cities, '{')))
            << "no city is given or taken away: " << text;
    }
}

TEST_F(GameSaveDataTest, ASportsEventHeldTwiceIsKeptOnceAndAnotherAtTheSameMomentStays)
{
    // Held twice, the one event could be accepted twice, lengthening its boost twice and counting twice towards the
    // schedule's prize: it is kept once, as accepted if either copy was. Another event at the same moment, at another
    // venue or of another kind, is no copy.
    const std::string events = "model/gameSessionData/sportsCalendar/activeSchedule/eventsData";
    const Value accepted =
        Value::ParseJson(FullSave)["model"]["gameSessionData"]["sportsCalendar"]["activeSchedule"]["eventsData"]
            .Items()
            .at(0);
    Value waiting = accepted;
    waiting.Set("boostData", Value::ParseJson(R"({"multiplier":2.5,"duration":60.5})"));
    Value elsewhere = accepted;
    elsewhere.Set("workstationId", 2);
    Value another = accepted;
    another.Set("eventId", "Regatta");
    struct Case
    {
        Value Events;
        size_t Kept;
    };
    const Case cases[] = {
        {Value::Array({accepted, accepted}), 1},
        {Value::Array({waiting, accepted, waiting}), 1},
        {Value::Array({accepted, elsewhere}), 2},
        {Value::Array({accepted, another}), 2},
    };
    for (const Case& each : cases)
    {
        Value damaged = Value::ParseJson(FullSave);
        Put(damaged, events, each.Events);
        const int before = CountLogged("The save: ");
        const auto save = GameSave::FromJson(damaged.ToJson());
        const auto& kept = save->Model.GameSessionData.SportsCalendar.ActiveSchedule->EventsData;
        EXPECT_EQ(kept.size(), each.Kept) << each.Events.ToJson();
        EXPECT_EQ(CountLogged("The save: "), before + static_cast<int>(each.Events.Items().size() - each.Kept))
            << each.Events.ToJson();
        ASSERT_FALSE(kept.empty());
        EXPECT_TRUE(kept[0].BoostData.TriggerTime) << each.Events.ToJson();
    }
}

TEST_F(GameSaveDataTest, ASportsEventInACityThatTheSaveDoesNotHoldIsLeftOutWithALineThatNamesIt)
{
    struct Case
    {
        Value MapId;
        /// Whether the event is kept in a save that holds the third city, and in one that holds the first one too.
        bool Kept;
        bool KeptWithTheFirst;
    };
    // Hosting an event opens its city: one never reached would be given away, and one that cannot be read as a city
    // would open another than the player's, such as the first one.
    const Case cases[] = {
        {2, true, true},
        {3, false, false},
        {0, false, true},
        {-1, false, false},
        {7, false, false},
        {1.5, false, false},
        {2147483648, false, false},
        {"a text", false, false},
        {Value::Array(), false, false},
    };
    const std::string active = "model/gameSessionData/sportsCalendar/activeSchedule/eventsData";
    const std::string lapsed = "model/gameSessionData/sportsCalendar/lapsedSchedules/0/schedule/eventsData";
    for (const bool first : {false, true})
        for (const std::string& events : {active, lapsed})
            for (const Case& each : cases)
            {
                Value damaged = Value::ParseJson(FullSave);
                Put(damaged, lapsed,
                    damaged["model"]["gameSessionData"]["sportsCalendar"]["activeSchedule"]["eventsData"]);
                if (first)
                    Put(damaged, "model/gameContextModels/map0", Value::Object());
                Value sound = damaged;
                Put(damaged, events + "/0/mapId", each.MapId);
                const bool kept = first ? each.KeptWithTheFirst : each.Kept;
                const std::string what = fmt::format("{} = {}{}", events, each.MapId.ToJson(), first ? ", first" : "");
                const int before = CountLogged("The save: ");
                const int naming = CountLogged("eventsData[0]");

                const SportsCalendarData calendar =
                    GameSave::FromJson(damaged.ToJson())->Model.GameSessionData.SportsCalendar;
                const auto& schedule =
                    events == active ? calendar.ActiveSchedule : calendar.LapsedSchedules.at(0).Schedule;
                EXPECT_EQ(schedule->EventsData.size(), kept ? 1u : 0u) << what;
                EXPECT_EQ(CountLogged("The save: "), before + (kept ? 0 : 1)) << what;
                EXPECT_EQ(CountLogged("eventsData[0]"), naming + (kept ? 0 : 1)) << what;
                EXPECT_EQ(GameSave::FromJson(sound.ToJson())
                              ->Model.GameSessionData.SportsCalendar.LapsedSchedules.at(0)
                              .Schedule->EventsData.size(),
                          1u);
            }

    // A save that holds no city yet opens the first one, whose events are kept.
    const auto fresh = GameSave::FromJson(
        R"({"model":{"gameSessionData":{"sportsCalendar":{"activeSchedule":{"$type":"Fennowick.CalendarScheduleData, Harbourdale",
        "startTime":"2026-01-02T03:04:05Z","eventsData":[{"eventId":"Cup","workstationId":3,"startTime":"2026-01-02T03:04:05Z"}]}}}}})");
    EXPECT_EQ(fresh->Model.GameSessionData.SportsCalendar.ActiveSchedule->EventsData.size(), 1u);
}

TEST_F(GameSaveDataTest, MoneyThatAGiftPaidIntoAWalletThatTheSaveDoesNotHoldIsNotTakenBack)
{
    struct Case
    {
        int Type;
        Value MapId;
        bool Kept;
    };
    // The save holds the first city's wallet. Taken back from any other, the money would open a wallet for it.
    const Case cases[] = {
        {0, 0, true},    {0, 2, false},        {0, 7, false},      {0, -1, false}, {0, 2147483648, false},
        {0, 1.5, false}, {0, "a text", false}, {0, Value(), true}, {1, 7, true},   {1, -1, true},
    };
    const std::string paid = "model/gameSessionData/remoteRewardData/unsentGiftPaid";
    for (const Case& each : cases)
    {
        Value damaged = Value::ParseJson(FullSave);
        Put(damaged, paid + "/0/currencyType", each.Type);
        Put(damaged, paid + "/0/mapId", each.MapId);
        const std::string what = fmt::format("type {} in {}", each.Type, each.MapId.ToJson());
        const int before = CountLogged("The save: ");
        const int naming = CountLogged("unsentGiftPaid[0].mapId");

        const auto save = GameSave::FromJson(damaged.ToJson());
        const auto& read = save->Model.GameSessionData.RemoteRewardData.UnsentGiftPaid;
        ASSERT_TRUE(read) << what;
        EXPECT_EQ(read->size(), each.Kept ? 1u : 0u) << what;
        EXPECT_EQ(CountLogged("The save: "), before + (each.Kept ? 0 : 1)) << what;
        EXPECT_EQ(CountLogged("unsentGiftPaid[0].mapId"), naming + (!each.Kept ? 1 : 0)) << what;
        EXPECT_EQ(save->Model.PlayerModel.SoftCurrencyWallets.size(), 1u) << what;
    }
}

TEST_F(GameSaveDataTest, APaymentOfAGiftWhoseCurrencyCannotBeReadTakesNothingBack)
{
    // Gems that the gift paid, read as money, would take money back from the city and leave the gems where they went.
    const std::string paid = "model/gameSessionData/remoteRewardData/unsentGiftPaid";
    for (const Value& type : {Value("a text"), Value(1.5), Value(7), Value(-1), Value::Object()})
    {
        Value damaged = Value::ParseJson(FullSave);
        Put(damaged, paid,
            Value::Array({Value::Object({{"currencyType", type}, {"amount", "500"}, {"mapId", 0}}),
                          Value::ParseJson(R"({"currencyType":1,"amount":"25","mapId":0})")}));
        const int before = CountLogged("The save: ");
        const int naming = CountLogged("unsentGiftPaid[0].currencyType");

        const auto save = GameSave::FromJson(damaged.ToJson());
        const auto& read = save->Model.GameSessionData.RemoteRewardData.UnsentGiftPaid;
        ASSERT_TRUE(read) << type.ToJson();
        const auto taking =
            std::ranges::count_if(*read, [](const PaidCurrency& each) { return Number::Zero < each.Amount; });
        EXPECT_EQ(taking, 1) << type.ToJson();
        EXPECT_EQ(read->back(), (PaidCurrency{CurrencyType::Hard, Number(25), MapId::Map0})) << type.ToJson();
        EXPECT_EQ(CountLogged("The save: "), before + 1) << type.ToJson();
        EXPECT_EQ(CountLogged("unsentGiftPaid[0].currencyType"), naming + 1) << type.ToJson();
        // Read again as the game writes it, it says nothing more.
        const int again = CountLogged("The save: ");
        GameSave::FromJson(save->ToJson());
        EXPECT_EQ(CountLogged("The save: "), again) << type.ToJson();
    }
}

TEST_F(GameSaveDataTest, RecordsThatNameTheSameVenueAreReadAsOneAndOneThatNamesNoVenueIsLeftOutWithALineThatNamesTheId)
{
    struct Case
    {
        std::string Attractions;
        std::string Read;
        /// The record whose id the line names; none when the list is sound.
        std::optional<int> Named;
    };
    const auto venue = [](Value id, int income, int capacity = 1, int queue = 1) {
        return fmt::format(R"({{"id":{},"incomeLevel":{},"capacityLevel":{},"queueLevel":{}}})", id.ToJson(), income,
                           capacity, queue);
    };
    const auto list = [](std::initializer_list<std::string> records) {
        return fmt::format("[{}]", fmt::join(records, ","));
    };
    const Case cases[] = {
        // Sound, in any order, with a venue that the balance no longer lists and the entrance of an old save.
        {list({venue(2, 5), venue(3, 40)}), list({venue(2, 5), venue(3, 40)})},
        {list({venue(1, 7), venue(4, 0), venue(6, 3), venue(2, 3)}),
         list({venue(1, 7), venue(4, 0), venue(6, 3), venue(2, 3)})},
        // The first venue's record names the second one, which follows; the second one's names the first.
        {list({venue(3, 5, 4, 1), venue(3, 40, 1, 2)}), list({venue(3, 40, 4, 2)}), 1},
        {list({venue(2, 5), venue(2, 40), venue(4, 2)}), list({venue(2, 40), venue(4, 2)}), 1},
        // Named by the other's name, and an unbuilt venue's record naming a built one.
        {list({venue(2, 5), venue("Workstation1", 9)}), list({venue(2, 9)}), 1},
        {list({venue(2, 5), venue(3, 40), venue(3, 0)}), list({venue(2, 5), venue(3, 40)}), 2},
        // A record whose id cannot be read, or that names no venue, belongs to none: brought to another id it would
        // give
        // its levels to that venue, and kept, it would count as a venue more that stands.
        {list({venue(3, 5), venue(3.4, 40)}), list({venue(3, 5)}), 1},
        {list({venue(2, 5), venue(2.5, 40)}), list({venue(2, 5)}), 1},
        {list({venue(2, 5), venue(2147483648, 40)}), list({venue(2, 5)}), 1},
        {list({venue("a text", 40), venue(3, 5)}), list({venue(3, 5)}), 0},
        {list({venue(2, 5), venue(Value::Array(), 40)}), list({venue(2, 5)}), 1},
        {list({venue(2, 5), venue("Workstation9", 40)}), list({venue(2, 5)}), 1},
        {list({venue(2, 5), R"({"incomeLevel":40,"capacityLevel":1,"queueLevel":1})"}), list({venue(2, 5)}), 1},
        {list({venue(2, 5), venue(0, 40)}), list({venue(2, 5)}), 1},
        {list({venue(2, 5), venue(-1, 40)}), list({venue(2, 5)}), 1},
        {list({venue(-1000, 40), venue(3, 5)}), list({venue(3, 5)}), 0},
        // A venue that this game does not list yet, and the entrance of an old save, are venues.
        {list({venue(2, 5), venue(9, 40), venue(1, 3)}), list({venue(2, 5), venue(9, 40), venue(1, 3)})},
    };
    for (const Case& each : cases)
    {
        Value damaged = Value::ParseJson(FullSave);
        Put(damaged, "model/gameContextModels/map2/attractions", Value::ParseJson(each.Attractions));
        const int before = CountLogged("The save: ");
        const std::string line = fmt::format("attractions[{}].id", each.Named.value_or(0));
        const int naming = CountLogged(line);

        const auto save = GameSave::FromJson(damaged.ToJson());
        const auto& read = save->Model.GameContextsData.at(MapId::Map2).Attractions;
        EXPECT_EQ(ToJson(read), ToJson(ReadValue<std::deque<MapAttractionData>>(Value::ParseJson(each.Read))))
            << each.Attractions;
        EXPECT_EQ(CountLogged("The save: "), before + (each.Named ? 1 : 0)) << each.Attractions;
        EXPECT_EQ(CountLogged(line), naming + (each.Named ? 1 : 0)) << each.Attractions;
    }
}

TEST_F(GameSaveDataTest, AVenueRecordAfterOneLeftOutIsJudgedByItsOwnId)
{
    // An entry that is no record is left out of the list, and those after it move up: the record whose id could not
    // be read is the one left out, not the one that comes to stand where it stood.
    Value damaged = Value::ParseJson(FullSave);
    Put(damaged, "model/gameContextModels/map2/attractions",
        Value::ParseJson(R"([1,{"id":3,"incomeLevel":6,"capacityLevel":1,"queueLevel":1},)"
                         R"({"id":"a text","incomeLevel":9,"capacityLevel":1,"queueLevel":1},)"
                         R"({"id":5,"incomeLevel":2,"capacityLevel":1,"queueLevel":1}])"));
    const int before = CountLogged("The save: ");
    const auto save = GameSave::FromJson(damaged.ToJson());
    const auto& read = save->Model.GameContextsData.at(MapId::Map2).Attractions;
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].Id, WorkstationId::Workstation2);
    EXPECT_EQ(read[1].Id, WorkstationId::Workstation4);
    EXPECT_EQ(read[1].IncomeLevel, 2);
    EXPECT_EQ(CountLogged("The save: "), before + 2);
    EXPECT_EQ(CountLogged("attractions[2].id"), 1);
}

TEST_F(GameSaveDataTest, ABoostAfterOneLeftOutIsJudgedByItsOwnPlace)
{
    // The same in a store's list of boosts: the boost whose city could not be read is left out, and the sound one that
    // comes to stand where it stood is kept.
    Value damaged = Value::ParseJson(FullSave);
    Put(damaged, "model/gameSessionData/timedBoostManagerData/activeIncomeBoosts",
        Value::Array({Value(1), Boost("mapId", "a text"), Boost()}));
    const int before = CountLogged("The save: ");
    const auto save = GameSave::FromJson(damaged.ToJson());
    const BoostList& read = save->Model.GameSessionData.TimedBoostManagerData.ActiveIncomeBoosts;
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]->MapId, MapId::Map2);
    EXPECT_EQ(CountLogged("The save: "), before + 2);
    EXPECT_EQ(CountLogged("activeIncomeBoosts[1].mapId"), 1);
}

TEST_F(GameSaveDataTest, AnEventOrAPaymentAfterOneLeftOutIsJudgedByItsOwnCity)
{
    // The same in a schedule's events and in what a gift paid: the entry whose city could not be read is left out, and
    // the sound one that comes to stand where it stood is kept.
    Value damaged = Value::ParseJson(FullSave);
    const std::string events = "model/gameSessionData/sportsCalendar/activeSchedule/eventsData";
    const Value event =
        damaged["model"]["gameSessionData"]["sportsCalendar"]["activeSchedule"]["eventsData"].Items().at(0);
    Value unplaced = event;
    unplaced.Set("mapId", "a text");
    Put(damaged, events, Value::Array({Value(1), unplaced, event}));
    Put(damaged, "model/gameSessionData/remoteRewardData/unsentGiftPaid",
        Value::ParseJson(
            R"([1,{"currencyType":0,"amount":"5","mapId":"a text"},{"currencyType":0,"amount":"7","mapId":0}])"));
    const auto save = GameSave::FromJson(damaged.ToJson());
    const auto& kept = save->Model.GameSessionData.SportsCalendar.ActiveSchedule->EventsData;
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].MapId, MapId::Map2);
    const auto& paid = save->Model.GameSessionData.RemoteRewardData.UnsentGiftPaid;
    ASSERT_TRUE(paid);
    ASSERT_EQ(paid->size(), 1u);
    EXPECT_EQ(paid->at(0).Amount, Number(7));
}

TEST_F(GameSaveDataTest, AnEntryThatTheRulesOfItsListMendAfterOneLeftOutIsNamedByItsPlaceInTheStoredText)
{
    struct Case
    {
        std::string Path;
        /// The list, with an entry that is none at its head.
        std::string Damaged;
        /// What the line of the entry after it names, by its place in the stored text.
        std::string Named;
    };
    const std::string session = "model/gameSessionData/";
    const std::string city = "model/gameContextModels/map2/";
    const std::string boosts = session + "timedBoostManagerData/";
    const std::string boost = Boost().ToJson();
    const std::string event =
        Value::ParseJson(FullSave)["model"]["gameSessionData"]["sportsCalendar"]["activeSchedule"]["eventsData"]
            .Items()
            .at(0)
            .ToJson();
    const std::string elsewhere = std::regex_replace(event, std::regex(R"("mapId":2)"), R"("mapId":3)");
    const std::string later = R"({"from":"2025-01-01T00:00:00Z","to":"9999-12-31T23:00:00Z"})";
    const Case cases[] = {
        {city + "attractions",
         R"([1,{"id":2,"incomeLevel":5,"capacityLevel":1,"queueLevel":1},{"id":2,"incomeLevel":40,"capacityLevel":1,"queueLevel":1}])",
         "attractions[2].id names the same venue as an earlier record"},
        {boosts + "activeIncomeBoosts", "[1," + boost + "," + boost + "]",
         "activeIncomeBoosts[2] is a boost held before it"},
        {boosts + "lapsedIncomeBoosts/0/takenBack", R"([1,{"from":10,"to":1e9}])", "takenBack[1].to lies past"},
        {boosts + "lapsedIncomeBoosts/0/parts", R"([1,{"begun":"2026-01-02T03:00:05Z","from":60,"at":1e9}])",
         "parts[1].at lies past"},
        {session + "questData/visibleQuestIds/map2", R"(["a text",9,9])", "visibleQuestIds[map2][2] is a quest shown"},
        {city + "idleReward/earlierUnpaid", "[1," + later + "]", "earlierUnpaid[1].to lies beyond"},
        {session + "clock/skipped", "[1," + later + "]", "skipped[1].to lies beyond"},
        {session + "clock/putRight",
         R"([1,{"above":"2026-01-02T03:00:00Z","upto":"2026-01-02T03:04:05Z","landing":"9999-12-31T23:00:00Z"}])",
         "putRight[1].landing lies beyond"},
        {session + "sportsCalendar/activeSchedule/eventsData", "[1," + event + "," + event + "]",
         "activeSchedule.eventsData[2] is an event held before it"},
        // The schedule leaves out a copy before the city of the last one is judged.
        {session + "sportsCalendar/activeSchedule/eventsData", "[1," + event + "," + event + "," + elsewhere + "]",
         "activeSchedule.eventsData[3].mapId names no city that the save holds"},
        {session + "sportsCalendar/lapsedSchedules",
         R"([1,{"schedule":{"$type":"Fennowick.CalendarScheduleData, Harbourdale","startTime":"2026-01-01T03:04:05Z","eventsData":[1,)" +
             elsewhere + R"(]},"replacedAt":"2026-01-02T03:00:00Z"}])",
         "lapsedSchedules[1].schedule.eventsData[1].mapId names no city that the save holds"},
        {session + "remoteRewardData/unsentGiftPaid", R"([1,{"currencyType":0,"amount":"5","mapId":3}])",
         "unsentGiftPaid[1].mapId names no city whose wallet"},
    };
    for (const Case& each : cases)
    {
        Value damaged = Value::ParseJson(FullSave);
        Put(damaged, each.Path, Value::ParseJson(each.Damaged));
        const int naming = CountLogged(each.Named);
        GameSave::FromJson(damaged.ToJson());
        EXPECT_EQ(CountLogged(each.Named), naming + 1) << each.Path << " = " << each.Damaged;
    }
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

TEST_F(GameSaveDataTest, ThePhoneKeepsItsNameWithItsSaveAndACopyFromTheCloudTakesTheNameOfThePhoneThatTakesIt)
{
    // The first session names the save after the device's identifier; the save keeps that name on the disk, whatever
    // identifier the phone reads later.
    GameSave kept;
    EXPECT_EQ(kept.NamePhone("first-phone"), "first-phone");
    const auto read = GameSave::FromJson(kept.ToJson());
    EXPECT_EQ(read->NamePhone("second-phone"), "first-phone");
    EXPECT_EQ(read->Clone()->NamePhone("second-phone"), "first-phone");

    // The cloud keeps the model alone: a copy taken from there is named by the phone that takes it.
    const std::string cloud = GameSaveRecords::Instance().ModelJson(read.get());
    // Names that no hexadecimal id of the save can hold.
    EXPECT_EQ(cloud.find("first-phone"), std::string::npos) << cloud;
    EXPECT_EQ(GameSave::FromJson(R"({"model":)" + cloud + "}")->NamePhone("third-phone"), "third-phone");

    // A save from before the name was kept, or one whose name is damaged, is named by the identifier of the moment.
    EXPECT_EQ(GameSave::FromJson(R"({"model":{}})")->NamePhone("first-phone"), "first-phone");
    EXPECT_EQ(GameSave::FromJson(R"({"model":{},"phone":""})")->NamePhone("first-phone"), "first-phone");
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
