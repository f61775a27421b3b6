/*
 * Follows events from the analytics manager to the files that the simulated backend writes, and
 * checks what happens while that backend is starting, missing or switched off for a developer.
 * Some tests stop a launch in the middle of the dependency check, send events there and then let
 * the game open, to see whether the events arrive or are dropped. Others read the crash reports or
 * the user properties. Stored ids and phone conditions have to be set before the launch.
 */
#include "services/analytics/analytics_manager.h"

#include "account/backend/crashlytics_manager.h"
#include "account/backend/firebase_manager.h"
#include "app/session/application_session.h"
#include "app/session/launch.h"
#include "platform/phone/preferences.h"
#include "services/analytics/analytics_data.h"
#include "services/analytics/firebase_analytics_manager.h"
#include "services/analytics/firebase_user_property_manager.h"
#include "support/game_test.h"

namespace Fennowick
{
namespace
{

class AnalyticsPipelineTest : public GameTest
{
protected:
    /// Nobody signs in, so the user id stays the one that a test has stored.
    AnalyticsPipelineTest() { phone.SetConditions(R"({"gamesService":{"cancel":true}})"); }

    static AnalyticsManager& Analytics() { return AnalyticsManager::Instance(); }

    // The backend manager does not exist from the first frame, hence the test for null before it
    // is asked. A failed assertion leaves only this method, not the test that called it.
    static void LaunchUntilTheBackendChecks()
    {
        LaunchGame();
        ASSERT_TRUE(StepUntil(
            [] { return ApplicationSession::Firebase && ApplicationSession::Firebase->IsCheckingDependencies(); }));
    }
};

TEST_F(AnalyticsPipelineTest, ValuesArriveAsShortTextsBesideTheCommonParameters)
{
    Platform::Preferences::SetString("UserId", "anna");
    Launch();
    // Each value probes one conversion: 150 characters are cut to 100, null becomes empty text,
    // true becomes "True" and 0.002 keeps its digits.
    const Value parameters =
        Value::Object({{"long", std::string(150, 'x')}, {"none", nullptr}, {"flag", true}, {"revenue", 0.002}});
    // Sending has to work away from the main thread too. The parameters are captured by value, so
    // the worker has its own copy.
    Finish(RunOnWorker([&analytics = Analytics(), parameters] {
        return analytics.SendEvent("Probe", parameters, AnalyticsManager::Analytics::Default, false);
    }));
    FirebaseAnalyticsManager::FirebaseLevelUp();
    FirebaseAnalyticsManager::FirebaseHardCurrencyEarned(5);
    FirebaseAnalyticsManager::FirebaseHardCurrencySpent(3, HardCurrencySpentSource::EpicUpgrade);

    const Value expected = Value::Object({{"long", std::string(100, 'x')},
                                          {"none", ""},
                                          {"flag", "True"},
                                          {"revenue", "0.002"},
                                          {"user_id", "anna"},
                                          {"version_number", "1.20.10"}});
    EXPECT_THAT(AnalyticsEvents("Probe"), testing::ElementsAre(expected));
    // The events sent directly through the backend's manager carry neither the user id nor the
    // version, unlike the probe.
    EXPECT_THAT(AnalyticsEvents("level_up"), testing::ElementsAre(Value::Object()));
    EXPECT_THAT(AnalyticsEvents("earn_virtual_currency"),
                testing::ElementsAre(Value::Object({{"virtual_currency_name", "Hard"}, {"value", "5"}})));
    EXPECT_THAT(AnalyticsEvents("spend_virtual_currency"),
                testing::ElementsAre(
                    Value::Object({{"virtual_currency_name", "Hard"}, {"item_name", "EpicUpgrade"}, {"value", "3"}})));
}

TEST_F(AnalyticsPipelineTest, EventsOfTheDependencyCheckFollowItInOrder)
{
    LaunchUntilTheBackendChecks();
    for (const int seconds : {30, 60, 90})
        Analytics().SessionTimeMilestone(seconds);
    // Nothing may be written yet: events sent during the check are held back until its result is
    // known, and then come out in the order they were sent.
    EXPECT_THAT(AnalyticsEvents("session_playtime"), testing::IsEmpty());

    ASSERT_TRUE(StepUntilCityIsOpen());
    std::string sent;
    for (const Value& event : AnalyticsEvents("session_playtime"))
        sent += event["playtime"].AsString() + " ";
    EXPECT_EQ(sent, "30 60 90 ");
}

TEST_F(AnalyticsPipelineTest, ACheckThatFailsOrThrowsStillEndsAndTheGameStartsWithoutTheBackend)
{
    ExpectLogError("Failed to fix firebase dependencies. Status=UnavilableMissing");
    ExpectLogError("broken check");
    ExpectLogError("Remote config disabled. Firebase unavailable.");
    // The first check ends with a status of its own, which is passed on as it is. The second
    // throws, and the exception is turned into "UnavailableOther".
    const std::pair<const char*, const char*> cases[] = {
        {R"({"dependencyStatus":"UnavilableMissing"})", "UnavilableMissing"},
        {R"({"errors":{"backend.check":{"code":1,"message":"broken check"}}})", "UnavailableOther"},
    };
    for (const auto& [conditions, status] : cases)
    {
        phone.SetConditions(conditions);
        LaunchUntilTheBackendChecks();
        // Sent while the check still runs, so it is held back; when the check fails it is dropped,
        // and the analytics file is never created.
        Analytics().DailyCalendarOpen();
        ASSERT_TRUE(StepUntilCityIsOpen());
        EXPECT_FALSE(ApplicationSession::Firebase->IsCheckingDependencies());
        EXPECT_EQ(ApplicationSession::Crashlytics->EngineHandler.GetUserMetadata("firebase_status"), status);
        EXPECT_EQ(Platform::ServicesFolder::Read("analytics.jsonl"), std::nullopt);
        Quit();
    }
}

TEST_F(AnalyticsPipelineTest, ADeveloperSendsNothingUntilTakenOffTheList)
{
    Platform::Preferences::SetString("UserId", "anna");
    Launch();
    // The list takes effect as soon as it is replaced, without a new launch. Of the two identical
    // calls, only the one made after "anna" has left the list is written.
    RemoteSettings::DeveloperSettings.Replace({{"anna"}});
    Analytics().TutorialWelcome();
    RemoteSettings::DeveloperSettings.Replace({{"ben"}});
    Analytics().TutorialWelcome();
    EXPECT_EQ(AnalyticsEvents("tuto_welcome").size(), 1u);
    EXPECT_EQ(AnalyticsEvents("tutorial_begin").size(), 1u);
}

TEST_F(AnalyticsPipelineTest, EachDistinctExceptionIsReportedOnceWithWhatLedUpToIt)
{
    ExpectLogError("leak");
    Platform::Preferences::SetString("UserId", "anna");
    Launch();
    Log::Warning("water rising");
    // An exception thrown while an event is being built is caught and logged, so it does not reach
    // the caller. The next line logs the same message again, which must not give a second report.
    Analytics().SendSafeEvent([] { throw Error("a leak"); });
    Log::Exception(Error("a leak"));

    // Read before another distinct exception is logged, while the whole file is still one JSON
    // text.
    const Value report = Value::ParseJson(Platform::ServicesFolder::Read("crashes.jsonl").value());
    EXPECT_EQ(report["userId"], Value("anna")) << "set before the backend was available";
    EXPECT_EQ(report["keys"]["game_version"], Value("1.20.10"));
    EXPECT_EQ(report["log"].Items().back(), Value("Warning: water rising"));

    // An exception on a worker is reported as well; a frame is stepped before the events are
    // counted.
    Finish(RunOnWorker([] { Log::Exception(Error("another leak")); }));
    StepFrames();
    const std::vector<Value> events = AnalyticsEvents("LogException");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["message"], Value("a leak"));
    EXPECT_EQ(events[0]["comment"], Value("Possible uncaught LogException!"));
}

// Stands in for both the backend's manager and its analytics service. Properties are joined in the
// order they are set, so a test compares names, values and order in one text.
struct Backend final : IFirebaseManager, Platform::IAnalyticsService
{
    bool Up = true;
    std::string Properties;

    bool Available() const override { return Up; }
    void SetCollectionEnabled(bool) override {}
    void SetSessionTimeout(std::chrono::seconds) override {}
    void LogEvent(const std::string&, const Platform::EventParameters&) override {}
    void SetUserProperty(const std::string& name, const std::string& value) override
    {
        Properties += name + "=" + value + " ";
    }
};

TEST(UserProperties, NameTheLastTierThatEachCountReachesWhileTheBackendIsUp)
{
    struct Case
    {
        int Ads, Items;
        const char* Expected;
    };
    // The rows sit on both sides of a limit: 999 advertisements are still kraken and 1000 are
    // cthulhu; 4 items are minnow and 5 dolphin, 49 whale and 50 kraken. A negative count falls to
    // "none", and 100000 items stay at kraken.
    const Case cases[] = {
        {0, 0, "user_ad_profile=ad_none user_shop_profile=shop_none "},
        {1, 4, "user_ad_profile=ad_minnow user_shop_profile=shop_minnow "},
        {20, 5, "user_ad_profile=ad_dolphin user_shop_profile=shop_dolphin "},
        {999, 49, "user_ad_profile=ad_kraken user_shop_profile=shop_whale "},
        {1000, 50, "user_ad_profile=ad_cthulhu user_shop_profile=shop_kraken "},
        {-3, 100000, "user_ad_profile=ad_none user_shop_profile=shop_kraken "},
    };
    for (const auto& [ads, items, expected] : cases)
    {
        Backend backend;
        AnalyticsData counters;
        counters.TotalAdsWatched = ads;
        counters.ItemsBought = items;
        FirebaseUserPropertyManager(backend, backend).Initialize(counters);
        EXPECT_EQ(backend.Properties, expected) << ads << " ads, " << items << " items";
    }

    // With the backend down, even the "none" tiers that zero counts would give are not set.
    Backend down;
    down.Up = false;
    FirebaseUserPropertyManager(down, down).Initialize({});
    EXPECT_EQ(down.Properties, "");
}
}
}
