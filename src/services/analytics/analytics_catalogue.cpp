/*
 * Turns things that happen in the game into named analytics events and passes them to SendEvent,
 * the attribution service, Firebase and the social network as each event requires. Simple events
 * go through Send, and those that attribution also counts go through SendWithAttribution. Events
 * that read the save build their parameters inside a SendSafeEvent closure, because the helpers
 * that fetch counters, player and cities throw when there is no save. Attribution and the social
 * network may be absent, and their part is then skipped while the rest goes out.
 */
#include "services/analytics/analytics_manager_interface.h"

#include "city/management/management_center.h"
#include "economy/currency/currency_info.h"
#include "economy/wallets/player_data.h"
#include "platform/backend/backend.h"
#include "services/analytics/analytics_context.h"
#include "services/analytics/analytics_data.h"
#include "services/analytics/firebase_analytics_manager.h"
#include "services/attribution/attribution_manager.h"
#include "services/social/social_manager.h"

#include <algorithm>

// Every event that the game reports, with its name and its parameters.
namespace Fennowick
{
namespace
{

using DateTimeExtensions::ToUnixTimestamp;

/// Throws when no save is loaded, which costs the event and nothing else.
[[noreturn]] void NoSave()
{
    throw InvalidOperationError("This analytics event needs a game session.");
}

// A missing context and a context without counters end the same way, in a throw, so callers use
// the result unchecked. They must call this inside SendSafeEvent.
const AnalyticsData& Counters(const IAnalyticsContext* context)
{
    const AnalyticsData* counters = context ? context->SavedCounters() : nullptr;
    if (!counters)
        NoSave();
    return *counters;
}

// Follows the same rule as Counters, for the player's part of the save.
const PlayerData& Player(const IAnalyticsContext* context)
{
    const PlayerData* player = context ? context->SavedPlayer() : nullptr;
    if (!player)
        NoSave();
    return *player;
}

/// Over all cities. The reports call it the player's level.
std::int64_t BuiltVenueCount(const IAnalyticsContext* context)
{
    const GameContextDataMap* cities = context ? context->SavedCities() : nullptr;
    if (!cities)
        NoSave();
    std::int64_t count = 0;
    // A venue counts once its income level is above 0. Two cities with levels 3, 0, 1 and 0, 2
    // give 2 + 1 = 3. A save with no cities gives 0, not an error.
    for (const auto& [id, city] : *cities)
        count += std::ranges::count_if(city.Attractions,
                                       [](const MapAttractionData& venue) { return venue.IncomeLevel > 0; });
    return count;
}

// Only an absent name becomes "unknown"; an empty one is reported as it is.
std::string NetworkName(const std::optional<std::string>& adNetwork)
{
    return adNetwork.value_or("unknown");
}

// May return null, so callers test the result before using it.
Singular::SingularManager* Attribution(const IAnalyticsContext* context)
{
    return context ? context->Attribution() : nullptr;
}

// Without an attribution service this does nothing, and the event still reaches the other
// channels.
void LogAttributionEvent(const IAnalyticsContext* context, const std::string& name)
{
    if (Singular::SingularManager* attribution = Attribution(context))
        attribution->LogCustomEvent(name);
}

/// Null until the end of start-up.
const FacebookManager* Social(const IAnalyticsContext* context)
{
    return context ? context->Social() : nullptr;
}

/// False during a reload, which an advertisement on screen outlasts.
bool HasCounters(const IAnalyticsContext* context)
{
    return context && context->CountsPlay();
}

}

// The closure borrows both arguments, so SendSafeEvent has to run it before returning. The caller
// builds the parameters before this guard begins: values that may throw, such as the saved
// counters, need a SendSafeEvent of the caller's own.
void IAnalyticsManager::Send(const std::string& eventName, Value parameters)
{
    SendSafeEvent([&] { SendEvent(eventName, std::move(parameters)); });
}

// Both channels get the same name and no parameters. A caller with parameters to report sends them
// in a separate event.
void IAnalyticsManager::SendWithAttribution(const std::string& eventName)
{
    SendSafeEvent([&] {
        Send(eventName);
        LogAttributionEvent(Context(), eventName);
    });
}

// Shared by the sticker album events that report progress. Both values come from the save, so
// without one the event is not sent. Attribution is not told.
void IAnalyticsManager::SendAlbumProgress(const std::string& eventName)
{
    SendSafeEvent([&] {
        SendEvent(eventName, Value::Object({{"player_level", BuiltVenueCount(Context())},
                                            {"total_tobbins_found", Counters(Context()).TotalTobbinsCollected}}));
    });
}

// Reports one building twice: as a general event with the ids as parameters, and under a name of
// its own for services that count by name. Venue 3 in city 2 gives "Stadium3Prestige2Built".
void IAnalyticsManager::StadiumBuilt(WorkstationId id, MapId prestigeId, int currentHardCurrency)
{
    SendSafeEvent([&] {
        // The ids are reported as the enumerators' numbers, so renumbering either enumeration
        // would change the meaning of the reports and of the built names.
        const int venue = static_cast<int>(id);
        const int city = static_cast<int>(prestigeId);
        const std::string name = fmt::format("Stadium{}Prestige{}Built", venue, city);
        SendEvent("StadiumBuilt",
                  Value::Object({{"stadium_id", venue}, {"prestige_id", city}, {"hc_current", currentHardCurrency}}));
        Send(name);
        FirebaseAnalyticsManager::FirebaseLevelUp();
        if (Social(Context()))
        {
            Social(Context())->LogAchievedLevel();
            Social(Context())->LogAppEvent(name);
        }
        LogAttributionEvent(Context(), name);
    });
}

// Works like StadiumBuilt, with the city alone in the name: city 2 gives "Prestige2Built". This
// one also needs the saved counters.
void IAnalyticsManager::PrestigeBuilt(MapId id, int currentHardCurrency)
{
    SendSafeEvent([&] {
        const int city = static_cast<int>(id);
        const std::string name = fmt::format("Prestige{}Built", city);
        // Without a save, Counters throws while the parameters are being built, so the closure
        // ends here and none of the reports below goes out either.
        SendEvent("PrestigeBuilt", Value::Object({{"prestige_id", city},
                                                  {"total_in_app_time", Counters(Context()).TotalTimePlayed},
                                                  {"hc_current", currentHardCurrency}}));
        Send(name);
        if (Social(Context()))
            Social(Context())->LogAppEvent(name);
        LogAttributionEvent(Context(), name);
    });
}

// The count becomes part of the name, so each value is an event of its own: 5 gives
// "ImprovedStadium5". The two upgrade events below work the same way.
void IAnalyticsManager::ImprovedStadium(int count)
{
    SendWithAttribution(fmt::format("ImprovedStadium{}", count));
}

void IAnalyticsManager::QueueUpgraded(int count)
{
    SendWithAttribution(fmt::format("QueueUpgraded{}", count));
}

void IAnalyticsManager::SeatsUpgraded(int count)
{
    SendWithAttribution(fmt::format("SeatsUpgraded{}", count));
}

void IAnalyticsManager::FirstIdleRewardCollected()
{
    SendWithAttribution("first_idle_reward");
}

void IAnalyticsManager::PlayTime()
{
    // Play time can be reported while no counters are at hand, as during a reload. Leaving here
    // makes that an ordinary case and not an error.
    if (!HasCounters(Context()))
        return;
    SendSafeEvent([&] {
        // The first play time is saved in binary form and converted to a Unix timestamp for the
        // report. The level is the number of built venues.
        SendEvent("playtime",
                  Value::Object({{"time_of_first_open",
                                  ToUnixTimestamp(DateTime::FromBinary(Counters(Context()).FirstPlayTimeUtcBinary))},
                                 {"total_in_app_time", Counters(Context()).TotalTimePlayed},
                                 {"current_level", BuiltVenueCount(Context())},
                                 {"total_ads_watched", Counters(Context()).TotalAdsWatched}}));
    });
}

// The milestone is in the name, in the unit given: 600 gives "playtime_600s". The interval is not
// reported.
void IAnalyticsManager::PlayTimeMilestone(std::int64_t timePlayed, int /*interval*/)
{
    SendSafeEvent([&] {
        // The name is kept in a variable because attribution gets the same one, without the
        // parameters.
        const std::string name = fmt::format("playtime_{}s", timePlayed);
        SendEvent(name, Value::Object({{"current_level", BuiltVenueCount(Context())},
                                       {"total_ads_watched", Counters(Context()).TotalAdsWatched}}));
        LogAttributionEvent(Context(), name);
    });
}

// Unlike the milestone above, this keeps one name and sends the time as a parameter. It reads
// nothing from the save.
void IAnalyticsManager::SessionTimeMilestone(int sessionTime)
{
    Send("session_playtime", Value::Object({{"playtime", sessionTime}}));
}

void IAnalyticsManager::QuestCompleted(const std::string& questId)
{
    SendSafeEvent([&] {
        // The currency is read from the saved player here, whereas the building events are given
        // it by their caller.
        SendEvent("QuestCompleted", Value::Object({{"quest_id", questId},
                                                   {"stadiums_built", BuiltVenueCount(Context())},
                                                   {"hc_current", Player(Context()).HardCurrency.Current}}));
    });
}

// Most values come from the caller, but the highest city is known only to the management centre of
// an open city. With no city open, the throw comes before SendEvent and nothing is reported.
void IAnalyticsManager::ScheduleEventAccepted(const std::string& eventId, int totalEvents, int currentEventIndex,
                                              int currentHardCurrency)
{
    SendSafeEvent([&] {
        Value parameters = Value::Object({{"event_id", eventId},
                                          {"total_schedule_events", totalEvents},
                                          {"current_schedule_event", currentEventIndex},
                                          {"hc_current", currentHardCurrency}});
        const IManagementCenterModel* center = Context() ? Context()->OpenManagementCenter() : nullptr;
        if (!center)
            throw InvalidOperationError("No city is open.");
        parameters.Set("highest_city_id", EnumName(center->HighestAvailableMap()));
        SendEvent("ScheduleEventAccepted", std::move(parameters));
    });
}

// Everything comes from the arguments, so no save is needed and Send alone is enough.
void IAnalyticsManager::ScheduleBonusCollected(int totalEventCount, int currentHardCurrency, const CurrencyInfo& reward)
{
    Send("ScheduleBonusCollected", Value::Object({{"prize_amount", reward.IntValue()},
                                                  {"hc_current", currentHardCurrency},
                                                  {"total_schedule_events", totalEventCount}}));
}

void IAnalyticsManager::DailyCalendarOpen()
{
    Send("DailyCalendarOpen");
}

void IAnalyticsManager::DailyCalendarCollected(int dayStreak, bool isAdReward)
{
    // The flag is sent as a number: 1 for an advertisement's reward, 0 otherwise.
    Send("DailyCalendarCollected", Value::Object({{"day", dayStreak}, {"reward", isAdReward ? 1 : 0}}));
}

void IAnalyticsManager::ProductionMultiply(int adsToComplete)
{
    Send("ProductionMultiply", Value::Object({{"ads_to_complete", adsToComplete}}));
}

void IAnalyticsManager::FoundTobbin(MapId mapId, int spawnPointIndex, int tobbinsLeft)
{
    Send("FoundTobbin", Value::Object({{"prestige_id", static_cast<int>(mapId)},
                                       {"spawn_point", spawnPointIndex},
                                       {"tobbins_left", tobbinsLeft}}));
}

void IAnalyticsManager::FoundFirstTobbin()
{
    SendWithAttribution("FoundFirstTobbin");
}

void IAnalyticsManager::FoundAllTobbins()
{
    SendWithAttribution("FoundAllTobbins");
}

// This and the next three differ only in name; the built venues and the collected tobbins are
// added by SendAlbumProgress.
void IAnalyticsManager::AllCommonStickersCollected()
{
    SendAlbumProgress("AllCommonStickersCollected");
}

void IAnalyticsManager::AllRareStickersCollected()
{
    SendAlbumProgress("AllRareStickersCollected");
}

void IAnalyticsManager::AllEpicStickersCollected()
{
    SendAlbumProgress("AllEpicStickersCollected");
}

void IAnalyticsManager::AllLegendaryStickersCollected()
{
    SendAlbumProgress("AllLegendaryStickersCollected");
}

void IAnalyticsManager::StickerAlbumCompleted()
{
    SendAlbumProgress("StickerAlbumCompleted");
}

// The total is a parameter, so all milestones share one name and none of them needs a save.
void IAnalyticsManager::StickerAlbumMilestone(int totalStickers)
{
    Send("StickerAlbumMilestone", Value::Object({{"total_stickers", totalStickers}}));
}

void IAnalyticsManager::StickerAlbumFoilMilestone(int totalFoils)
{
    Send("StickerAlbumFoilMilestone", Value::Object({{"total_foils", totalFoils}}));
}

void IAnalyticsManager::Login()
{
    Send("Login");
}

void IAnalyticsManager::TestGroup(const std::string& group)
{
    // Each group is an event of its own: group "B" gives "TestGroupB".
    Send("TestGroup" + group);
}

void IAnalyticsManager::FirebaseModuleFail(Platform::DependencyStatus dependencyStatus)
{
    Send("FirebaseModuleFail", Value::Object({{"dependency_status", EnumName(dependencyStatus)}}));
}

void IAnalyticsManager::CloudSaveConflict(const GameSave& local, const GameSave& cloud)
{
    // Throws without a context, and value() throws for a save without metadata. It must therefore
    // be called only inside the guard below. The text stops at minutes, so two saves from the same
    // minute look alike.
    const auto dateOf = [this](const GameSave& save) {
        if (!Context())
            NoSave();
        return Context()->MetadataOf(save).value().UpdatedTimeUtc().ToString("MM/dd/yyyy HH:mm");
    };
    SendSafeEvent([&] {
        // Both dates are needed: if either cannot be found, no conflict is reported.
        SendEvent("CloudSaveConflict",
                  Value::Object({{"local_date_utc", dateOf(local)}, {"cloud_date_utc", dateOf(cloud)}}));
    });
}

void IAnalyticsManager::FocusChange(bool focus)
{
    Send("FocusChange", Value::Object({{"focus", focus}}));
}

void IAnalyticsManager::OpenLocalNotification(LocalNotificationType type)
{
    Send("OpenLocalNotification",
         Value::Object({{"notification_id", EnumName(type)}, {"local_timestamp", ToUnixTimestamp(DateTime::Now())}}));
}

void IAnalyticsManager::OpenPushNotification(const std::string& notificationId)
{
    Send("OpenPushNotification",
         Value::Object({{"notification_id", notificationId}, {"local_timestamp", ToUnixTimestamp(DateTime::Now())}}));
}

// The answer is sent twice, once as a parameter and once in the name, so it can also be counted
// where only names are compared.
void IAnalyticsManager::AttributionCallback(bool isOrganic)
{
    Send("AttributionOrganic", Value::Object({{"isOrganic", isOrganic}}));
    Send(isOrganic ? "AttributionOrganicTrue" : "AttributionOrganicFalse");
}

void IAnalyticsManager::NotificationsEnabledIOS()
{
    Send("notifications_enabled");
}

void IAnalyticsManager::AdsWatched(int count)
{
    // The count is in the name: 10 gives "AdsWatched10".
    Send(fmt::format("AdsWatched{}", count));
}

void IAnalyticsManager::AdStarted(const std::optional<std::string>& adNetwork, const std::string& source)
{
    // An advertisement can outlast a reload of the game. Without this test, Counters could throw
    // for an event that is merely untimely.
    if (!HasCounters(Context()))
        return;
    SendSafeEvent([&] {
        // The detailed event goes first. The second joins the source to the name, so "Shop" gives
        // "AdStartedShop", and that is the one attribution gets.
        SendEvent("AdStarted", Value::Object({{"ad_network", NetworkName(adNetwork)},
                                              {"total_time_played", Counters(Context()).TotalTimePlayed},
                                              {"ad_source", source}}));
        SendWithAttribution("AdStarted" + source);
    });
}

// Mirrors AdStarted, adding the number of advertisements watched and a report to the social
// network. That number is read from the counters as they stand, so the caller must have counted
// this advertisement already if it is to be included.
void IAnalyticsManager::AdRewarded(const std::optional<std::string>& adNetwork, const std::string& source)
{
    if (!HasCounters(Context()))
        return;
    SendSafeEvent([&] {
        SendEvent("AdRewarded", Value::Object({{"ad_network", NetworkName(adNetwork)},
                                               {"ad_source", source},
                                               {"total_ads_watched", Counters(Context()).TotalAdsWatched},
                                               {"total_time_played", Counters(Context()).TotalTimePlayed}}));
        SendWithAttribution("AdRewarded" + source);
        if (Social(Context()))
            Social(Context())->LogAdRewarded(Counters(Context()).TotalAdsWatched);
    });
}

void IAnalyticsManager::AdImpression(const Ads::IRewardedAd& ad, const Ads::PaidAdDetails& paidAdDetails)
{
    SendSafeEvent([&] {
        // Starts from the parameters Firebase uses for a paid impression and adds where in the
        // game the advertisement was asked for. Firebase itself then gets the payment details
        // alone, without that addition.
        Value parameters = FirebaseAnalyticsManager::AdImpressionParameters(paidAdDetails);
        parameters.Members().insert(parameters.Members().begin(), {"ad_placement", ad.Source()});
        SendEvent("native_ad_impression", std::move(parameters));
        FirebaseAnalyticsManager::FirebaseAdImpression(paidAdDetails);
    });
}

// Either text may be absent: the network becomes "unknown" and the description an empty string, so
// both parameters are present in the report.
void IAnalyticsManager::AdFail(const std::optional<std::string>& adNetwork,
                               const std::optional<std::string>& description)
{
    Send("AdFail",
         Value::Object({{"ad_network", NetworkName(adNetwork)}, {"ad_description", description.value_or("")}}));
}

void IAnalyticsManager::AppTrackingTransparencyEnabled()
{
    Send("AppTrackingTransparencyEnabled");
}

void IAnalyticsManager::AppTrackingTransparencyDisabled()
{
    Send("AppTrackingTransparencyDisabled");
}

// Firebase has a tutorial start of its own, reported before the named event.
void IAnalyticsManager::TutorialWelcome()
{
    FirebaseAnalyticsManager::FirebaseTutorialStart();
    SendWithAttribution("tuto_welcome");
}

// Sends no event through SendEvent: each of the three services has its own call for a finished
// tutorial. Firebase is told in any case, the other two only when present.
void IAnalyticsManager::TutorialCompleted()
{
    SendSafeEvent([&] {
        FirebaseAnalyticsManager::FirebaseTutorialEnd();
        if (Social(Context()))
            Social(Context())->LogCompletedTutorial();
        if (Singular::SingularManager* attribution = Attribution(Context()))
            attribution->LogTutorialComplete();
    });
}

void IAnalyticsManager::TutorialStart()
{
    // From here on, the methods send fixed names to both channels. The text is what identifies an
    // event in the reports, so a changed spelling would begin a new series, even where it differs
    // from the method's name.
    SendWithAttribution("tuto_start");
}

void IAnalyticsManager::TutorialFirstMatch()
{
    SendWithAttribution("tuto_first_match");
}

void IAnalyticsManager::TutorialStadiumUpgrade()
{
    SendWithAttribution("tuto_stadium_upgrade");
}

void IAnalyticsManager::TutorialEntranceUpgrade()
{
    SendWithAttribution("tuto_entrance_upgrade");
}

void IAnalyticsManager::TutorialStandReward()
{
    SendWithAttribution("tuto_stand_reward");
}

void IAnalyticsManager::TutorialEndCore()
{
    SendWithAttribution("tuto_end_core");
}

void IAnalyticsManager::TutorialSecondStadiumBuilt()
{
    SendWithAttribution("tuto_sec_stadium_build");
}

void IAnalyticsManager::TutorialSecondCityBuilt()
{
    // The city steps carry no "tuto_" prefix, unlike the stadium steps around them.
    SendWithAttribution("second_city_build");
}

void IAnalyticsManager::TutorialSecondCityVisited()
{
    SendWithAttribution("second_city_visited");
}

void IAnalyticsManager::IntroduceQuests()
{
    SendWithAttribution("introduce_quests");
}

void IAnalyticsManager::IntroduceSchedule()
{
    SendWithAttribution("introduce_schedule");
}

void IAnalyticsManager::TutorialCalendarEventTriggered()
{
    // Forms a pair with the "first_sports_event_end" event below, though the two methods are named
    // differently.
    SendWithAttribution("first_sports_event_start");
}

void IAnalyticsManager::FirstSportsEventEnd()
{
    SendWithAttribution("first_sports_event_end");
}

void IAnalyticsManager::ShopEpicBegin()
{
    SendWithAttribution("shop_epic_begin");
}

void IAnalyticsManager::ShopEpicEnd()
{
    SendWithAttribution("shop_epic_end");
}

void IAnalyticsManager::IntroduceAdCampaign()
{
    SendWithAttribution("introduce_ad_campaign");
}

void IAnalyticsManager::ThirdStadiumBuilt()
{
    SendWithAttribution("tuto_third_stadium_build");
}

void IAnalyticsManager::EndFeatures()
{
    SendWithAttribution("tuto_end_features");
}

void IAnalyticsManager::EntranceBottleneck()
{
    SendWithAttribution("entrance_bottleneck");
}

void IAnalyticsManager::TutorialFirstTobbin()
{
    // The mixed capitals in this and the next two names are part of the identifiers.
    SendWithAttribution("tutorial_firstTobbin");
}

void IAnalyticsManager::TutorialTobbinCount()
{
    SendWithAttribution("tutorial_TobbinIcon");
}

void IAnalyticsManager::TutorialOpenAlbum()
{
    SendWithAttribution("tutorial_openAlbum");
}

}
