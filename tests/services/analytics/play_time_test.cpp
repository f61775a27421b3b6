/*
 * Checks what the game counts and reports about play time, watched advertisements, spending and
 * purchases. The milestone and counter tests call their classes directly, while the PlayReports
 * tests launch the game and read the analytics events or social.jsonl afterwards. Launch comes
 * first there, because the session and the managers are reached through the running application.
 * Both records accumulate, so a test compares with an earlier count or removes the file
 * beforehand.
 */
#include "services/analytics/time_played_analytics.h"

#include "app/session/application_session.h"
#include "app/session/game_session.h"
#include "engine/core/frame.h"
#include "platform/phone/application.h"
#include "platform/services/services_folder.h"
#include "services/analytics/analytics_data.h"
#include "services/analytics/firebase_analytics_manager.h"
#include "services/analytics/play_counters.h"
#include "services/social/social_manager.h"

#include "support/game_test.h"
#include <climits>

using namespace Fennowick;

namespace
{
TEST(PlayTimeMilestones, GrowRarerAndEndAfterTwelveHours)
{
    std::vector<int> milestones;
    // The range runs 16,800 seconds past the last milestone listed below, 43,200, so that any
    // later one would upset the count of 36.
    for (int second = 0; second <= 60'000; ++second)
        if (MilestoneInterval::PlayTime().TryGetInterval(second))
            milestones.push_back(second);
    EXPECT_EQ(milestones.size(), 36u);
    EXPECT_THAT(milestones, testing::IsSupersetOf({30, 300, 360, 600, 900, 3600, 7200, 43'200}));
}

using PlayReports = GameTest;

TEST_F(PlayReports, OnlyALongPauseEndsTheAnalyticsSession)
{
    struct Case
    {
        int Played;
        int PausedSeconds;
        int Left;
        const char* Reported;
    };
    Launch();
    StepSeconds(2);
    Analytics& counters = *GameSession::Current()->Analytics;
    // The two short pauses add up to more than a long one, so each must count from when play last stopped.
    for (const Case& c : {Case{10, 290, 10, ""},
                          {10, 290, 10, ""},
                          {14, 300, 0, ""},
                          {44, 600, 0, "30"},
                          {45, 600, 0, "60"},
                          {5000, 600, 0, "1200"}})
    {
        // Set outright, so the seconds played between cases do not add up. A pause of 290 seconds
        // leaves the 10 in place, while 300 clears the counter. The reports fit rounding to the
        // nearest 30 with a ceiling of 1200: 14 gives none, 44 gives 30, 45 gives 60 and 5000
        // gives 1200.
        counters.SetAnalyticsSessionTimePlayed(c.Played);
        const std::size_t before = AnalyticsEvents("session_playtime").size();
        Platform::Application::SetPaused(true);
        Frame::StepPaused(c.PausedSeconds);
        Platform::Application::SetPaused(false);

        const auto events = AnalyticsEvents("session_playtime");
        // Without a new event, back() would repeat the report of an earlier case.
        EXPECT_EQ(events.size() > before ? events.back()["playtime"].AsString() : "", c.Reported) << c.Played;
        EXPECT_EQ(counters.AnalyticsSessionTimePlayed(), c.Left);
        StepSeconds(2);
    }
}

TEST_F(PlayReports, TheSocialNetworkHearsOfEveryFifthAdvertisement)
{
    Launch();
    Platform::ServicesFolder::Remove("social.jsonl");
    // 0 and 40 are multiples of five too, yet the expected file holds nothing for them.
    for (const int watched : {0, 5, 12, 35, 40})
        ApplicationSession::FacebookManager->LogAdRewarded(watched);
    EXPECT_EQ(Platform::ServicesFolder::Read("social.jsonl"),
              "{\"call\":\"event\",\"name\":\"Ads_view_5\"}\n{\"call\":\"event\",\"name\":\"Ads_view_35\"}\n");

    Platform::ServicesFolder::Remove("social.jsonl");
    ApplicationSession::FacebookManager->LogSpentCredits(HardCurrencySpentSource::CurrencyExchange, 40);
    EXPECT_EQ(Platform::ServicesFolder::Read("social.jsonl"),
              R"({"call":"event","name":"fb_mobile_spent_credits","valueToSum":40.0,)"
              R"("parameters":{"fb_content_id":"CurrencyExchange"}})"
              "\n");
}

TEST(PlayCounters, CountItemsBoughtUpToTheirLimitAndKeepTheFirstDayPlayed)
{
    AnalyticsData data;
    data.FirstPlayTimeUtcBinary = DateTime(2026, 3, 4, 5, 6, 7, DateTimeKind::Utc).ToBinary();
    // One below the limit: the first purchase reaches INT_MAX and the second must leave it there,
    // since signed overflow is undefined.
    data.ItemsBought = INT_MAX - 1;
    Analytics counters(data);
    counters.OnItemBought();
    EXPECT_EQ(counters.ItemsBought(), INT_MAX);
    counters.OnItemBought();
    EXPECT_EQ(data.ItemsBought, INT_MAX);
    EXPECT_EQ(counters.FirstPlayTimeUtc(), DateTime(2026, 3, 4, 5, 6, 7, DateTimeKind::Utc));
    EXPECT_EQ(counters.FirstPlayTimeUtcBinary(), data.FirstPlayTimeUtcBinary);
}

TEST_F(PlayReports, APhoneWithoutAnAdvertisingIdGivesNoPermission)
{
    Launch();
    // Asked before and after the phone's conditions change, so an answer fixed at launch would
    // fail.
    EXPECT_TRUE(ApplicationSession::Consent().HasPermission());
    ExpectLogError("no advertising id");
    phone.SetConditions(R"({"errors": {"advertisingId.get": {"message": "no advertising id"}}})");
    EXPECT_FALSE(ApplicationSession::Consent().HasPermission());
}
}
