/*
 * Follows remote settings from the server's folder through fetching, checking and applying to the
 * copy kept on the phone, and checks that a bad value is refused or set aside and the city still
 * opens. Publish writes what the server holds, Fetch lets the running game take it, and the tests
 * then read the settings, the log and the phone's remote-config.json. Quit and a new launch show
 * what the kept copy does at the next start. Tests of single rules drive their own manager over
 * OneValueBackend. Log counts run on through relaunches within a test.
 */
#include "foundation/settings/remote_settings.h"

#include "account/backend/firebase_manager.h"
#include "app/config/remote_scene_object.h"
#include "app/session/application_session.h"
#include "app/session/game_context.h"
#include "app/session/game_session.h"
#include "app/session/launch.h"
#include "economy/balance/game_balance_settings.h"
#include "economy/epic/epic_upgrade_settings.h"
#include "economy/idle/idle_reward_settings.h"
#include "economy/visuals/seasonal_theme.h"
#include "economy/wallets/player.h"
#include "engine/audio/audio_source.h"
#include "engine/core/frame.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "events/calendar/calendar_settings.h"
#include "events/mascot/find_tobbin_settings.h"
#include "offers/campaign/production_multiplier_model.h"
#include "offers/daily/daily_reward_settings.h"
#include "offers/exchange/currency_exchange_settings.h"
#include "platform/backend/remote_config_service.h"
#include "platform/files.h"
#include "platform/phone/data_folder.h"
#include "progression/achievements/achievement_settings.h"
#include "progression/quests/quest_settings.h"
#include "services/notifications/notification_kinds.h"
#include "support/game_test.h"

#include <atomic>

namespace Fennowick
{
namespace
{

using RemoteConfig::RemoteConfigManager;

class RemoteSettingsTest : public GameTest
{
protected:
    // The key is the file's name, so speaker is served from speaker.json. The file stays after
    // Quit, and a test whose later rounds must not meet it has to remove it.
    static void Publish(const std::string& key, std::string_view text)
    {
        Platform::ServicesFolder::Write("remote-config/" + key + ".json", text);
    }
    static RemoteConfigManager& Manager() { return *ApplicationSession::Firebase->RemoteConfig; }
    static SeasonalTheme Theme() { return RemoteSettings::SeasonalThemeSettings->Theme; }

    // Needs a launched application, which holds the manager. Fetching goes on over several frames;
    // the 15 steps let it finish and be applied before the caller looks at the result.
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
        EXPECT_TRUE(seen.insert(group->Key()).second) << group->Key();
    }
    // With each group's key in the list and no key used twice, equal counts mean that the list
    // holds no key without a group.
    EXPECT_EQ(seen.size(), std::size(RemoteSettings::Keys()));
}

TEST_F(RemoteSettingsTest, OnlyAChangedValueIsAnnouncedAndBeforeTheFetchIsApplied)
{
    Launch();
    std::string heard;
    Subscriptions listeners;
    listeners += RemoteSettings::SeasonalThemeSettings.OnValueChange.Subscribe([&] { heard += "change "; });
    listeners += Manager().OnFetchApplied.Subscribe([&] { heard += "applied "; });
    StepSeconds(1);
    heard.clear();

    Publish("seasonalThemeSettings", R"({"theme":3})");
    Fetch();
    EXPECT_EQ(Theme(), SeasonalTheme::Christmas);
    // The same value with other spacing: a comparison of the raw text would take it for a change.
    Publish("seasonalThemeSettings", R"({ "theme" : 3 })");
    Fetch();
    // Each Fetch is heard as two rounds of applied. In the first Fetch the change comes before the
    // second of them; the other Fetch brings no change at all.
    EXPECT_EQ(heard, "applied change applied applied applied ");
}

TEST_F(RemoteSettingsTest, AValueThatDoesNotParseLeavesTheLastGoodOne)
{
    ExpectLogError("");
    // The last good value, 2 for Halloween, has to be in place before the bad ones arrive;
    // otherwise the check could not tell it from the default.
    Publish("seasonalThemeSettings", R"({"theme":2})");
    Launch();
    Fetch();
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
    // Starting from the shipped text leaves everything but the one change as it was, so a refusal
    // must come from that change. The callback edits the tree in place.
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
    // One refusal: the text published under the key, how to read the setting as it stands, and a
    // part of the message that has to be logged. Current is a function because the setting must be
    // read afresh for each row, after the launch.
    struct Case
    {
        std::string Key;
        std::string Text;
        std::function<std::string()> Current;
        std::string Reason;
    };
    const auto balance = [] { return ToJson(*RemoteSettings::GameBalance.Value()); };
    const auto exchange = [] { return ToJson(*RemoteSettings::CurrencyExchange.Value()); };
    const auto idle = [] { return ToJson(*RemoteSettings::IdleReward.Value()); };
    const auto tobbin = [] { return ToJson(*RemoteSettings::FindTobbinSettings.Value()); };
    Value hidingPlaces = Value::ParseJson(*Resources::LoadText("Settings/Remote/find-tobbin-settings"));
    hidingPlaces.Find("spawnPositions")->Items().erase(hidingPlaces.Find("spawnPositions")->Items().begin());
    Value farPlace = Value::ParseJson(*Resources::LoadText("Settings/Remote/find-tobbin-settings"));
    // Half a unit beyond the limit of 1000. The indexes 1 and 2 come back in the path that the
    // message names.
    farPlace.Find("spawnPositions")->Items().at(1).Find("spawnPositions")->Items().at(2).Set("z", -1000.5);
    const auto reminders = [] { return ToJson(*RemoteSettings::LocalNotificationSettings.Value()); };
    const auto quests = [] { return ToJson(*RemoteSettings::QuestSettings.Value()); };
    const auto mascotReward = [] { return ToJson(*RemoteSettings::FindTobbinRewardSettings.Value()); };
    const auto calendar = [] { return ToJson(*RemoteSettings::DailyReward.Value()); };
    const auto campaign = [] { return ToJson(*RemoteSettings::ProductionMultiplier.Value()); };
    const auto schedule = [] { return ToJson(*RemoteSettings::CalendarSettings.Value()); };
    const auto achievements = [] { return ToJson(*RemoteSettings::AchievementSettings.Value()); };
    // The multiplier comes as text, so that 3E+38 reaches the reader as written; doubled braces
    // are how fmt writes a single one.
    const auto campaignWith = [](const char* multiplier) {
        return fmt::format(
            R"({{"baseTimeReward":3600,"maxTimeReward":14400,"multiplierReward":{},"hardCurrencyCost":0}})",
            multiplier);
    };
    const auto calendarDay = [](std::string_view reward) {
        return fmt::format(R"({{"dailyRewards":[{{"rewards":[{}]}}]}})", reward);
    };
    const auto quest = [](std::string_view goalAndReward) {
        return fmt::format(R"({{"quests":[{{"id":1,"requirement":{{"id":0,"value":1}},{}}}]}})", goalAndReward);
    };
    // A message gives the path to the member at fault, indexes included. Several numbers are too
    // large for an int and must be refused, not cut down: 5E+20 is far above 2147483647. A
    // currency amount of 2E+9 would fit an int, yet the daily rewards stop at 1073741823. The NaN
    // row shows that a value which is neither above nor below zero also counts as not above it.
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
        {"findTobbinSettings", farPlace.ToJson(), tobbin,
         "spawnPositions[1].spawnPositions[2] must lie within 1000 of the city's origin on every axis"},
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
        // Several rows share a key or a reason, so the counts are compared with those before the
        // row, not with fixed numbers.
        const int loggedBefore = CountLogged("Refused remote value. Key=" + refused.Key);
        const int reasonBefore = CountLogged(refused.Reason);
        Publish(refused.Key, refused.Text);
        Fetch();
        // The second fetch meets the same text again and must not log it again; the counts below
        // therefore rise by one only.
        Fetch();
        EXPECT_TRUE(refused.Current() == before) << refused.Key << " took " << refused.Reason;
        EXPECT_EQ(CountLogged("Refused remote value. Key=" + refused.Key), loggedBefore + 1) << refused.Reason;
        EXPECT_EQ(CountLogged(refused.Reason), reasonBefore + 1) << refused.Reason;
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
        // The value arrives in one run and the city has to open in the next, where a value kept on
        // the phone would count from the start.
        Quit();
        LaunchGame();
        EXPECT_TRUE(StepUntilCityIsOpen()) << text;
        Quit();
    }
}

/// What the phone keeps of the last fetch, by key.
std::map<std::string, std::string> KeptValues()
{
    std::map<std::string, std::string> kept;
    // The file is one JSON object that maps each key to its text as a string. Without the file the
    // map comes out empty.
    const Value held =
        Value::ParseJson(Platform::Files::Read(Platform::DataFolder::Path("remote-config.json")).value_or("{}"));
    for (const Value::Member& member : held.Members())
        kept[member.Key] = member.Content.AsString();
    return kept;
}

/// The longest entry of the log that has named the key, from now on.
class LongestLine
{
public:
    // Inside the lambda a plain key would name the constructor's parameter, so the member is
    // reached through this. Only entries logged while the object lives are measured.
    explicit LongestLine(std::string key)
        : key("Key=" + std::move(key)), subscription(Log::OnEntry().Subscribe([this](const LogEntry& entry) {
              if (entry.Message.find(this->key) != std::string::npos)
                  longest = std::max(longest.load(), entry.Message.size());
          }))
    {
    }
    std::size_t Bytes() const { return longest; }

private:
    // The callback uses key and longest, so subscription stands last: members are made in this
    // order and released in the reverse one.
    std::string key;
    std::atomic<std::size_t> longest = 0;
    Subscription subscription;
};

TEST_F(RemoteSettingsTest, ARefusedValueIsNotKeptAndOnlyItsBeginningIsLogged)
{
    ExpectLogError("Refused remote value. Key=gameBalance");
    ExpectLogError("Failed to parse remote value. Key=seasonalThemeSettings");
    // Large, but not so large that they are refused unread; the second one's fault names what it holds.
    const std::string balance = fmt::format(R"({{"maps":[],"notes":"{}"}})", std::string(500'000, 'x'));
    const std::string theme = fmt::format(R"({{"theme":"{}"}})", std::string(500'000, 'y'));
    Publish("currencyExchangeSettings", R"({"exchangeOptions":[]})");
    Publish("gameBalance", balance);
    Publish("seasonalThemeSettings", theme);
    const LongestLine balanceLine("gameBalance");
    const LongestLine themeLine("seasonalThemeSettings");
    Launch();
    Fetch();
    EXPECT_EQ(CountLogged("Refused remote value. Key=gameBalance"), 1);
    EXPECT_EQ(CountLogged("Failed to parse remote value. Key=seasonalThemeSettings"), 1);
    // Half a million bytes were published, so staying under 1000 means that the entry holds an
    // excerpt.
    EXPECT_LT(balanceLine.Bytes(), 1000u);
    EXPECT_LT(themeLine.Bytes(), 1000u);
    EXPECT_EQ(KeptValues(),
              (std::map<std::string, std::string>{{"currencyExchangeSettings", R"({"exchangeOptions":[]})"}}));

    // The server still holds all three values, so this fetch meets the refused ones again.
    Fetch();
    EXPECT_EQ(CountLogged("Refused remote value. Key=gameBalance"), 1) << "a refusal is logged once";
    EXPECT_EQ(KeptValues().size(), 1u) << "nor is it kept again";
    Quit();

    // A phone of an earlier version may have kept them.
    Value held = Value::Object();
    held.Set("gameBalance", balance);
    held.Set("seasonalThemeSettings", theme);
    Platform::Files::Replace(Platform::DataFolder::Path("remote-config.json"), held.ToJson());
    // Offline, the values can only come from the phone's file.
    phone.SetConditions(R"({"offline":true})");
    Launch();
    StepSeconds(1);
    // The new start reads the kept text anew and refuses it anew, which makes two; both bad
    // entries are then gone from the file.
    EXPECT_EQ(CountLogged("Refused remote value. Key=gameBalance"), 2);
    EXPECT_TRUE(KeptValues().empty());
}

/// A text of small arrays just over the limit: they cost the most to read, for their length.
std::string TooLongABalance()
{
    // Nine bytes to begin with and three for each round reach 1048578 after 349523 rounds; the
    // ending adds four, which makes 1048582, six more than the limit of 1048576. The last pair of
    // brackets has no comma after it, so the text is still valid JSON and its length alone decides
    // whether it is read.
    std::string arrays = R"({"maps":[)";
    while (arrays.size() < Platform::MaxRemoteValueBytes)
        arrays += "[],";
    return arrays + "[]]}";
}

TEST_F(RemoteSettingsTest, AValueTooLongForAnySettingIsNeitherFetchedNorKept)
{
    const std::string arrays = TooLongABalance();
    const std::string balance = ToJson(*RemoteSettings::GameBalance.Value());
    Publish("gameBalance", arrays);
    Launch();
    Fetch();
    EXPECT_GE(CountLogged(fmt::format("A remote value is left out unread: gameBalance.json holds {} bytes, more "
                                      "than 1048576",
                                      arrays.size())),
              1);
    EXPECT_EQ(ToJson(*RemoteSettings::GameBalance.Value()), balance);
    EXPECT_FALSE(KeptValues().contains("gameBalance"));
    Quit();

    // As a phone of an earlier version may have kept it.
    Value held = Value::Object();
    held.Set("gameBalance", arrays);
    held.Set("seasonalThemeSettings", R"({"theme":3})");
    Platform::Files::Replace(Platform::DataFolder::Path("remote-config.json"), held.ToJson());
    phone.SetConditions(R"({"offline":true})");
    Launch();
    StepSeconds(1);
    EXPECT_EQ(CountLogged("A remote value kept on this phone is left out: gameBalance holds"), 1);
    EXPECT_EQ(ToJson(*RemoteSettings::GameBalance.Value()), balance);
    EXPECT_EQ(Theme(), SeasonalTheme::Christmas);
    EXPECT_EQ(KeptValues(), (std::map<std::string, std::string>{{"seasonalThemeSettings", R"({"theme":3})"}}));
}

/// A backend whose one value is whatever the test says.
class OneValueBackend final : public Velmora::RemoteConfig::IRemoteConfigHost, public Platform::IRemoteConfigService
{
public:
    // Returned for whatever key is asked, and always as a remote value; tests change it between
    // calls to play a new fetch.
    std::string Text;
    std::vector<std::string> Discarded;

    bool Available() const override { return true; }
    bool HasConnection() const override { return true; }
    void JoinTestGroup(const std::string&) override {}
    Task<> Fetch() override { co_return; }
    Platform::FetchStatus LastFetchStatus() const override { return Platform::FetchStatus::Success; }
    Task<bool> Activate() override { co_return true; }
    void SetDefaults(std::map<std::string, std::string>) override {}
    Platform::ConfigValue GetValue(const std::string&) const override { return {Text, Platform::ValueSource::Remote}; }
    // Keeps an excerpt rather than the text, since one of the tests hands over a megabyte at a
    // time.
    void Discard(const std::string& key, const std::string& text) override
    {
        Discarded.push_back(key + "=" + RemoteConfigManager::Excerpt(text));
    }
};

TEST_F(RemoteSettingsTest, TheManagerRefusesUnreadATextTooLongForAnySetting)
{
    ExpectLogError("more than 1048576");
    OneValueBackend backend;
    RemoteConfigManager manager(backend, backend);
    const LongestLine line("gameBalance");
    backend.Text = TooLongABalance();
    EXPECT_FALSE(manager.TryGetValue<GameBalanceData>("gameBalance", false));
    EXPECT_EQ(CountLogged(fmt::format("Refused remote value. Key=gameBalance Value={{\"maps\":[[],[],"
                                      "")),
              1);
    EXPECT_EQ(CountLogged(fmt::format("it holds {} bytes, more than 1048576", backend.Text.size())), 1)
        << "not a reason of its contents, which were not read";
    EXPECT_LT(line.Bytes(), 1000u);
    EXPECT_EQ(backend.Discarded.size(), 1u);

    // At the limit, it is read, and refused for what it holds.
    ExpectLogError("Refused remote value. Key=gameBalance");
    backend.Text = fmt::format(R"({{"maps":[],"notes":"{}"}})", "");
    // Two characters from the end lies inside the quotes of notes. The text has 22 bytes so far,
    // so 1048554 letters bring it to exactly 1048576.
    backend.Text.insert(backend.Text.size() - 2, Platform::MaxRemoteValueBytes - backend.Text.size(), 'x');
    ASSERT_EQ(backend.Text.size(), Platform::MaxRemoteValueBytes);
    EXPECT_FALSE(manager.TryGetValue<GameBalanceData>("gameBalance", false));
    // This reason can only come from the parsed content, so a text of exactly the limit is still
    // read.
    EXPECT_EQ(CountLogged("maps must not be empty"), 1);
    EXPECT_EQ(backend.Discarded.size(), 2u);
}

TEST_F(RemoteSettingsTest, ValuesSetAsideAfterAFailedStartAreNotTakenAgainWhateverTheBackendKeeps)
{
    OneValueBackend backend;
    RemoteConfigManager manager(backend, backend);
    EXPECT_FALSE(manager.SetAsideRemoteValues()) << "no group holds a remote value";

    backend.Text = R"({"theme":3})";
    // Once the value is taken, the manager holds a remote value, and the next call has something
    // to set aside.
    EXPECT_TRUE(manager.TryGetValue<SeasonalThemeSettings>("seasonalThemeSettings", false));
    EXPECT_TRUE(manager.SetAsideRemoteValues());
    EXPECT_EQ(backend.Discarded, (std::vector<std::string>{R"(seasonalThemeSettings={"theme":3})"}));
    // The backend still returns the text just set aside; the manager refuses it by itself.
    EXPECT_FALSE(manager.TryGetValue<SeasonalThemeSettings>("seasonalThemeSettings", false));
    EXPECT_FALSE(manager.SetAsideRemoteValues()) << "nothing is held any more";

    backend.Text = R"({"theme":2})";
    EXPECT_TRUE(manager.TryGetValue<SeasonalThemeSettings>("seasonalThemeSettings", false)) << "another text counts";
}

TEST_F(RemoteSettingsTest, ATextSetAsideStaysRefusedWhenTheServerSendsItAgainAfterAnother)
{
    ExpectLogError("Failed to parse remote value. Key=seasonalThemeSettings");
    OneValueBackend backend;
    RemoteConfigManager manager(backend, backend);
    const std::string setAside = R"({"theme":3})";
    backend.Text = setAside;
    ASSERT_TRUE(manager.TryGetValue<SeasonalThemeSettings>("seasonalThemeSettings", false));
    ASSERT_TRUE(manager.SetAsideRemoteValues());

    // The server tries another text, which does not parse, and then the first one again.
    backend.Text = "[broken";
    // A text that fails to parse must not push the earlier one out of the memory of refused texts.
    // A memory of one text for each key would let the first one in again below.
    EXPECT_FALSE(manager.TryGetValue<SeasonalThemeSettings>("seasonalThemeSettings", false));
    backend.Text = setAside;
    EXPECT_FALSE(manager.TryGetValue<SeasonalThemeSettings>("seasonalThemeSettings", false))
        << "it would keep the city from opening once more";
    EXPECT_FALSE(manager.SetAsideRemoteValues());
}

TEST_F(RemoteSettingsTest, AServerThatSendsASetAsideTextAgainAfterAnotherGetsNeitherKept)
{
    ExpectLogError("Failed to parse remote value. Key=seasonalThemeSettings");
    const std::string setAside = R"({"theme":3})";
    Publish("seasonalThemeSettings", setAside);
    Launch();
    Fetch();
    ASSERT_EQ(Theme(), SeasonalTheme::Christmas);
    ASSERT_TRUE(RemoteSettings::SetAsideRemoteValues());
    ASSERT_TRUE(KeptValues().empty());

    Publish("seasonalThemeSettings", "[broken");
    Fetch();
    EXPECT_TRUE(KeptValues().empty());
    Publish("seasonalThemeSettings", setAside);
    Fetch();
    // Setting the value aside took the theme back to its default, and the same text may not bring
    // Christmas back.
    EXPECT_EQ(Theme(), SeasonalTheme::Default);
    EXPECT_TRUE(KeptValues().empty()) << "the next start would take it from the phone";
}

TEST_F(RemoteSettingsTest, TheServiceLeavesOutEveryTextDiscardedInThisRunNotOnlyTheLast)
{
    // A service by itself, without a launched game, yet it writes the same file on the phone that
    // KeptValues reads.
    Platform::LocalRemoteConfig service;
    // ASSERT returns from the lambda alone, which is why the lambda must return nothing; a failed
    // fetch does not end the test by itself.
    const auto fetch = [&](std::string_view text) {
        Publish("notAGroup", text);
        const Task<> fetched = service.Fetch();
        StepFrames(5);
        ASSERT_TRUE(fetched.IsCompleted());
    };
    fetch("first");
    ASSERT_EQ(KeptValues().at("notAGroup"), "first");
    service.Discard("notAGroup", "first");
    fetch("second");
    service.Discard("notAGroup", "second");
    // Another discard has come after that of the first text, which must still be left out.
    fetch("first");
    EXPECT_FALSE(KeptValues().contains("notAGroup"));
    fetch("third");
    EXPECT_EQ(KeptValues().at("notAGroup"), "third") << "another text counts as usual";
}

/// Whether the text is whole characters of UTF-8, none of them a control that a terminal obeys.
bool IsPlainUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();)
    {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The first byte gives the length: 0xC3 starts a character of two bytes, 0xE2 one of
        // three, 0xF0 one of four. The bytes 0x80 to 0xBF only continue a character, and 0xC0 and
        // 0xC1 could only start an overlong form, so these give 0 and are refused.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
        // The size is checked before the following bytes are read, so a character cut off at the
        // end is refused without reading past the text.
        if (length == 0 || at + length > text.size() || lead < ' ' || lead == 0x7F)
            return false;
        for (std::size_t next = 1; next < length; ++next)
            if ((static_cast<unsigned char>(text[at + next]) & 0xC0) != 0x80)
                return false;
        if (lead == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0)
            return false; // U+0080 to U+009F, among them the one-character escape that starts a command
        at += length;
    }
    return true;
}

TEST_F(RemoteSettingsTest, AnExcerptIsOneLineOfWholeCharactersThatNoTerminalObeys)
{
    std::string accents;
    std::string faces;
    for (int letter = 0; letter < 300; ++letter)
    {
        accents += "\u00e9";
        faces += "\U0001F600";
    }
    struct Case
    {
        std::string Text;
        std::string Shown;
    };
    // Each control character becomes one space, so a carriage return and line feed leave two. The
    // cuts fit a limit of 200 UTF-16 units: 200 accents of one unit, or 100 faces of two, are 400
    // bytes each; after 199 letters a face would make 201, so it is left out whole. The number in
    // brackets is the size of the full text, 199 + 300 x 4 = 1399. Some literals are split because
    // a hex escape takes in all hex digits after it, and the 2 of 2J is one.
    const Case cases[] = {
        {"one\ntwo\r\nthree\tfour", "one two  three four"},
        {"\x1b[2J\x1b]0;title\x07", " [2J ]0;title "},
        {"\xc2\x9b"
         "2J and \xc2\x9d"
         "0;title\xc2\x9c",
         " 2J and  0;title "},
        {"rub\x7fout", "rub out"},
        {"caf\u00e9 \u00a0 \u20ac", "caf\u00e9 \u00a0 \u20ac"},
        {accents, fmt::format("{}... (600 bytes)", accents.substr(0, 400))},
        {faces, fmt::format("{}... (1200 bytes)", faces.substr(0, 400))},
        {std::string(199, 'a') + faces, fmt::format("{}... (1399 bytes)", std::string(199, 'a'))},
    };
    for (const Case& item : cases)
    {
        const std::string shown = RemoteConfigManager::Excerpt(item.Text);
        EXPECT_EQ(shown, item.Shown);
        // Holds for the shortened texts too: a cut through a character would leave bytes that are
        // not UTF-8.
        EXPECT_TRUE(IsPlainUtf8(shown)) << shown;
    }
}

TEST_F(RemoteSettingsTest, ManyValuesEachWithinTheLimitAreNotKeptBeyondTheLimitOfAllOfThem)
{
    // Each is short enough to be read, but together they would take hundreds of megabytes at every start.
    for (int key = 0; key < 12; ++key)
        Publish(fmt::format("filler{:02}", key),
                fmt::format("\"{}\"", std::string(Platform::MaxRemoteValueBytes - 2, 'x')));
    Launch();
    Fetch();
    std::size_t kept = 0;
    for (const auto& [key, text] : KeptValues())
        kept += text.size();
    EXPECT_GT(kept, 0u);
    EXPECT_LE(kept, Platform::MaxRemoteValuesBytes);
    EXPECT_TRUE(KeptValues().contains("filler00")) << "the first ones in the order of their names";
    const int lines = CountLogged("are left out");
    // Each text, quotes included, is exactly as long as one value may be. Eight fit under the
    // common limit, filler00 to filler07; the ninth does not, and it and the three after it make
    // the 4 of this line.
    EXPECT_GE(CountLogged("4 remote values of the server are left out, from filler08.json on"), 1);
    Fetch();
    EXPECT_EQ(CountLogged("are left out"), lines + 1) << "one line for each fetch";
    Quit();

    // As an earlier version may have kept them.
    Value held = Value::Object();
    for (int key = 0; key < 12; ++key)
        held.Set(fmt::format("filler{:02}", key), std::string(Platform::MaxRemoteValueBytes, 'x'));
    Platform::Files::Replace(Platform::DataFolder::Path("remote-config.json"), held.ToJson());
    phone.SetConditions(R"({"offline":true})");
    Launch();
    StepSeconds(1);
    kept = 0;
    for (const auto& [key, text] : KeptValues())
        kept += text.size();
    EXPECT_GT(kept, 0u);
    EXPECT_LE(kept, Platform::MaxRemoteValuesBytes);
    EXPECT_EQ(CountLogged("remote values kept on this phone are left out, from filler"), 1);
}

TEST_F(RemoteSettingsTest, KeptValuesTooLargeToBeReadAreDroppedNotKeptAside)
{
    // As an earlier version may have kept them, which knew no limit for all values together.
    const std::filesystem::path held = Platform::DataFolder::Path("remote-config.json");
    // The text alone is as long as a file may be to be read, and the JSON around it makes the file
    // longer.
    Platform::Files::Replace(held,
                             fmt::format(R"({{"filler":"{}"}})", std::string(Platform::Files::MaxReadBytes, 'x')));
    phone.SetConditions(R"({"offline":true})");
    Launch();
    StepSeconds(1);
    EXPECT_TRUE(StepUntilCityIsOpen());
    std::uintmax_t left = 0;
    // Takes in each file whose name begins like the cache's, so a copy put aside under a longer
    // name would be counted too.
    for (const auto& entry : std::filesystem::directory_iterator(held.parent_path()))
        if (entry.path().filename().string().starts_with("remote-config"))
            left += entry.file_size();
    EXPECT_LT(left, Platform::MaxRemoteValuesBytes) << "a cache is made anew by the next fetch: no copy of it is kept";
}

/// The scene of a city with nothing in it, so that the city's own build fails.
void EmptyCityScene(Scene& scene)
{
    // Switching the root nodes off leaves the scene loaded but keeps the city's build from finding
    // what it needs in it.
    for (Node* root : scene.Roots())
        root->SetActive(false);
}

/// A city that cannot be built while the group holds anything but 0, as a value that no check refuses may do.
class UnbuildableCity
{
public:
    enum class Where
    {
        /// In a step of the city's opening, which runs under a guard of its own.
        Scene,
        /// In the build of the game session itself.
        Session,
    };

    // The value is looked at when the event fires, not here: after the remote value has been set
    // aside the group gives 0, and the same trap lets the next attempt through.
    explicit UnbuildableCity(Where where)
    {
        if (where == Where::Scene)
            trap = Scenes::OnLoaded().Subscribe([this](Scene& scene) {
                // Only scenes whose names begin with Map are touched, so the loading screen still
                // works.
                if (scene.Name().starts_with("Map") && *group.Value() != 0)
                    EmptyCityScene(scene);
            });
        else
            trap = GameSession::OnGameSessionInitialized.Subscribe([this] {
                if (*group.Value() != 0)
                    throw InvalidOperationError(fmt::format("No city can be built with {}", *group.Value()));
            });
    }

    // The default of 0 is the value with which the city can be built. The object has to be made
    // before the opening that is meant to fail, as the group and the trap exist only while it
    // lives.
    RemoteConfigObject<int> group{"cityBreaker", 0};

private:
    // Declared after group, so it is released first; its callback reads group.
    Subscription trap;
};

TEST_F(RemoteSettingsTest, AStartThatFailsWithRemoteValuesOpensAgainWithTheShippedOnes)
{
    ExpectLogError("No city can be built with 1");
    ExpectLogError("The object is missing or has ended");
    for (const UnbuildableCity::Where where : {UnbuildableCity::Where::Scene, UnbuildableCity::Where::Session})
    {
        SCOPED_TRACE(static_cast<int>(where));
        Platform::Files::Remove(Platform::DataFolder::Path("remote-config.json"));
        Publish("seasonalThemeSettings", R"({"theme":3})");
        Publish("cityBreaker", "1");
        // No UnbuildableCity exists yet, so this run can fetch and keep both values without a
        // failure.
        Launch();
        Fetch();
        ASSERT_EQ(KeptValues().size(), 2u);
        Quit();

        // The values that the phone kept are active from the start.
        const int setAside = CountLogged("it opens again without them");
        {
            const UnbuildableCity city(where);
            LaunchGame();
            ASSERT_TRUE(StepUntilCityIsOpen());
            EXPECT_EQ(CountLogged("it opens again without them"), setAside + 1);
            // Both keys are named and both values go, though only cityBreaker does harm: the
            // remote values are set aside together.
            EXPECT_EQ(CountLogged("remote values of cityBreaker, seasonalThemeSettings:"), setAside + 1);
            EXPECT_EQ(*city.group.Value(), 0);
            EXPECT_EQ(Theme(), SeasonalTheme::Default);
            EXPECT_TRUE(KeptValues().empty()) << "the next start would fail again";

            // Nor does this run of the game take them again.
            Fetch();
            // The server still publishes both texts, so only the memory of this run keeps them
            // out.
            EXPECT_EQ(*city.group.Value(), 0);
            EXPECT_EQ(Theme(), SeasonalTheme::Default);
            EXPECT_TRUE(KeptValues().empty());
            EXPECT_TRUE(GameContext::Current() && GameContext::Current()->Initialized);
            Quit();
        }

        // The server takes it back: the next start opens at once, with the values that the server holds.
        Platform::ServicesFolder::Remove("remote-config/cityBreaker.json");
        {
            const UnbuildableCity city(where);
            Launch();
            Fetch();
            // The theme that was set aside in the run before is taken again: the refusal lasts for
            // one run.
            EXPECT_EQ(Theme(), SeasonalTheme::Christmas);
            EXPECT_EQ(CountLogged("it opens again without them"), setAside + 1);
            Quit();
        }
        Platform::ServicesFolder::Remove("remote-config/seasonalThemeSettings.json");
    }
}

TEST_F(RemoteSettingsTest, AFailureOfTheSessionBeforeItsCityCountsAsAFailedStartToo)
{
    ExpectLogError("OverlayManager");
    Publish("seasonalThemeSettings", R"({"theme":3})");
    Launch();
    Fetch();
    Quit();

    // Whatever the values, for a broken resource that no remote value is to blame for.
    Resources::Provide("templates/OverlayManager.yaml", "[broken");
    LaunchGame();
    StepSeconds(10);
    EXPECT_EQ(CountLogged("The game did not open with the remote values of seasonalThemeSettings:"), 1);
    // The second start fails as well, but with no remote value left there is nothing to set aside,
    // so no further reload follows.
    EXPECT_EQ(CountLogged("Reloading application"), 1) << "and only once: the shipped values are not to blame";
    EXPECT_EQ(Theme(), SeasonalTheme::Default);
    EXPECT_TRUE(KeptValues().empty());
}

TEST_F(RemoteSettingsTest, ACityThatFailsToOpenWithAValueFetchedInPlayOpensAgainWithTheShippedOne)
{
    ExpectLogError("The object is missing or has ended");
    const UnbuildableCity city(UnbuildableCity::Where::Scene);
    Launch();
    const int before = GameSession::Current()->Player->WalletsManager.HardCurrencyWallet().Current();
    // A change to the running save shortly before the failure, which the last check looks for
    // after the game has opened again.
    GameSession::Current()->Player->WalletsManager.HardCurrencyWallet().EarnSilent(5, CurrencyEarnSource::Hack);
    Publish("cityBreaker", "1");
    Fetch();
    ASSERT_EQ(*city.group.Value(), 1) << "nothing opens a city meanwhile";

    // Opens the city anew, the first moment at which the fetched 1 can do harm.
    GameSession::Current()->ChangeGameContext(MapId::Map0);
    ASSERT_TRUE(StepUntilCityIsOpen());
    EXPECT_EQ(CountLogged("The game did not open with the remote values of cityBreaker:"), 1);
    EXPECT_EQ(*city.group.Value(), 0);
    EXPECT_TRUE(KeptValues().empty());
    EXPECT_EQ(GameSession::Current()->Player->WalletsManager.HardCurrencyWallet().Current(), before + 5)
        << "the running save is written before the game opens again";
}

TEST_F(RemoteSettingsTest, AStartThatFailsWithoutRemoteValuesIsNotTriedAgain)
{
    ExpectLogError("The object is missing or has ended");
    // This trap fails the city whatever the values are, and none are published, so a new start
    // could change nothing.
    const Subscription trap = Scenes::OnLoaded().Subscribe([](Scene& scene) {
        if (scene.Name().starts_with("Map"))
            EmptyCityScene(scene);
    });
    LaunchGame();
    StepSeconds(10);
    EXPECT_TRUE(Scenes::Find("Loading"));
    EXPECT_EQ(CountLogged("Reloading application"), 0);
    EXPECT_EQ(CountLogged("it opens again without them"), 0);
}

TEST_F(RemoteSettingsTest, AFailureThatTheCityOpensInSpiteOfKeepsTheRemoteValues)
{
    ExpectLogError("The service is unavailable");
    Publish("seasonalThemeSettings", R"({"theme":3})");
    Launch();
    Fetch();
    Quit();

    // As an outside service that fails, or a part of the city that it does without.
    const Subscription outage = Scenes::OnLoaded().Subscribe([](Scene& scene) {
        // The error reaches the log but leaves the scene's contents alone, so the city opens and
        // the values are not held to blame.
        if (scene.Name().starts_with("Map"))
            throw Platform::ServiceError(14, "The service is unavailable");
    });
    Launch();
    StepSeconds(5);
    EXPECT_EQ(CountLogged("The service is unavailable"), 1);
    EXPECT_EQ(Theme(), SeasonalTheme::Christmas);
    EXPECT_EQ(CountLogged("it opens again without them"), 0);
    EXPECT_EQ(KeptValues().size(), 1u);
}

TEST_F(RemoteSettingsTest, ABalanceThatTheCityCannotBeBuiltWithNeverKeepsItShut)
{
    // Refused where it is read, or set aside when the city does not open with it: either way the city opens.
    ExpectLogError("");
    const std::string cases[] = {
        FirstCityChanged([](Value& city) {
            for (Value& venue : city.Find("baseValues")->Items())
                venue.Find("upgrades")->Items().front().Set("queueSize", 60);
        }),
    };
    for (const std::string& balance : cases)
    {
        Platform::Files::Remove(Platform::DataFolder::Path("remote-config.json"));
        Publish("gameBalance", balance);
        // The first start meets the value from the server; the second would also meet it in the
        // phone's file if it had been kept.
        for (int start = 0; start < 2; ++start)
        {
            LaunchGame();
            EXPECT_TRUE(StepUntilCityIsOpen()) << "start " << start;
            EXPECT_FALSE(KeptValues().contains("gameBalance")) << "start " << start;
            Quit();
        }
        Platform::ServicesFolder::Remove("remote-config/gameBalance.json");
    }
}

TEST_F(RemoteSettingsTest, PlainValuesAreSpelledOut)
{
    EXPECT_TRUE(RemoteConfigManager::ParseString<bool>(" TRUE\n"));
    EXPECT_THROW(RemoteConfigManager::ParseString<bool>("1"), FormatError);
    EXPECT_EQ(RemoteConfigManager::ParseString<int>(" +7 "), 7);
    EXPECT_THROW(RemoteConfigManager::ParseString<int>("7.5"), FormatError);
}

TEST_F(RemoteSettingsTest, OfflineTheLastFetchHoldsAndTheRunWaitsForTheConnection)
{
    Publish("seasonalThemeSettings", R"({"theme":3})");
    Launch();
    Fetch();
    Quit();

    // Published after the last run has ended, and out of reach until the connection returns. Until
    // then the theme stays at the 3 of the last fetch.
    Publish("seasonalThemeSettings", R"({"theme":1})");
    Publish("remoteConfigMetadata", R"({"testGroup":"B"})");
    phone.SetConditions(R"({"offline":true})");
    Launch();
    StepSeconds(6);
    EXPECT_EQ(Theme(), SeasonalTheme::Christmas);
    EXPECT_FALSE(Manager().FetchSuccessfulDuringThisSession());

    phone.SetConditions("{}");
    // No Fetch is called here: the run notices the connection and fetches by itself, then reports
    // its test group once.
    StepSeconds(7);
    EXPECT_EQ(Theme(), SeasonalTheme::DayOfTheDead);
    EXPECT_EQ(AnalyticsEvents("TestGroupB").size(), 1u);
}

TEST_F(RemoteSettingsTest, AThrottledRunGivesUpUntilTheNextHour)
{
    ExpectLogError("Firebase error while loading RemoteConfig. ErrorCode: Throttled");
    Publish("seasonalThemeSettings", R"({"theme":3})");
    // Only the first fetch fails, so what keeps the theme at its default after that is the wait,
    // not another error.
    phone.SetConditions(R"({"errors":{"remoteConfig.fetch":{"code":1,"times":1}}})");
    Launch();
    // The 3500 seconds fall short of an hour; the 100 after them complete the 3600 at which the
    // run tries again.
    Frame::Step(3500);
    StepFrames(15);
    EXPECT_EQ(Theme(), SeasonalTheme::Default);
    Frame::Step(100);
    StepFrames(15);
    EXPECT_EQ(Theme(), SeasonalTheme::Christmas);
}

TEST_F(RemoteSettingsTest, AMissingDefaultStopsTheGameAtTheLoadingScreen)
{
    ExpectLogError("no default text Settings/Remote/nowhere");
    // Made before the launch, which then finds no text for the group's default and does not get
    // past the loading screen.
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
    // The first entry names AudioListener, so the speaker has to be matched with the second. There
    // Plain carries no number and Fancy carries 1; a number that no template has, such as 7, ends
    // in Plain.
    Resources::Provide("tables/Databases/RemoteVariantDatabase.yaml",
                       "variants: [{variants: [{template: AudioListener}]}, {variants: [{template: Plain}, {template: "
                       "Fancy, variant: 1}]}]");
    RemoteConfigObject<int> variant{"speaker", 7};
    Launch();
    StepSeconds(1);
    RemoteSceneObject<AudioSource> speaker(Node::Create("Stage"), variant);
    // Asks for the instance each time, since a swap puts another node in its place.
    const auto shown = [&]() -> Node& { return speaker.Instance()->GetNode(); };
    speaker.Initialize();
    EXPECT_EQ(shown().Name(), "Plain") << "there is no variant 7";

    shown().SetActive(true);
    Publish("speaker", "1");
    Fetch();
    EXPECT_EQ(shown().Name(), "Plain");
    // The new variant has been waiting since the fetch and is put in once the node is hidden.
    shown().SetActive(false);
    StepFrames(2);
    EXPECT_EQ(shown().Name(), "Fancy");

    shown().SetActive(true);
    // The 0 would call for Plain again, but Dispose comes before the node is hidden, so Fancy
    // stays.
    Publish("speaker", "0");
    Fetch();
    speaker.Dispose();
    shown().SetActive(false);
    StepFrames(2);
    EXPECT_EQ(shown().Name(), "Fancy");
}

}
}
