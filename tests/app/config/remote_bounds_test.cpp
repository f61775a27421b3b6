/*
 * Takes the settings that ship with the game, alters a few places and parses the result as its
 * remote group would, to see which values are refused and with what words. Changed makes the
 * altered text and Refusal turns the parse into a message, so a row of the big table is a key,
 * some changes and the expected message. Further tests check the shipped values themselves, the
 * edges that each group lists, and a reward checked directly as an object. The last test launches
 * the game, because its rule shows only when a city opens.
 */
#include "foundation/settings/remote_settings.h"

#include "app/session/launch.h"
#include "economy/balance/balance_data.h"
#include "economy/rewards/generic_reward_settings.h"
#include "engine/core/value.h"
#include "engine/resources/resources.h"
#include "foundation/formatters/number_formatter.h"
#include "support/game_test.h"

#include <functional>

// Each number read from the backend is held to the rule of what it means, at and just beyond its bounds: the value
// that ships with the game, changed in one place, is taken or refused as a value from the backend would be.
namespace Fennowick
{
namespace
{

using Engine::Value;

// One place in a group's JSON document and the value to put there. The path uses the document's
// own names and indices, such as maps[0].baseValues[0].loopTime.
struct Change
{
    std::string Path;
    Value To;
};

// One row of the table. The changes are made together before a single parse, which is how a rule
// about several values at once, such as four drop chances that are all 0, can be tested.
struct Case
{
    // Names the remote group whose shipped text is altered.
    std::string Key;
    // Must hold at least one change, because the failure message reads the first one's path.
    std::vector<Change> Changes;
    /// Empty when the value is taken.
    std::string Refusal;
};

// Starts from the shipped text on each call, so one case cannot influence the next. A path that
// has no place in the document throws; otherwise a misspelt path would leave the text unaltered
// and pass as a value that was taken.
std::string Changed(const std::string& key, const std::vector<Change>& changes)
{
    Value document = Value::ParseJson(RemoteSettings::GroupOf(key).ShippedText());
    for (const Change& change : changes)
        if (!RemoteSettings::SetAt(document, change.Path, change.To))
            throw std::invalid_argument(key + " has no place for " + change.Path);
    return document.ToJson();
}

// Gives the message of the refusal, or an empty string when the text is taken. Only
// UnsoundValueError counts as a refusal: any other exception passes through and fails the test
// instead of looking like a rule at work.
std::string Refusal(const std::string& key, const std::string& text)
{
    try
    {
        // The parsed settings are not kept; what matters is whether the parse throws.
        RemoteSettings::GroupOf(key).Parse(text);
        return "";
    }
    catch (const Engine::UnsoundValueError& refused)
    {
        return refused.what();
    }
}

/// Every city at once, as a backend would change a balance.
std::vector<Change> InEveryCity(const std::string& path, const Value& to)
{
    std::vector<Change> changes;
    // The cities are numbered 0 to 5, so a path of baseValues[0].loopTime becomes
    // maps[0].baseValues[0].loopTime up to maps[5]. When all six are out of bounds, the expected
    // message names maps[0].
    for (int city = 0; city < 6; ++city)
        changes.push_back({fmt::format("maps[{}].{}", city, path), to});
    return changes;
}

using RemoteBounds = EngineTest;

// Some rows rest on their neighbours in the shipped table. Setting queueSize to 0 in row 2 is
// reported at row 3, which still has one and now follows a gap. A queue size in entrance row 4
// makes a fifth level where 4 is the most. Giving the second permanent upgrade row level 3 leaves
// no row for level 2. A change to the shipped tables can therefore alter which message such a row
// gets.
TEST_F(RemoteBounds, EachNumberIsHeldToWhatItMeans)
{
    // Far longer than any clock can play and yet finite in a float, so it is refused for its
    // length and not for overflowing.
    constexpr double Forever = 1e30;
    // Used for all four card chances at once: a single chance above 0 would be enough for a draw.
    const Value noChance = 0;
    // Bounds mostly come in pairs, the last value taken and one beyond it: 25 and 26 places in a
    // queue, 30 and 31 seats. Where 0 means "off" the range has a hole: hardMultiplier takes 0 and
    // refuses 0.5, while adMultiplier has no "off" and refuses 0 as well. transportInterval
    // likewise takes 0 but not 1e-30. An expected message may be cut short, since it is looked for
    // as a part of the real one; the words kept should still tell the rule apart from others on
    // the same value.
    const Case cases[] = {
        // Counts that the game keeps room for: guests, places in a queue, seats, queue levels of the gate.
        {"gameBalance", InEveryCity("generalSettings.guestSettingsData.maxGuests", INT32_MAX),
         "maps[0].generalSettings.guestSettingsData.maxGuests must lie between 0 and 3000"},
        {"gameBalance", InEveryCity("generalSettings.guestSettingsData.maxGuests", 3000), ""},
        {"gameBalance", InEveryCity("baseValues[0].upgrades[0].queueSize", 60),
         "maps[0].baseValues[0].upgrades[0].queueSize must lie between 0 and 25"},
        {"gameBalance",
         {{"maps[0].baseValues[0].upgrades[6].queueSize", 26}},
         "maps[0].baseValues[0].upgrades[6].queueSize must lie between 0 and 25"},
        {"gameBalance", InEveryCity("baseValues[0].upgrades[0].queueSize", 25), ""},
        {"gameBalance",
         {{"maps[2].baseValues[4].upgrades[3].capacityCount", 31}},
         "maps[2].baseValues[4].upgrades[3].capacityCount must lie between 0 and 30"},
        {"gameBalance", {{"maps[2].baseValues[4].upgrades[3].capacityCount", 30}}, ""},
        {"gameBalance",
         {{"maps[0].entranceValues.upgrades[4].queueSize", 50}},
         "maps[0].entranceValues.upgrades must hold no more than 4 queue levels"},
        // The levels of a table are its leading rows.
        {"gameBalance",
         {{"maps[0].baseValues[1].upgrades[2].queueSize", 0}},
         "maps[0].baseValues[1].upgrades[3].queueSize follows a row without a queueSize"},
        {"gameBalance",
         {{"maps[0].entranceValues.upgrades[1].loopTime", 0}},
         "maps[0].entranceValues.upgrades[2].loopTime follows a row without a loopTime"},
        // Rounds that the clock can play.
        {"gameBalance",
         {{"maps[0].baseValues[0].loopTime", 1e-30}},
         "maps[0].baseValues[0].loopTime is 1e-30 seconds, which is no round that the clock can play"},
        {"gameBalance", {{"maps[0].baseValues[0].loopTime", Forever}}, "maps[0].baseValues[0].loopTime is 1e+30"},
        {"gameBalance", {{"maps[0].baseValues[0].loopTime", 1.0 / 120}}, ""},
        {"gameBalance",
         {{"maps[0].entranceValues.upgrades[0].loopTime", 1e-30}},
         "maps[0].entranceValues.upgrades[0].loopTime is 1e-30 seconds"},
        // Growth that never lets a price or an income fall.
        {"gameBalance",
         {{"maps[0].baseValues[0].upgradeIncomeIncrease", 0}},
         "maps[0].baseValues[0].upgradeIncomeIncrease is 0, a growth that would make it fall"},
        {"gameBalance", {{"maps[0].baseValues[0].upgradeIncomeIncrease", 1}}, ""},
        {"gameBalance",
         {{"maps[0].baseValues[0].levelBonus[0].bonus", 0.5}},
         "maps[0].baseValues[0].levelBonus[0].bonus is 0.5, a growth"},
        // Chances that let a draw happen.
        {"findTobbinRewardSettings",
         {{"commonCardDropChance", noChance},
          {"rareCardDropChance", noChance},
          {"epicCardDropChance", noChance},
          {"legendaryCardDropChance", noChance}},
         "has no chance above 0 among commonCardDropChance, rareCardDropChance, epicCardDropChance, "
         "legendaryCardDropChance"},
        {"findTobbinRewardSettings", {{"rareCardDropChance", 1.5}}, "rareCardDropChance must lie between 0 and 1"},
        // Seconds of production, not cards.
        {"findTobbinRewardSettings", {{"amountToReward", 1800}}, ""},
        // 0 where it means "off".
        {"idleRewardSettings", {{"hardPrice", 0}}, ""},
        {"idleRewardSettings", {{"hardMultiplier", 0}}, ""},
        {"idleRewardSettings", {{"hardMultiplier", 0.5}}, "hardMultiplier must lie between 1 and"},
        {"idleRewardSettings", {{"adMultiplier", 0}}, "adMultiplier must lie between 1 and"},
        // What each further venue does to the investor's prize: it may shrink it, never make it negative or endless.
        {"investorRewardsSettings", {{"extraMinPerStadium", 0}}, ""},
        {"investorRewardsSettings", {{"extraMinPerStadium", 0.9}, {"extraMaxPerStadium", 0.95}}, ""},
        {"investorRewardsSettings", {{"extraMinPerStadium", -1}}, "extraMinPerStadium must lie between 0 and 10"},
        {"investorRewardsSettings", {{"extraMaxPerStadium", 1e30}}, "extraMaxPerStadium must lie between 0 and 10"},
        {"cityBoostSettings", {{"transportInterval", 0}}, ""},
        {"cityBoostSettings", {{"transportInterval", 1e-30}}, "transportInterval is 1e-30 seconds"},
        {"cityBoostSettings", {{"speedMultiplier", 0}}, "speedMultiplier must lie between 1 and"},
        {"timedGeneratorSettings", {{"cooldownMin", 0}}, "cooldownMin is 0 seconds"},
        // A part that is never granted is not read.
        {"dailyRewardSettings",
         {{"dailyRewards[0].rewards[0].productReward", Value::ParseJson(R"({"amount":-5})")}},
         ""},
        {"dailyRewardSettings",
         {{"dailyRewards[0].rewards[0].collectibleCardReward", Value::ParseJson(R"({"amountToReward":2})")}},
         "dailyRewards[0].rewards[0].collectibleCardReward has no chance above 0"},
        {"dailyRewardSettings",
         {{"dailyRewards[0].rewards[0].collectibleCardReward",
           Value::ParseJson(R"({"amountToReward":501,"commonCardDropChance":1})")}},
         "dailyRewards[0].rewards[0].collectibleCardReward.amountToReward must lie between 0 and 500"},
        {"calendarSettings",
         {{"generalSettings.eventsPerScheduleMax", INT32_MAX}},
         "generalSettings.eventsPerScheduleMax must lie between 0 and 100"},
        {"incomeGenerationSettings", {{"productionMultiplier", 2}}, "productionMultiplier must lie between 0 and 1"},
        // The rules of the round before.
        {"gameBalance", {{"maps[1].mapId", 0}}, "maps[1].mapId must follow the city before it"},
        {"gameBalance",
         {{"maps[0].baseValues[0].levelBonus[0].level", 1}},
         "maps[0].baseValues[0].levelBonus[0].level must be 2 or above"},
        {"gameBalance",
         {{"maps[0].baseValues[0].levelBonus[1].level", 25}},
         "maps[0].baseValues[0].levelBonus must rise level by level"},
        {"gameBalance",
         {{"maps[0].baseValues[0].incomeMaxLevel", 10001}},
         "maps[0].baseValues[0].incomeMaxLevel must lie between 1 and 10000"},
        {"gameBalance",
         {{"maps[0].baseValues[0].upgrades[0].capacityCount", 0}},
         "maps[0].baseValues[0].upgrades[0].capacityCount must be above zero"},
        {"idleRewardSettings", {{"minOfflineTime", 9000}}, "minOfflineTime must not lie above maxOfflineTime"},
        // A lower bound of a range drawn from or walked along lies at or below its upper one.
        {"gameBalance",
         {{"maps[2].generalSettings.guestSettingsData.guestsRateMin", 100}},
         "maps[2].generalSettings.guestSettingsData.guestsRateMin must not lie above guestsRateMax"},
        {"gameBalance", InEveryCity("generalSettings.guestSettingsData.guestsRateMin", 55), ""},
        {"gameBalance", {{"maps[0].generalSettings.guestSettingsData.guestsRateMax", 0}}, "guestsRateMin must not lie"},
        {"timedGeneratorSettings", {{"cooldownMin", 1e9}}, "cooldownMin must not lie above cooldownMax"},
        {"investorRewardsSettings",
         {{"hardCurrencyAmountMin", 1000000}},
         "hardCurrencyAmountMin must not lie above hardCurrencyAmountMax"},
        {"findTobbinSettings",
         {{"spawnTimers[1].spawnTimerMin", 1e9}},
         "spawnTimers[1].spawnTimerMin must not lie above"},
        {"timedGeneratorSettings", {{"chanceToReloadInteractable", 1.5}}, "chanceToReloadInteractable must lie"},
        {"currencyExchangeSettings",
         {{"exchangeOptions[0].priceType", 7}},
         "exchangeOptions[0].priceType is 7, which names nothing"},
        {"cityBoostSettings",
         {{"startingCooldown", Forever}},
         "startingCooldown is 1e+30 seconds, longer than a clock"},
        // A permanent upgrade asks for the row of the level after the current one, and raises income by its share.
        {"epicUpgradeSettings",
         {{"values[0].upgradeValue[1].level", 3}},
         "values[0].upgradeValue has no row for level 2"},
        {"epicUpgradeSettings",
         {{"values[0].upgradeValue[1].value", 0.1}},
         "values[0].upgradeValue[1].value is 0.1, less than the level before it"},
        {"epicUpgradeSettings",
         {{"values[0].upgradeValue[9].value", 3e38}},
         "values[0].upgradeValue[9].value must lie between 0 and"},
        {"epicUpgradeSettings", {{"values[0].upgradeValue[9].value", 1e36}}, ""},
        {"epicUpgradeSettings", {{"values[0].upgradeValue[1].value", 0.25}}, ""},
        // A multiplier that the offer shows as "+N%", with N worked out in a float.
        {"productionMultiplierSettings", {{"multiplierReward", 1e36}}, ""},
        {"productionMultiplierSettings",
         {{"multiplierReward", 3.4028235e36}},
         "multiplierReward must lie between 1 and"},
    };
    for (const Case& test : cases)
    {
        // A wrong path throws out of Changed here and ends the whole table, so the rows after it
        // are not run until the path is right.
        const std::string refusal = Refusal(test.Key, Changed(test.Key, test.Changes));
        // A row that expects no refusal needs the exact comparison. Each text contains the empty
        // string, so HasSubstr would accept any refusal at all.
        if (test.Refusal.empty())
            EXPECT_EQ(refusal, "") << test.Key << " " << test.Changes.front().Path;
        else
            EXPECT_THAT(refusal, testing::HasSubstr(test.Refusal)) << test.Key << " " << test.Changes.front().Path;
    }
}

// The offer shows a multiplier as a percentage, so the bound has to leave room for a further
// factor of 100. A float ends near 3.4028235e38, which is why the table takes 1e36 and refuses
// 3.4028235e36.
TEST_F(RemoteBounds, TheLargestMultiplierShowsAsANumber)
{
    // One is taken off because the text tells what is added: a multiplier of 2.5 shows as +150%.
    EXPECT_EQ(Velmora::Formatters::NumberFormatter::ToPositivePercentString(Engine::Needs::MostMultiplier - 1, true, 0)
                  .find("inf"),
              std::string::npos);
    // Checks the arithmetic by itself, so the test does not hang on how the formatter spells an
    // infinite number.
    EXPECT_TRUE(std::isfinite((Engine::Needs::MostMultiplier - 1) * 100));
}

// The same rule as for the parsed settings, here applied to a reward built in code: CheckNeeds
// looks at the object and no JSON is involved.
TEST_F(RemoteBounds, AGiftWhoseCardsCannotBeDrawnIsRefused)
{
    GenericRewardSettings gift;
    // Asks for three cards and sets no drop chance, so there is no kind of card to draw.
    gift.CollectibleCardReward = CollectibleCardReward{.AmountToReward = 3};
    EXPECT_THROW(Engine::CheckNeeds(gift), Engine::UnsoundValueError);
    // One small chance is enough; the chances need not add up to 1.
    gift.CollectibleCardReward->LegendaryCardDropChance = 0.01f;
    EXPECT_NO_THROW(Engine::CheckNeeds(gift));
}

// Guards the two ends of the rules. A bound that is too tight would refuse the game's own values,
// and an edge with a path that no longer exists would point at nothing.
TEST_F(RemoteBounds, EveryShippedValueIsTakenAndEachBoundIsWatched)
{
    for (RemoteGroup* group : RemoteSettings::Groups())
    {
        // The key goes into the failure message because the loop covers all groups in one test.
        EXPECT_NO_THROW(group->Parse(group->ShippedText())) << group->Key();
        // An edge is a set of places with values that belong together. This loop proves that each
        // place exists in the shipped document; it does not parse the result, so it says nothing
        // about whether the value is refused.
        for (const Engine::Needs::Edge& edge : group->Edges())
            for (const auto& setting : edge.Values)
            {
                // Parsed afresh for each setting, so a value written before cannot make or remove
                // the place that the next one needs.
                Value document = Value::ParseJson(group->ShippedText());
                EXPECT_TRUE(RemoteSettings::SetAt(document, setting.Path, setting.Value))
                    << group->Key() << " " << setting.Path;
            }
    }
    const auto balance = RemoteSettings::GroupOf("gameBalance").Edges();
    // Looks for an edge made of exactly this path and value. Comparing doubles with == works
    // because the values asked for are whole numbers or the very constant that the rule uses.
    const auto watched = [&](std::string_view path, double value) {
        return std::ranges::any_of(balance, [&](const Engine::Needs::Edge& edge) {
            // The size is checked first, both to leave out edges that set several places together
            // and to keep Values[0] within bounds.
            return edge.Values.size() == 1 && edge.Values[0].Path == path && edge.Values[0].Value == value;
        });
    };
    // One above the 3000 guests that the table takes, and asked of the last city to show that the
    // edges reach beyond the first.
    EXPECT_TRUE(watched("maps[5].generalSettings.guestSettingsData.maxGuests", 3001));
    // One above the 25 places that a queue may have.
    EXPECT_TRUE(watched("maps[0].baseValues[0].upgrades[0].queueSize", 26));
    // For a period the edge watched is the shortest one itself, not a value beyond it.
    EXPECT_TRUE(watched("maps[0].baseValues[0].loopTime", Engine::Needs::ShortestPeriod));
}

using QueueLooks = GameTest;

// Should a queue outgrow every line that its venue can wear, once it has been paid for, the venue wears the longest
// one rather than none, and nothing stops the city from opening.
TEST_F(QueueLooks, AQueueLongerThanEveryLineWearsTheLongestAndTheCityStillOpens)
{
    // Provided before the launch, which reads it. The template makes an entry for each line length
    // in each of the six cities, and gives all of them a length of 1. Whatever its mesh looks
    // like, a line then counts as holding one guest, so a queue of 5 finds none that is big
    // enough.
    Resources::Provide("tables/QueueDataCollection.yaml", R"(
let:
  lines: {use: City/Lines}
queueDataDictionary:
  - repeat: 6
    as: map
    items:
      - {each: $lines.lengths, key: "City/Line?map=${map}&length=${it}", value: {length: 1}}
)");
    // The missing mesh is logged as an error, so it has to be expected before the launch that
    // causes it.
    ExpectLogError("No queue mesh is big enough for 5 guests");
    LaunchGame();
    // Opening the city is the real check: the venue falls back to the longest line it has, and the
    // launch goes on past the logged error.
    EXPECT_TRUE(StepUntilCityIsOpen());
}

}
}
