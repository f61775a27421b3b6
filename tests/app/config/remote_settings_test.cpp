#include "app/config/remote_settings.h"

#include "account/backend/firebase_manager.h"
#include "app/config/remote_scene_object.h"
#include "app/config/seasonal_theme.h"
#include "app/session/application_session.h"
#include "app/session/launch.h"
#include "engine/audio/audio_source.h"
#include "engine/core/frame.h"
#include "engine/scene/scene.h"
#include "support/game_test.h"

namespace Fennowick
{
namespace
{

using RemoteConfig::RemoteConfigManager;

class RemoteSettingsTest : public GameTest
{
protected:
    static void Publish(const std::string& key, std::string_view text)
    {
        Platform::ServicesFolder::Write("remote-config/" + key + ".json", text);
    }
    static RemoteConfigManager& Manager() { return *ApplicationSession::Firebase->RemoteConfig; }
    static SeasonalTheme Theme() { return RemoteSettings::SeasonalThemeSettings->Theme; }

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
    Publish("seasonalThemeSettings", R"({ "theme" : 3 })");
    Fetch();
    EXPECT_EQ(heard, "applied change applied applied applied ");
}

TEST_F(RemoteSettingsTest, AValueThatDoesNotParseLeavesTheLastGoodOne)
{
    ExpectLogError("");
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

    Publish("seasonalThemeSettings", R"({"theme":1})");
    Publish("remoteConfigMetadata", R"({"testGroup":"B"})");
    phone.SetConditions(R"({"offline":true})");
    Launch();
    StepSeconds(6);
    EXPECT_EQ(Theme(), SeasonalTheme::Christmas);
    EXPECT_FALSE(Manager().FetchSuccessfulDuringThisSession());

    phone.SetConditions("{}");
    StepSeconds(7);
    EXPECT_EQ(Theme(), SeasonalTheme::DayOfTheDead);
    EXPECT_EQ(AnalyticsEvents("TestGroupB").size(), 1u);
}

TEST_F(RemoteSettingsTest, AThrottledRunGivesUpUntilTheNextHour)
{
    ExpectLogError("Firebase error while loading RemoteConfig. ErrorCode: Throttled");
    Publish("seasonalThemeSettings", R"({"theme":3})");
    phone.SetConditions(R"({"errors":{"remoteConfig.fetch":{"code":1,"times":1}}})");
    Launch();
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
    RemoteConfigObject<int> variant{"speaker", 7};
    Launch();
    StepSeconds(1);
    RemoteSceneObject<AudioSource> speaker(Node::Create("Stage"), variant);
    const auto shown = [&]() -> Node& { return speaker.Instance()->GetNode(); };
    speaker.Initialize();
    EXPECT_EQ(shown().Name(), "Plain") << "there is no variant 7";

    shown().SetActive(true);
    Publish("speaker", "1");
    Fetch();
    EXPECT_EQ(shown().Name(), "Plain");
    shown().SetActive(false);
    StepFrames(2);
    EXPECT_EQ(shown().Name(), "Fancy");

    shown().SetActive(true);
    Publish("speaker", "0");
    Fetch();
    speaker.Dispose();
    shown().SetActive(false);
    StepFrames(2);
    EXPECT_EQ(shown().Name(), "Fancy");
}

}
}
