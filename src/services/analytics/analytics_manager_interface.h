#pragma once

#include "city/map/city_analytics.h"
#include "economy/idle/idle_reward_analytics.h"
#include "economy/ids/map_id.h"
#include "economy/ids/workstation_id.h"
#include "foundation/ads/rewarded_ad.h"
#include "foundation/persistence/game_save_file.h"
#include "foundation/prelude.h"
#include "services/analytics/send_gate.h"
#include "services/consent/app_tracking_transparency_model_interface.h"
#include "services/notifications/local_notification_type.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Platform
{
enum class DependencyStatus;
struct ExceptionReport;
}

namespace Fennowick
{

struct CurrencyInfo;
class IAnalyticsContext;

/// The one facade through which features report to analytics. It never throws to its caller.
///
/// The named events are written once, in analytics_catalogue.cpp, in terms of the few operations of the pipeline. A
/// test overrides those, or just the events that it cares about.
class IAnalyticsManager : public Singular::IAnalyticsManager,
                          public Ads::IRemoteAdsAnalytics,
                          public ATT::IAppTrackingTransparencyAnalytics,
                          public ICityAnalytics,
                          public IRemoteIdleRewardAnalytics
{
public:
    /// Runs the action that builds and sends an event. A failure is logged, and the event is lost.
    virtual void SendSafeEvent(const std::function<void()>& event) = 0;
    /// From any thread.
    virtual void LogException(const Platform::ExceptionReport& exception,
                              const std::optional<std::string>& description) = 0;

    // Progress.
    void StadiumBuilt(WorkstationId id, MapId prestigeId, int currentHardCurrency) override;
    void PrestigeBuilt(MapId id, int currentHardCurrency) override;
    void ImprovedStadium(int count) override;
    void QueueUpgraded(int count) override;
    void SeatsUpgraded(int count) override;
    void FirstIdleRewardCollected() override;
    virtual void PlayTime();
    virtual void PlayTimeMilestone(std::int64_t timePlayed, int interval);
    virtual void SessionTimeMilestone(int sessionTime);

    // Features.
    virtual void QuestCompleted(const std::string& questId);
    virtual void ScheduleEventAccepted(const std::string& eventId, int totalEvents, int currentEventIndex,
                                       int currentHardCurrency);
    virtual void ScheduleBonusCollected(int totalEventCount, int currentHardCurrency, const CurrencyInfo& reward);
    virtual void DailyCalendarOpen();
    virtual void DailyCalendarCollected(int dayStreak, bool isAdReward);
    virtual void ProductionMultiply(int adsToComplete);
    virtual void FoundTobbin(MapId mapId, int spawnPointIndex, int tobbinsLeft);
    virtual void FoundFirstTobbin();
    virtual void FoundAllTobbins();
    virtual void AllCommonStickersCollected();
    virtual void AllRareStickersCollected();
    virtual void AllEpicStickersCollected();
    virtual void AllLegendaryStickersCollected();
    virtual void StickerAlbumCompleted();
    virtual void StickerAlbumMilestone(int totalStickers);
    virtual void StickerAlbumFoilMilestone(int totalFoils);

    // The phone and the services.
    virtual void Login();
    virtual void TestGroup(const std::string& group);
    virtual void FirebaseModuleFail(Platform::DependencyStatus dependencyStatus);
    virtual void CloudSaveConflict(const GameSave& local, const GameSave& cloud);
    virtual void FocusChange(bool focus);
    virtual void OpenLocalNotification(LocalNotificationType type);
    virtual void OpenPushNotification(const std::string& notificationId);
    virtual void AttributionCallback(bool isOrganic);
    virtual void NotificationsEnabledIOS();

    // Advertisements.
    void AdsWatched(int count) override;
    void AdStarted(const std::optional<std::string>& adNetwork, const std::string& source) override;
    void AdRewarded(const std::optional<std::string>& adNetwork, const std::string& source) override;
    void AdImpression(const Ads::IRewardedAd& ad, const Ads::PaidAdDetails& paidAdDetails) override;
    void AdFail(const std::optional<std::string>& adNetwork, const std::optional<std::string>& description) override;

    void AppTrackingTransparencyEnabled() override;
    void AppTrackingTransparencyDisabled() override;

    // The tutorial.
    virtual void TutorialWelcome();
    virtual void TutorialStart();
    virtual void TutorialFirstMatch();
    virtual void TutorialStadiumUpgrade();
    virtual void TutorialEntranceUpgrade();
    virtual void TutorialStandReward();
    virtual void TutorialEndCore();
    virtual void TutorialSecondStadiumBuilt();
    virtual void TutorialSecondCityBuilt();
    virtual void TutorialSecondCityVisited();
    virtual void TutorialCompleted();
    virtual void IntroduceQuests();
    virtual void IntroduceSchedule();
    virtual void TutorialCalendarEventTriggered();
    virtual void FirstSportsEventEnd();
    virtual void ShopEpicBegin();
    virtual void ShopEpicEnd();
    virtual void IntroduceAdCampaign();
    virtual void ThirdStadiumBuilt();
    virtual void EndFeatures();
    virtual void EntranceBottleneck();
    virtual void TutorialFirstTobbin();
    virtual void TutorialTobbinCount();
    virtual void TutorialOpenAlbum();

protected:
    /// What the events read of the game around them; null where there is none, as in a test of one feature, and then
    /// an event that needs the save is lost.
    virtual const IAnalyticsContext* Context() const { return nullptr; }
    /// Sends one event to the backend. The parameters are an object, to which the common ones are added.
    virtual void SendEvent(const std::string& eventName, Value parameters) = 0;

private:
    /// An event whose parameters cannot fail to be built.
    void Send(const std::string& eventName, Value parameters = Value::Object());
    /// An event without parameters that the attribution service hears of too.
    void SendWithAttribution(const std::string& eventName);
    void SendAlbumProgress(const std::string& eventName);
};

}
