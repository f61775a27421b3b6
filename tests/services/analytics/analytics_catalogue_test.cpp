/*
 * Calls the methods of the analytics manager one by one and compares the lines they leave in the
 * analytics file with the exact text expected. The fixture launches a game, puts known numbers
 * into its save and deletes what the launch itself has reported. Reported then turns the file into
 * one text, with a line for each event. The file is removed again after each case of the table,
 * because otherwise the events would add up from case to case.
 */
#include "app/save/game_save_data.h"
#include "app/session/game_session.h"
#include "economy/currency/currency_info.h"
#include "platform/phone/preferences.h"
#include "platform/services/services_folder.h"
#include "services/ads/mediation_provider.h"
#include "services/analytics/analytics_manager.h"
#include "support/game_test.h"

#include <sstream>

namespace Fennowick
{
namespace
{

/// Nobody signs in, so every event carries the user id that the test has stored.
class AnalyticsCatalogue : public GameTest
{
protected:
    // The stored user id and the cancelled sign-in have to come before Launch, the save values
    // after it, because only then is there a session. The values return in the expected texts: 12
    // as hc_current, 600 as the total time, 5 as advertisements watched and 3 as tobbins found.
    AnalyticsCatalogue()
    {
        phone.SetConditions(R"({"gamesService":{"cancel":true}})");
        Platform::Preferences::SetString("UserId", "anna");
        Launch();
        GameSaveData& save = GameSession::Current()->SaveData();
        save.PlayerModel.HardCurrency.Current = 12;
        save.AnalyticsModel.TotalTimePlayed = 600;
        save.AnalyticsModel.TotalAdsWatched = 5;
        save.AnalyticsModel.TotalTobbinsCollected = 3;
        // Venues with an income level above 0 are counted over all cities, each comparison adding
        // 0 or 1. Events give this number as stadiums_built, current_level or player_level, so the
        // test follows the starting save instead of fixing a number.
        builtVenues = 0;
        for (const auto& [id, city] : save.GameContextsData)
            for (const MapAttractionData& venue : city.Attractions)
                builtVenues += venue.IncomeLevel > 0;
        Platform::ServicesFolder::Remove("analytics.jsonl");
    }

    /// The names of the events reported so far, and the parameters of each without the two that all carry.
    static std::string Reported()
    {
        // A file that does not exist reads as empty text, so no events give an empty result.
        // Parameters keep the order in which they were written, which makes a change of order fail
        // the comparison too.
        std::string reported;
        std::istringstream lines(Platform::ServicesFolder::Read("analytics.jsonl").value_or(""));
        for (std::string line; std::getline(lines, line);)
        {
            const Value entry = Value::ParseJson(line);
            Value parameters = Value::Object();
            for (const auto& [key, value] : entry["parameters"].Members())
                if (key != "user_id" && key != "version_number")
                    parameters.Set(key, value);
            reported += entry["event"].AsString() + " " + parameters.ToJson() + "\n";
        }
        return reported;
    }

    static AnalyticsManager& Analytics() { return AnalyticsManager::Instance(); }

    int builtVenues = 0;
};

TEST_F(AnalyticsCatalogue, EachEventCarriesItsOwnParametersInOrder)
{
    // The two sources must not be confused: "CityBoost", where the game offered the advertisement,
    // becomes ad_placement, while "Harbour Ads" from the payment details becomes ad_source. The
    // second impression event leaves the placement out.
    const Velmora::AppLovinProvider::RewardedAd ad("rewarded-high", "CityBoost");
    const Ads::PaidAdDetails paid{"rewarded-high", "USD", 0.002, "Harbour Ads", "", "Rewarded"};
    const std::string built = std::to_string(builtVenues);
    // Where one call sends several events, the expected text joins their lines: StadiumBuilt for
    // Workstation1 and Map0 gives stadium 2 of prestige 0, then an event with both numbers in its
    // name, then level_up. An absent network reads "unknown", an absent description is empty.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { Analytics().QuestCompleted("q7"); },
         R"(QuestCompleted {"quest_id":"q7","stadiums_built":")" + built + R"(","hc_current":"12"})"},
        {[] { Analytics().ScheduleEventAccepted("cup", 5, 2, 12); },
         R"(ScheduleEventAccepted {"event_id":"cup","total_schedule_events":"5","current_schedule_event":"2",)"
         R"("hc_current":"12","highest_city_id":"Map0"})"},
        {[] {
             // Arguments and parameters differ in order: the prize of 30 leads as prize_amount,
             // then comes 12 as hc_current, and 5 ends as total_schedule_events. The kind of
             // currency is not reported.
             Analytics().ScheduleBonusCollected(5, 12, {Number(30), CurrencyType::Hard});
         },
         R"(ScheduleBonusCollected {"prize_amount":"30","hc_current":"12","total_schedule_events":"5"})"},
        {[] { Analytics().DailyCalendarCollected(3, true); }, R"(DailyCalendarCollected {"day":"3","reward":"1"})"},
        {[] { Analytics().DailyCalendarCollected(4, false); }, R"(DailyCalendarCollected {"day":"4","reward":"0"})"},
        {[] { Analytics().FoundTobbin(MapId::Map2, 4, 7); },
         R"(FoundTobbin {"prestige_id":"2","spawn_point":"4","tobbins_left":"7"})"},
        {[] { Analytics().PrestigeBuilt(MapId::Map1, 12); },
         "PrestigeBuilt {\"prestige_id\":\"1\",\"total_in_app_time\":\"600\",\"hc_current\":\"12\"}\n"
         "Prestige1Built {}"},
        {[] { Analytics().StadiumBuilt(WorkstationId::Workstation1, MapId::Map0, 12); },
         "StadiumBuilt {\"stadium_id\":\"2\",\"prestige_id\":\"0\",\"hc_current\":\"12\"}\n"
         "Stadium2Prestige0Built {}\nlevel_up {}"},
        {[] { Analytics().PlayTimeMilestone(300, 60); },
         R"(playtime_300s {"current_level":")" + built + R"(","total_ads_watched":"5"})"},
        {[] { Analytics().AdStarted("", "CityBoost"); },
         "AdStarted {\"ad_network\":\"\",\"total_time_played\":\"600\",\"ad_source\":\"CityBoost\"}\n"
         "AdStartedCityBoost {}"},
        {[] { Analytics().AdRewarded(std::nullopt, "IdleReward"); },
         "AdRewarded {\"ad_network\":\"unknown\",\"ad_source\":\"IdleReward\",\"total_ads_watched\":\"5\","
         "\"total_time_played\":\"600\"}\nAdRewardedIdleReward {}"},
        {[&] { Analytics().AdImpression(ad, paid); },
         "native_ad_impression {\"ad_placement\":\"CityBoost\",\"ad_platform\":\"AppLovin\",\"ad_source\":\"Harbour "
         "Ads\",\"ad_unit_name\":\"rewarded-high\",\"ad_format\":\"Rewarded\",\"value\":\"0.002\",\"currency\":\"USD\"}"
         "\nad_impression {\"ad_platform\":\"AppLovin\",\"ad_source\":\"Harbour Ads\",\"ad_unit_name\":\"rewarded-"
         "high\",\"ad_format\":\"Rewarded\",\"value\":\"0.002\",\"currency\":\"USD\"}"},
        {[] { Analytics().AdFail(std::nullopt, std::nullopt); },
         R"(AdFail {"ad_network":"unknown","ad_description":""})"},
        {[] { Analytics().AttributionCallback(true); },
         "AttributionOrganic {\"isOrganic\":\"True\"}\nAttributionOrganicTrue {}"},
        {[] { Analytics().AttributionCallback(false); },
         "AttributionOrganic {\"isOrganic\":\"False\"}\nAttributionOrganicFalse {}"},
        {[] { Analytics().AllRareStickersCollected(); },
         R"(AllRareStickersCollected {"player_level":")" + built + R"(","total_tobbins_found":"3"})"},
        {[] { Analytics().StickerAlbumCompleted(); },
         R"(StickerAlbumCompleted {"player_level":")" + built + R"(","total_tobbins_found":"3"})"},
        {[] { Analytics().FocusChange(false); }, R"(FocusChange {"focus":"False"})"},
        {[] { Analytics().AdsWatched(10); }, "AdsWatched10 {}"},
        {[] { Analytics().NotificationsEnabledIOS(); }, "notifications_enabled {}"},
        {[] { Analytics().TutorialWelcome(); }, "tutorial_begin {}\ntuto_welcome {}"},
        {[] { Analytics().TutorialCompleted(); }, "tutorial_complete {}"},
    };
    for (const auto& [send, expected] : cases)
    {
        send();
        // Reported ends each event with a line break, the last one too, which the table leaves
        // out.
        EXPECT_EQ(Reported(), expected + "\n");
        Platform::ServicesFolder::Remove("analytics.jsonl");
    }
}

TEST_F(AnalyticsCatalogue, AConflictReportsTheUpdateTimesOfBothCopies)
{
    GameSave local, cloud;
    // The first date is the same in both copies, so only the second, the update time, can tell
    // them apart. It is written month first, with a 24-hour clock and no seconds: 4 March, 9:05
    // becomes 03/04/2026 09:05.
    local.UpdateMetadata("local", DateTime(2026, 3, 1, 8, 0, 0), DateTime(2026, 3, 4, 9, 5, 0));
    cloud.UpdateMetadata("cloud", DateTime(2026, 3, 1, 8, 0, 0), DateTime(2026, 12, 24, 21, 30, 0));
    Analytics().CloudSaveConflict(local, cloud);
    EXPECT_EQ(Reported(),
              R"(CloudSaveConflict {"local_date_utc":"03/04/2026 09:05","cloud_date_utc":"12/24/2026 21:30"})"
              "\n");
}

}
}
