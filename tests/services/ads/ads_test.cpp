/*
 * Runs the advertisement manager against a simulated phone and checks what is reported, counted
 * and paid for each viewing. The fixture hands the manager a provider and one object that plays
 * all its other collaborators and writes each report down as text. A test sets the phone's
 * conditions, initializes the manager, steps time until units have loaded, shows an advertisement
 * and compares the list of reports. The reward callback writes to that same list, so the order of
 * reports and payment can be checked together. Some tests swap in a dummy or a hand-driven
 * network, which has to happen before Start because it replaces the manager.
 */
#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "foundation/timers/coroutine_runner.h"
#include "platform/ads/ad_screens.h"
#include "platform/ads/mediation.h"
#include "platform/services/services_folder.h"
#include "services/ads/dummy_ad_provider.h"
#include "services/ads/mediation_provider.h"
#include "services/analytics/ads_analytics_settings.h"
#include "services/analytics/analytics_data.h"
#include "services/analytics/play_counters.h"
#include "services/attribution/attribution_manager.h"
#include "support/engine_test.h"
#include "support/test_phone.h"

using namespace Fennowick;
using namespace Velmora::Ads;
using testing::ElementsAre;

namespace
{
/// Everything round the manager, and what it is told.
struct Surroundings : IRemoteAdsAnalytics,
                      ATT::IAppTrackingTransparencyModel,
                      IConnectionVerifier,
                      Utils::IDeveloperDetectionModel,
                      ILoadingManager,
                      Singular::IAnalyticsManager
{
    // Calls are kept in the order they arrive, so a test can compare the whole sequence and also
    // sees reports it did not expect.
    std::vector<std::string> Reports;
    bool ConsentDefined = true;
    bool Online = true;
    bool Loading = false;

    void AdsWatched(int count) override { Reports.push_back(fmt::format("watched {}", count)); }
    void AdStarted(const std::optional<std::string>&, const std::string& source) override
    {
        Reports.push_back("started " + source);
    }
    void AdRewarded(const std::optional<std::string>&, const std::string& source) override
    {
        Reports.push_back("rewarded " + source);
    }
    void AdImpression(const IRewardedAd&, const PaidAdDetails& paid) override
    {
        Reports.push_back("paid " + paid.AdUnitId);
    }
    void AdFail(const std::optional<std::string>&, const std::optional<std::string>&) override
    {
        Reports.emplace_back("failed");
    }
    bool IsConsentDefined() const override { return ConsentDefined; }
    bool HasPermission() const override { return false; }
    void Initialize() override {}
    void ForceAskForPermission() override {}
    bool HasConnection() const override { return Online; }
    bool IsDeveloper() const override { return false; }
    bool IsLoading() const override { return Loading; }
    bool CanSendEvents() const override { return false; }
};

/// A network that rewards at once and hands out the reward's callback, to be answered as often as a faulty one does.
class AnsweringProvider final : public Disposable, public IAdProvider
{
public:
    std::function<void()> Answer;
    /// Whether it tells of the reward before it answers.
    bool Rewards = true;

    bool IsShowing() const override { return false; }
    Task<bool> Initialize() override { return TaskFromResult(true); }
    void LoadAllAds() override {}
    // The callback is copied into Answer before it is moved into the advertisement; after the move
    // the parameter may be empty. The reward event is raised before this method returns, so a
    // caller finds the viewing counted at once, while Answer stays free to be called later.
    void ShowAd(const std::string& source, std::function<void()> rewardedCallback, AdType) override
    {
        Answer = rewardedCallback;
        const DummyRewardedAd ad(source, std::move(rewardedCallback));
        if (Rewards)
            OnUserEarnedReward.Raise(ad);
    }
    void PruneAllExpiredAds(bool) override {}
    void ShowPrivacySettings() override {}
    bool IsReady(AdType) const override { return true; }
    bool IsGDPRUser() const override { return false; }
};

/// The manager over the real provider, waterfall and local service.
class Advertisements : public EngineTest
{
protected:
    Advertisements()
    {
        Use(AppLovinProvider::AppLovinProviderFactory::Create(world, CoroutineRunner::Instance(), world));
    }

    // Builds a whole new manager round the provider, so whatever an earlier one had initialized is
    // lost and Start has to follow.
    void Use(Owned<IAdProvider> provider)
    {
        ads = AdManagerFactory::Create(*counters, world, settings, world, std::move(provider), &world);
    }

    // The doubled braces are fmt's escapes: the default argument gives {"ads": {}}. Only the
    // initialization is finished here; units load afterwards, so tests step time before they
    // expect one to be ready.
    void Start(std::string_view conditions = "{}")
    {
        phone.SetConditions(fmt::format(R"({{"ads": {}}})", conditions));
        Finish(ads->Initialize(true));
    }

    void Show()
    {
        ads->ShowRewardedAd(AdType::Rewarded, "CityBoost", [this] { world.Reports.emplace_back("callback"); });
    }

    // An advertisement must be ready, or there is no card whose button could be pressed. The last
    // two frames let the closing and its reports come through.
    void WatchToTheEnd()
    {
        Show();
        StepSeconds(5);
        Scenes::FindNode("AdCard/Finish")->RequireComponent<Button>().OnClick.Raise();
        StepFrames(2);
    }

    bool Ready() const { return ads->IsReady(AdType::Rewarded); }

    // Members are destroyed from the bottom up, so the manager goes first, while the counters,
    // settings and surroundings it was given still exist. The counters work on the record itself,
    // which lets a test set a total after construction.
    Testing::TestPhone phone;
    Surroundings world;
    AdsAnalyticsSettings settings;
    AnalyticsData record;
    Owned<Analytics> counters = MakeOwned<Analytics>(record);
    Owned<IAdManager> ads;
};

// The record starts at 4, so this viewing is reported as "watched 5". The callback comes last,
// after the start, the impression and the reward have been reported.
TEST_F(Advertisements, AViewingIsReportedInOrderAndRewardedOnce)
{
    record.TotalAdsWatched = 4;
    Start(R"({"revenue": 0.004})");
    StepSeconds(1);
    WatchToTheEnd();
    EXPECT_THAT(world.Reports, ElementsAre("started CityBoost", "paid rewarded-fallback", "watched 5",
                                           "rewarded CityBoost", "callback"));
    EXPECT_FALSE(ads->IsShowing());

    world.Reports.clear();
    // The counters are dropped before the reward event is raised again, so the repetition has to
    // be turned away before anything is counted.
    counters.Reset();
    StepFrames();
    Platform::Mediation::Instance().Rewarded.OnAdReceivedRewardEvent.Raise("rewarded-fallback", {}, {});
    EXPECT_THAT(world.Reports, ElementsAre()) << "an answer that comes twice is paid and counted once";
}

TEST_F(Advertisements, NothingLoadsOrIsAttributedBeforeTheConsentIsDefined)
{
    world.ConsentDefined = false;
    const auto attribution = MakeOwned<Singular::SingularManager>(world, world, *ads);
    attribution->Initialize();
    Start();
    StepSeconds(2);
    Show();
    EXPECT_FALSE(Ready() || ads->IsShowing() || Platform::ServicesFolder::Read("attribution.jsonl"));

    // The answer has to be in place before the event is raised, since listeners may ask for it.
    // The permission itself is refused here, and loading starts all the same: it waits for a
    // decision, not for a yes.
    world.ConsentDefined = true;
    world.OnPermissionStatusChanged.Raise(false);
    StepSeconds(1);
    WatchToTheEnd();
    // CanSendEvents answers false throughout. The custom event therefore leaves no line, while the
    // revenue of the viewing does.
    attribution->LogCustomEvent("behind_the_closed_gate");
    EXPECT_THAT(Platform::ServicesFolder::Read("attribution.jsonl").value(),
                testing::AllOf(testing::HasSubstr("adRevenue"), testing::Not(testing::HasSubstr("closed_gate"))));
}

TEST_F(Advertisements, AFirstLoadThatWasOfflineIsMadeUpAtTheReconnection)
{
    world.Online = false;
    Start();
    StepSeconds(2);
    EXPECT_FALSE(Ready());
    // Going online alone is not announced to anyone; the event is what makes up for the missed
    // load, one second after which a unit is ready.
    world.Online = true;
    world.OnConnectionStatusChanged.Raise(true);
    StepSeconds(1);
    EXPECT_TRUE(Ready());
}

TEST_F(Advertisements, AServiceThatFailsToStartDoesNotHoldUpTheGame)
{
    ExpectLogError("Attempting to load Rewarded Ad before initialization");
    // The errors stand beside the "ads" conditions, not inside them, so Start can't be used.
    // Finish still has to come to an end although the service fails.
    phone.SetConditions(R"({"errors": {"ads.initialize": 1}})");
    Finish(ads->Initialize(true));
    StepSeconds(2);
    EXPECT_FALSE(Ready());
}

TEST_F(Advertisements, ALoneUnitIsAnnouncedOnlyWhenNoBetterOneHasCome)
{
    std::vector<long> announced;
    const double began = Time::RealTime();
    const auto listening =
        ads->OnAvailabilityChanged.Subscribe([&] { announced.push_back(std::lround(Time::RealTime() - began)); });
    Start(
        R"({"loadSeconds": 0, "units": {"rewarded-medium": {"loadSeconds": 5}, "rewarded-high": {"loadSeconds": 6}}})");
    StepSeconds(12);
    // The unit without a time of its own loads at once but is held back until second 3, in case a
    // better one comes. The medium and high units are announced as they arrive, at 5 and 6.
    EXPECT_THAT(announced, ElementsAre(3, 5, 6));
}

TEST_F(Advertisements, AFailingUnitWaitsTwiceAsLongEachTimeInRealSeconds)
{
    ExpectLogError("Failed to load ad");
    std::vector<long> waits;
    double last = Time::RealTime();
    // Each failure notes the real seconds since the one before it. The pauses double from 2 up to
    // a limit of 64, which puts the failures at 0, 2, 6, 14, 30, 62, 126 and 190 seconds; the next
    // would fall at 254, after the 200 stepped here.
    const auto listening = Platform::Mediation::Instance().Rewarded.OnAdLoadFailedEvent.Subscribe(
        [&] { waits.push_back(std::lround(Time::RealTime() - std::exchange(last, Time::RealTime()))); });
    const char* dry = R"({"ads": {"loadSeconds": 0, "units": {"rewarded-high": {"noFill": true}}}})";
    phone.SetConditions(dry);
    // With game time standing still, retries can only come from a timer that runs on real time.
    // The scale is global and is set back at the end.
    Time::SetTimeScale(0);
    Finish(ads->Initialize(true));
    StepSeconds(200);
    EXPECT_THAT(waits, ElementsAre(0, 2, 4, 8, 16, 32, 64, 64));

    // A success starts the sequence again.
    phone.SetConditions("{}");
    StepSeconds(64);
    // The unit already loaded can still be watched, but the load that follows it fails. Its first
    // retry fails 2 seconds later, within the 3 stepped, where an unbroken sequence would have
    // waited 64.
    phone.SetConditions(dry);
    WatchToTheEnd();
    StepSeconds(3);
    EXPECT_EQ(waits.back(), 2);
    Time::SetTimeScale(1);
}

TEST_F(Advertisements, OnlyAGdprRegionHasAConsentForm)
{
    ExpectLogError("Applovin PrivacySettings error - FormNotRequired");
    Start();
    EXPECT_FALSE(ads->IsGDPRGeography());
    ads->ShowPrivacySettings();

    phone.SetConditions(R"({"ads": {"geography": "gdpr"}})");
    // The geography is taken up when the SDK initializes, so the changed condition needs a second
    // initialization.
    Platform::Mediation::Instance().InitializeSdk();
    StepFrames(2);
    EXPECT_TRUE(ads->IsGDPRGeography());
}

TEST_F(Advertisements, ADummyIsCountedButNotReportedAndItsRewardWaitsForLoading)
{
    Use(MakeOwned<Providers::DummyAdProvider>(CoroutineRunner::Instance()));
    Start();
    world.Loading = true;
    Show();
    StepFrames();
    EXPECT_TRUE(ads->IsShowing());
    StepFrames(2);
    EXPECT_EQ(record.TotalAdsWatched, 1);
    EXPECT_THAT(world.Reports, ElementsAre());
    // The viewing was counted during loading, but its callback was held back. Finishing twice
    // shows that the held callback is given up once it has run.
    world.OnLoadingFinished.Raise();
    world.OnLoadingFinished.Raise();
    EXPECT_THAT(world.Reports, ElementsAre("callback"));
}

TEST_F(Advertisements, AnAnswerWhoseOfferHasEndedIsNeitherPaidNorCountedAsRewarded)
{
    record.TotalAdsWatched = 4;
    Start();
    StepSeconds(1);
    Owned<Disposable> offer = MakeOwned<Disposable>();
    ads->ShowRewardedAd(AdType::Rewarded, "InvestorReward", *offer, [this] { world.Reports.emplace_back("callback"); });
    StepSeconds(5);
    offer->Dispose(); // the game reloads while the advertisement is on screen
    Scenes::FindNode("AdCard/Finish")->RequireComponent<Button>().OnClick.Raise();
    StepFrames(2);
    // The impression was paid for before the offer ended, so its report stays. The reward brings
    // no "watched", no "rewarded" and no callback, and the total remains 4.
    EXPECT_THAT(world.Reports, ElementsAre("started InvestorReward", "paid rewarded-high"));
    EXPECT_EQ(record.TotalAdsWatched, 4);
    EXPECT_FALSE(ads->IsShowing());
}

TEST_F(Advertisements, ADummyWhoseOfferHasEndedIsNotCounted)
{
    Use(MakeOwned<Providers::DummyAdProvider>(CoroutineRunner::Instance()));
    Start();
    Owned<Disposable> offer = MakeOwned<Disposable>();
    ads->ShowRewardedAd(AdType::Rewarded, "DailyReward", *offer, [this] { world.Reports.emplace_back("callback"); });
    // The dummy rewards some frames after it is shown, so the offer is already over when the
    // reward arrives.
    offer->Dispose();
    StepFrames(3);
    EXPECT_EQ(record.TotalAdsWatched, 0);
    EXPECT_THAT(world.Reports, ElementsAre());
}

TEST_F(Advertisements, ARewardThatTheNetworkAnswersTwiceIsPaidOnceAlsoWhileTheGameLoads)
{
    for (const bool loading : {false, true})
    {
        auto provider = MakeOwned<AnsweringProvider>();
        // The reference is taken before ownership moves to the manager and stays good as long as
        // that manager lives, here until the next round replaces it.
        AnsweringProvider& network = *provider;
        Use(std::move(provider));
        Start();
        world.Reports.clear();
        world.Loading = loading;
        Show();
        network.Answer();
        world.Loading = false;
        world.OnLoadingFinished.Raise();
        EXPECT_THAT(world.Reports, ElementsAre("callback")) << (loading ? "while the game loads" : "in play");
        // The record lasts through both rounds, so one viewing in each gives 1 and then 2.
        EXPECT_EQ(record.TotalAdsWatched, loading ? 2 : 1) << "counted once for each viewing";
    }
}

TEST_F(Advertisements, NothingIsPaidForAnAnswerWithoutARewardOrForAnOfferThatEndedWhileTheGameLoaded)
{
    auto provider = MakeOwned<AnsweringProvider>();
    AnsweringProvider& network = *provider;
    Use(std::move(provider));
    Start();
    network.Rewards = false;
    Show();
    network.Answer();
    EXPECT_THAT(world.Reports, ElementsAre()) << "skipped, yet answered";

    network.Rewards = true;
    world.Loading = true;
    Owned<Disposable> offer = MakeOwned<Disposable>();
    ads->ShowRewardedAd(AdType::Rewarded, "DailyReward", *offer, [this] { world.Reports.emplace_back("callback"); });
    // Counting happens with the reward and payment only after loading. An offer that ends in
    // between keeps its count but loses its payment.
    EXPECT_EQ(record.TotalAdsWatched, 1) << "rewarded while the offer lasted";
    offer->Dispose();
    world.Loading = false;
    world.OnLoadingFinished.Raise();
    EXPECT_THAT(world.Reports, ElementsAre());
}
}
