#include "app/config/remote_settings.h"

#include "account/backend/firebase_manager.h"
#include "app/config/remote_scene_object.h"
#include "app/config/seasonal_theme.h"
#include "app/session/application_session.h"
#include "app/session/launch.h"
#include "economy/balance/game_balance_settings.h"
#include "economy/epic/epic_upgrade_settings.h"
#include "economy/idle/idle_reward_settings.h"
#include "engine/audio/audio_source.h"
#include "engine/core/frame.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "events/calendar/calendar_settings.h"
#include "events/mascot/find_tobbin_settings.h"
#include "offers/campaign/production_multiplier_model.h"
#include "offers/daily/daily_reward_settings.h"
#include "offers/exchange/currency_exchange_settings.h"
#include "progression/achievements/achievement_settings.h"
#include "progression/quests/quest_settings.h"
#include "services/notifications/notification_kinds.h"
#include "support/game_test.h"

namespace Fennowick
{
namespace
{

using RemoteConfig::RemoteConfigManager;

class RemoteSettingsTest : public GameTest
{
protected:
    // Only puts the text where a fetch will look for it; no live value changes until a fetch has
    // run. A later text under the same key replaces the earlier one.
    static void Publish(const std::string& key, std::string_view text)
    {
        Platform::ServicesFolder::Write("remote-config/" + key + ".json", text);
    }
    // Looked up anew at each call, because Quit and Launch may put another session in place. It
    // needs a running session, as neither pointer is checked.
    static RemoteConfigManager& Manager() { return *ApplicationSession::Firebase->RemoteConfig; }
    static SeasonalTheme Theme() { return RemoteSettings::SeasonalThemeSettings->Theme; }

    // The fetch does not finish inside the call, so fifteen frames are stepped to let it complete
    // and be applied before the caller checks anything.
    static void Fetch()
    {
        Manager().FetchRemoteConfig();
        StepFrames(15);
    }
};

TEST_F(RemoteSettingsTest, EveryGroupHasAKeyOfItsOwnFromTheList)
{
    std::set<std::string> seen;
    for (const RemoteGroup* group : RemoteSettings::Groups())
    {
        EXPECT_THAT(RemoteSettings::Keys(), testing::Contains(group->Key()));
        // The second member of insert's result is false when the key was already in the set, so
        // two groups that share a key fail here with that key named.
        EXPECT_TRUE(seen.insert(group->Key()).second) << group->Key();
    }
    // Each key seen is on the list, so equal sizes mean that no listed key lacks a group and that
    // the list holds none twice.
    EXPECT_EQ(seen.size(), std::size(RemoteSettings::Keys()));
}

TEST_F(RemoteSettingsTest, OnlyAChangedValueIsAnnouncedAndBeforeTheFetchIsApplied)
{
    Launch();
    std::string heard;
    // Declared after the text that the callbacks write to, so it is destroyed before that text.
    Subscriptions listeners;
    listeners += RemoteSettings::SeasonalThemeSettings.OnValueChange.Subscribe([&] { heard += "change "; });
    listeners += Manager().OnFetchApplied.Subscribe([&] { heard += "applied "; });
    // Lets the launch's own fetch play out, then forgets what it announced, so that the text holds
    // only what the two fetches below cause.
    StepSeconds(1);
    heard.clear();

    Publish("seasonalThemeSettings", R"({"theme":3})");
    Fetch();
    EXPECT_EQ(Theme(), SeasonalTheme::Christmas);
    // The same value with other spacing: the text differs, but the setting does not, so no second
    // change may be heard.
    Publish("seasonalThemeSettings", R"({ "theme" : 3 })");
    Fetch();
    // One change among four applied notices. The change stands ahead of the notice that follows
    // it, so a listener to the latter already finds the new value.
    EXPECT_EQ(heard, "applied change applied applied applied ");
}

TEST_F(RemoteSettingsTest, AValueThatDoesNotParseLeavesTheLastGoodOne)
{
    ExpectLogError("");
    // Published ahead of the launch and fetched, this makes theme 2, Halloween, the good value
    // that each text below must leave in place.
    Publish("seasonalThemeSettings", R"({"theme":2})");
    Launch();
    Fetch();
    // Three ways to fail: JSON that holds no record, text that is no JSON, and a record whose
    // member has the wrong kind.
    for (const char* text : {"null", "garbage", R"({"theme":[]})"})
    {
        Publish("seasonalThemeSettings", text);
        Fetch();
        EXPECT_EQ(Theme(), SeasonalTheme::Halloween) << text;
        EXPECT_GE(CountLogged(fmt::format("Key=seasonalThemeSettings Value={} TargetType=SeasonalThemeSettings", text)),
                  1);
    }
}

/// The shipped balance with one change made to its first city.
std::string FirstCityChanged(const std::function<void(Value& city)>& change)
{
    // Starting from the whole shipped text keeps the rest of it valid, so a refusal can only come
    // from the one change.
    Value balance = Value::ParseJson(*Resources::LoadText("Settings/Remote/game-balance"));
    change(balance.Find("maps")->Items().front());
    return balance.ToJson();
}

/// The shipped calendar with one change made to it.
std::string CalendarChanged(const std::function<void(Value& calendar)>& change)
{
    Value calendar = Value::ParseJson(*Resources::LoadText("Settings/Remote/calendar-settings"));
    change(calendar);
    return calendar.ToJson();
}

TEST_F(RemoteSettingsTest, ARecordThatTheGameCannotUseIsRefusedWholeLoggedOnceAndTheLastGoodOneStays)
{
    struct Case
    {
        std::string Key;
        std::string Text;
        // Writes out the live setting at the moment of the call. It is a function because the
        // table is built before the launch, and because the value is wanted both before and after
        // the fetches.
        std::function<std::string()> Current;
        // A part of the line expected in the log, naming the member at fault by its path.
        std::string Reason;
    };
    const auto balance = [] { return ToJson(*RemoteSettings::GameBalance.Value()); };
    const auto exchange = [] { return ToJson(*RemoteSettings::CurrencyExchange.Value()); };
    const auto idle = [] { return ToJson(*RemoteSettings::IdleReward.Value()); };
    const auto tobbin = [] { return ToJson(*RemoteSettings::FindTobbinSettings.Value()); };
    Value hidingPlaces = Value::ParseJson(*Resources::LoadText("Settings/Remote/find-tobbin-settings"));
    // Drops the first hiding place; the reason expected below shows that this leaves Map0 without
    // one.
    hidingPlaces.Find("spawnPositions")->Items().erase(hidingPlaces.Find("spawnPositions")->Items().begin());
    const auto reminders = [] { return ToJson(*RemoteSettings::LocalNotificationSettings.Value()); };
    const auto quests = [] { return ToJson(*RemoteSettings::QuestSettings.Value()); };
    const auto mascotReward = [] { return ToJson(*RemoteSettings::FindTobbinRewardSettings.Value()); };
    const auto calendar = [] { return ToJson(*RemoteSettings::DailyReward.Value()); };
    const auto campaign = [] { return ToJson(*RemoteSettings::ProductionMultiplier.Value()); };
    const auto schedule = [] { return ToJson(*RemoteSettings::CalendarSettings.Value()); };
    const auto achievements = [] { return ToJson(*RemoteSettings::AchievementSettings.Value()); };
    // The multiplier is passed as text so that it enters the JSON exactly as spelled, such as
    // 3E+38. Doubled braces are fmt's way to write a single one.
    const auto campaignWith = [](const char* multiplier) {
        return fmt::format(
            R"({{"baseTimeReward":3600,"maxTimeReward":14400,"multiplierReward":{},"hardCurrencyCost":0}})",
            multiplier);
    };
    const auto calendarDay = [](std::string_view reward) {
        return fmt::format(R"({{"dailyRewards":[{{"rewards":[{}]}}]}})", reward);
    };
    // The argument is spliced into the quest's own record, so it carries bare members without
    // braces around them.
    const auto quest = [](std::string_view goalAndReward) {
        return fmt::format(R"({{"quests":[{{"id":1,"requirement":{{"id":0,"value":1}},{}}}]}})", goalAndReward);
    };
    // Each row breaks one rule, and several sit just past a limit. A daily reward of 2E+9 would
    // fit an int, whose highest is 2147483647, but is refused above 1073741823; a quest's reward
    // may go up to the int's own limit, so 3E+9 is used there.
    const Case cases[] = {
        {"gameBalance", "{}", balance, "maps must not be empty"},
        {"gameBalance", R"({"Maps":[]})", balance, "maps must not be empty"},
        {"gameBalance",
         FirstCityChanged([](Value& city) { city.Find("baseValues")->Items()[0].Set("upgradeIncomeBase", "NaN"); }),
         balance, "maps[0].baseValues[0].upgradeIncomeBase must be above zero"},
        {"gameBalance", FirstCityChanged([](Value& city) { city.Find("entranceValues")->Remove("upgrades"); }), balance,
         "maps[0].entranceValues.upgrades must not be empty"},
        {"gameBalance", FirstCityChanged([](Value& city) { city.Set("mapId", 1); }), balance,
         "maps[0].mapId must be the first city"},
        {"currencyExchangeSettings",
         R"({"exchangeOptions":[{"id":1,"priceType":1,"priceAmount":-20,"payoutType":0,"payoutAmount":60}]})", exchange,
         "exchangeOptions[0].priceAmount must be above zero"},
        {"idleRewardSettings",
         R"({"minOfflineTime":300,"maxOfflineTime":7200,"adMultiplier":2,"hardPrice":-10,"hardMultiplier":3})", idle,
         "hardPrice is -10, below zero"},
        {"idleRewardSettings",
         R"({"minOfflineTime":300,"maxOfflineTime":7200,"adMultiplier":2,"hardPrice":10,"hardMultiplier":-3})", idle,
         "hardMultiplier must lie between 1 and"},
        {"findTobbinSettings", hidingPlaces.ToJson(), tobbin, "spawnPositions must list places in Map0"},
        {"LocalNotificationSettings", R"({"localNotifications":[{"notificationType":1,"title":"T","body":"B"}]})",
         reminders, "localNotifications must hold an entry of the type IdleRewardCap"},
        {"questSettings", R"({"quests":[{"id":1,"requirement":{"id":0,"value":1},"objectiveValue":5}]})", quests,
         "quests[0].reward must be there"},
        {"findTobbinRewardSettings", R"({"amountToReward":120})", mascotReward,
         "The value has no chance above 0 among commonCardDropChance"},
        {"dailyRewardSettings",
         R"({"dailyRewards":[{"rewards":[{"incomeBoostReward":{"id":"day","multiplier":0,"duration":60}}]}]})",
         calendar, "dailyRewards[0].rewards[0].incomeBoostReward.multiplier must lie between 1 and"},
        {"dailyRewardSettings", calendarDay(R"({"currencyReward":{"currencyType":"Hard","currencyAmount":1E+12}})"),
         calendar, "dailyRewards[0].rewards[0].currencyReward.currencyAmount must lie between 0 and 1073741823"},
        {"dailyRewardSettings", calendarDay(R"({"currencyReward":{"currencyType":"Soft","currencyAmount":2E+9}})"),
         calendar, "dailyRewards[0].rewards[0].currencyReward.currencyAmount must lie between 0 and 1073741823"},
        {"questSettings", quest(R"("objectiveValue":5,"reward":{"currencyType":1,"currencyAmount":3E+9})"), quests,
         "quests[0].reward.currencyAmount must lie between 0 and 2147483647"},
        {"questSettings", quest(R"("objectiveValue":5E+20,"reward":{"currencyType":1,"currencyAmount":3})"), quests,
         "quests[0].objectiveValue must lie between 0 and 2147483647"},
        {"calendarSettings",
         CalendarChanged([](Value& calendar) { calendar.Find("events")->Items()[0].Set("maxDuration", 1E+11); }),
         schedule, "events[0].maxDuration must lie between 0 and 2147483640"},
        {"calendarSettings", CalendarChanged([](Value& calendar) {
             // The highest int can be read without trouble, so what refuses it is the setting's
             // own limit of 100.
             calendar.Find("generalSettings")->Set("eventsPerScheduleMax", std::numeric_limits<int>::max());
         }),
         schedule, "generalSettings.eventsPerScheduleMax must lie between 0 and 100"},
        {"achievementSettings", R"({"achievements":[{"id":1,"categoryId":0,"objectiveValue":5E+20}]})", achievements,
         "achievements[0].objectiveValue must lie between 0 and 2147483647"},
        {"epicUpgradeSettings",
         R"({"values":[{"id":2,"cityId":0,"workstationId":2,"upgradeValue":[{"level":2147483647,"cost":10,"value":1}]}]})",
         [] { return ToJson(*RemoteSettings::EpicUpgradeSettings.Value()); },
         "values[0].upgradeValue[0].level must lie between 0 and 2147483646"},
        {"productionMultiplierSettings", campaignWith("3E+38"), campaign, "multiplierReward must lie between 1 and"},
        {"productionMultiplierSettings", campaignWith("0.5"), campaign, "multiplierReward must lie between 1 and"},
    };
    Launch();
    for (const Case& refused : cases)
    {
        ExpectLogError(refused.Reason);
        const std::string before = refused.Current();
        // The log runs on through all rows, and some share a key or a reason, so only the growth
        // of these counts is compared.
        const int loggedBefore = CountLogged("Refused remote value. Key=" + refused.Key);
        const int reasonBefore = CountLogged(refused.Reason);
        Publish(refused.Key, refused.Text);
        Fetch();
        // The second fetch brings the same refused text again, and must add no second line to the
        // log.
        Fetch();
        EXPECT_TRUE(refused.Current() == before) << refused.Key << " took " << refused.Reason;
        EXPECT_EQ(CountLogged("Refused remote value. Key=" + refused.Key), loggedBefore + 1) << refused.Reason;
        EXPECT_EQ(CountLogged(refused.Reason), reasonBefore + 1) << refused.Reason;
        // Without this the refused text would still be there for the fetches of later rows with
        // other keys.
        Platform::ServicesFolder::Remove("remote-config/" + refused.Key + ".json");
    }
}

TEST_F(RemoteSettingsTest, ABalanceWithoutCitiesNeverKeepsTheCityFromOpening)
{
    ExpectLogError("Refused remote value. Key=gameBalance");
    for (const char* text : {"{}", R"({"Maps":[]})"})
    {
        Publish("gameBalance", text);
        Launch();
        Fetch();
        // The second start finds the bad balance still published, along with whatever the first
        // run stored, and must open the city all the same.
        Quit();
        LaunchGame();
        EXPECT_TRUE(StepUntilCityIsOpen()) << text;
        Quit();
    }
}

TEST_F(RemoteSettingsTest, PlainValuesAreSpelledOut)
{
    EXPECT_TRUE(RemoteConfigManager::ParseString<bool>(" TRUE\n"));
    // A bool must be spelled as a word, in either case; a number does not count as one.
    EXPECT_THROW(RemoteConfigManager::ParseString<bool>("1"), FormatError);
    EXPECT_EQ(RemoteConfigManager::ParseString<int>(" +7 "), 7);
    // A fraction is refused, not cut down to 7.
    EXPECT_THROW(RemoteConfigManager::ParseString<int>("7.5"), FormatError);
}

TEST_F(RemoteSettingsTest, OfflineTheLastFetchHoldsAndTheRunWaitsForTheConnection)
{
    Publish("seasonalThemeSettings", R"({"theme":3})");
    Launch();
    Fetch();
    Quit();

    Publish("seasonalThemeSettings", R"({"theme":1})");
    Publish("remoteConfigMetadata", R"({"testGroup":"B"})");
    // Set before the launch, so that this run's first attempt already finds no connection and the
    // newer theme 1 stays unseen.
    phone.SetConditions(R"({"offline":true})");
    Launch();
    StepSeconds(6);
    EXPECT_EQ(Theme(), SeasonalTheme::Christmas);
    // The theme from the earlier run is in use, yet it does not count as a fetch of this session.
    EXPECT_FALSE(Manager().FetchSuccessfulDuringThisSession());

    phone.SetConditions("{}");
    // Fetch is not called here: the run must try again by itself once the connection is back.
    StepSeconds(7);
    EXPECT_EQ(Theme(), SeasonalTheme::DayOfTheDead);
    EXPECT_EQ(AnalyticsEvents("TestGroupB").size(), 1u);
}

TEST_F(RemoteSettingsTest, AThrottledRunGivesUpUntilTheNextHour)
{
    ExpectLogError("Firebase error while loading RemoteConfig. ErrorCode: Throttled");
    Publish("seasonalThemeSettings", R"({"theme":3})");
    // Only the first fetch fails, so any later attempt would succeed; a theme that is still the
    // default shows that none was made.
    phone.SetConditions(R"({"errors":{"remoteConfig.fetch":{"code":1,"times":1}}})");
    Launch();
    Frame::Step(3500);
    StepFrames(15);
    EXPECT_EQ(Theme(), SeasonalTheme::Default);
    // With the 3500 seconds before, this reaches 3600, a full hour, and the run fetches again
    // unasked.
    Frame::Step(100);
    StepFrames(15);
    EXPECT_EQ(Theme(), SeasonalTheme::Christmas);
}

TEST_F(RemoteSettingsTest, AMissingDefaultStopsTheGameAtTheLoadingScreen)
{
    ExpectLogError("no default text Settings/Remote/nowhere");
    // Nothing below uses the object: constructing it is enough for the launch to take it into
    // account, so it must exist before the launch and outlive the steps.
    const RemoteConfigObject<SeasonalThemeSettings> group{"lost", DefaultResource{"nowhere"}};
    LaunchGame();
    StepSeconds(3);
    EXPECT_TRUE(Scenes::Find("Loading"));
    EXPECT_FALSE(Scenes::Find("Main"));
}

TEST_F(RemoteSettingsTest, ARemoteVariantIsSwappedOnlyWhileHiddenAndNotAfterDisposal)
{
    Resources::Provide("templates/Plain.yaml", "AudioSource: {}");
    Resources::Provide("templates/Fancy.yaml", "AudioSource: {}");
    Resources::Provide("tables/Databases/RemoteVariantDatabase.yaml",
                       "variants: [{variants: [{template: AudioListener}]}, {variants: [{template: Plain}, {template: "
                       "Fancy, variant: 1}]}]");
    // The default 7 matches no template in the table, which leads to the fallback checked below.
    RemoteConfigObject<int> variant{"speaker", 7};
    Launch();
    StepSeconds(1);
    RemoteSceneObject<AudioSource> speaker(Node::Create("Stage"), variant);
    // Asks for the instance at each call, since a swap changes which one is shown.
    const auto shown = [&]() -> Node& { return speaker.Instance()->GetNode(); };
    speaker.Initialize();
    EXPECT_EQ(shown().Name(), "Plain") << "there is no variant 7";

    shown().SetActive(true);
    Publish("speaker", "1");
    Fetch();
    EXPECT_EQ(shown().Name(), "Plain");
    shown().SetActive(false);
    // The swap is not made by hiding the node itself; it follows within the next frames.
    StepFrames(2);
    EXPECT_EQ(shown().Name(), "Fancy");

    shown().SetActive(true);
    // Variant 0 would bring Plain back, so Fancy at the end proves that the waiting swap was
    // dropped. The fetch comes before the disposal so that there is a swap waiting.
    Publish("speaker", "0");
    Fetch();
    speaker.Dispose();
    shown().SetActive(false);
    StepFrames(2);
    EXPECT_EQ(shown().Name(), "Fancy");
}

}
}
