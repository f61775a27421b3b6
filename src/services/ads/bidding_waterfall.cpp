/*
 * Runs a set of ad units side by side and announces the one that pays best. LoadWaterfallStrategy
 * creates a model for each configured unit and starts its load; from then on the SDK's callbacks
 * drive everything. A loaded unit is announced at once if another is ready too, otherwise after a
 * timeout. A failed unit reloads when its countdown ends, and a shown or undisplayable one reloads
 * straight away. The models hold readiness, revenue and failure count, which GetLoadedAdUnit
 * compares.
 */
#include "services/ads/bidding_waterfall.h"

#include "foundation/timers/coroutine_runner.h"

#include <algorithm>

namespace Velmora::AppLovinProvider
{
using Platform::AdError;
using Platform::AdInfo;

namespace
{
// Counts from the last HandleBeginLoad or, for a unit's first load, from the creation of its
// model.
double SecondsSinceRequest(const AdUnitWaterfallModel& unit)
{
    return (DateTime::UtcNow() - unit.LoadRequested()).TotalSeconds();
}
}

AdUnitWaterfallModel::AdUnitWaterfallModel(std::string adUnit, std::string nominalIdentifier)
    : AdUnit(std::move(adUnit)), NominalIdentifier(std::move(nominalIdentifier)),
      retryCountdown(CoroutineRunner::Instance())
{
}

void AdUnitWaterfallModel::HandleBeginLoad()
{
    adReady = false;
    loadRequested = DateTime::UtcNow();
}

void AdUnitWaterfallModel::HandleAdLoaded(const AdInfo& ad)
{
    adReady = true;
    // The next failure starts again with the shortest wait.
    retryCount = 0;
    revenue = ad.Revenue;
}

void AdUnitWaterfallModel::HandleAdFailed()
{
    // Raised before the countdown uses it, so the first failure already counts as 1.
    ++retryCount;
    HandleAdConsumed();
    // A countdown under way is left to finish; another failure raises the count but neither
    // restarts nor doubles the wait.
    if (!retryCountdown.IsRunning())
        retryCountdown.Start(CountDown());
}

void AdUnitWaterfallModel::HandleAdConsumed()
{
    adReady = false;
    revenue = 0;
}

Routine AdUnitWaterfallModel::CountDown()
{
    constexpr int MaxDoublings = 6;
    // After three failures this is 1 << 3, or 8 seconds; after nine it is 1 << 6, or 64. The cap
    // also keeps the shift within the range of an int.
    const auto seconds = static_cast<float>(1 << std::min(retryCount, MaxDoublings));
    co_yield WaitForRealSeconds(seconds);
    // The slot is free before the reload, which may fail at once and need it.
    retryCountdown.Stop();
    OnCountdownFinished.Raise(AdUnit);
}

BiddingWaterfallProvider::BiddingWaterfallProvider(IMaxSDK& sdk, const IAppLovinSettings& settings,
                                                   IRewardedCallbacks& rewardedCallbacks, ICoroutineRunner& runner)
    : sdk(sdk), settings(settings), orderedSettings(settings.RewardUnitTiers()), adReadyCooldown(runner)
{
    // Lowest priority number first, with equals in their configured order: 2, 1, 2 becomes 1, 2,
    // 2. Only this object's copy is sorted.
    std::ranges::stable_sort(orderedSettings, {}, &BiddingAdUnitId::Priority);

    subscriptions += rewardedCallbacks.OnAdLoadedEvent.Subscribe(
        [this](const std::string& adUnit, const AdInfo& ad) { HandleLoaded(adUnit, ad); });
    subscriptions += rewardedCallbacks.OnAdLoadFailedEvent.Subscribe(
        [this](const std::string& adUnit, const AdError& error) { HandleLoadFailed(adUnit, error); });
    subscriptions += rewardedCallbacks.OnAdHiddenEvent.Subscribe([this](const std::string& adUnit, const AdInfo&) {
        Log::Info("[VELM::AppLovin] Ad HIDDEN for {}, consuming", adUnit);
        Consume(adUnit);
    });
    subscriptions += rewardedCallbacks.OnAdDisplayFailedEvent.Subscribe(
        [this](const std::string& adUnit, const AdError&, const AdInfo&) {
            Log::Info("[VELM::AppLovin] Display FAILED for {}, consuming", adUnit);
            Consume(adUnit);
        });
}

void BiddingWaterfallProvider::LoadWaterfallStrategy()
{
    // Nothing sets the flag back. Later loads come from the countdowns and from Consume, not from
    // here.
    if (std::exchange(flowingWaterfall, true))
    {
        Log::Info("[Velm::Applovin]Waterfall already flowing, ignoring Load request");
        return;
    }
    Log::Info("[Velmora::Applovin] Starting Applovin Waterfall Load");
    // The fallback is mapped ahead of the tiers, so it normally stands first in `units` and wins a
    // tie on revenue.
    MapAndLoad(settings.ParallelFallbackUnit());
    for (const BiddingAdUnitId& tier : orderedSettings)
    {
        Log::Info("[Velmora::Applovin] Load tier {}", tier.NominalIdentifier);
        MapAndLoad(tier);
    }
}

void BiddingWaterfallProvider::MapAndLoad(const BiddingAdUnitId& entry)
{
    // The model is made before the load starts, so the callbacks find it under its nominal name. A
    // unit first met in a callback is named after its id instead.
    sdk.LoadRewardedAd(ModelOf(entry.AdUnitId.CurrentPlatformId(), entry.NominalIdentifier).AdUnit);
}

AdUnitWaterfallModel& BiddingWaterfallProvider::ModelOf(const std::string& adUnit, const std::string& nominalIdentifier)
{
    if (const auto known = std::ranges::find(units, adUnit, &AdUnitWaterfallModel::AdUnit); known != units.end())
        return *known;

    Log::Info("[Velm::Applovin] Waterfall Ad unit {} not mapped - creating new instance", nominalIdentifier);
    // A list keeps its elements in place as it grows, so references handed out earlier stay valid.
    AdUnitWaterfallModel& unit = units.emplace_back(adUnit, nominalIdentifier);
    // Done only on creation, so each unit has one subscription and a finished countdown asks for
    // one reload.
    subscriptions += unit.OnCountdownFinished.Subscribe([this](const std::string& due) {
        Log::Info("[VELM::AppLovin] Reload Timer finished for {}", due);
        LoadSpecificAdUnit(due);
    });
    return unit;
}

void BiddingWaterfallProvider::LoadSpecificAdUnit(const std::string& adUnit)
{
    if (sdk.IsRewardedAdReady(adUnit))
    {
        Log::Info("=====>> AdUnit is ready, although no timer starting");
        return;
    }
    sdk.LoadRewardedAd(adUnit);
    ModelOf(adUnit).HandleBeginLoad();
}

void BiddingWaterfallProvider::HandleLoaded(const std::string& adUnit, const AdInfo& ad)
{
    AdUnitWaterfallModel& unit = ModelOf(adUnit);
    Log::Info("[Velm::Applovin]: AdUnit {} is ready. Payload: {} kb.\n TimeToLoad --- {} 's to load. Waiting for use.",
              unit.NominalIdentifier, ad.Revenue, SecondsSinceRequest(unit));
    // Must precede the count below, which includes this unit.
    unit.HandleAdLoaded(ad);

    // With units A and B, A's arrival gives a count of 1 and starts the wait; B's arrival gives 2,
    // ends the wait and announces the better of them.
    if (std::ranges::count_if(units, &AdUnitWaterfallModel::AdReady) > 1)
    {
        adReadyCooldown.Stop();
        OnAdLoadedEvent.Raise(GetLoadedAdUnit());
    }
    else if (!adReadyCooldown.CoroutineInstance().IsRunning())
        adReadyCooldown.Start(WaitForBetterUnit());
}

Routine BiddingWaterfallProvider::WaitForBetterUnit()
{
    // The setting is in milliseconds: 1500 waits 1.5 seconds. The best unit is chosen only after
    // the wait, so it reflects what is ready by then.
    co_yield WaitForSeconds(static_cast<float>(settings.TimeoutMS()) / 1000);
    OnAdLoadedEvent.Raise(GetLoadedAdUnit());
}

void BiddingWaterfallProvider::HandleLoadFailed(const std::string& adUnit, const AdError& error)
{
    Log::Info("[Velmora::Applovin] Error on Waterfall load -- {} (Error Code: {})", error.Message,
              EnumName(error.Code));
    AdUnitWaterfallModel& unit = ModelOf(adUnit);
    Log::Info("[Velm::Applovin]: AdUnit {} failed. TimeToFail --- {} 's. Restarting with delay", unit.NominalIdentifier,
              SecondsSinceRequest(unit));
    // Updated before the event goes out, so a listener that asks for the best unit no longer gets
    // this one.
    unit.HandleAdFailed();
    OnBiddingTierFailedToLoad.Raise(adUnit, error);
}

// Clears readiness and revenue at once, so the used unit cannot be picked as the best while its
// replacement loads. The failure count is left alone.
void BiddingWaterfallProvider::Consume(const std::string& adUnit)
{
    ModelOf(adUnit).HandleAdConsumed();
    LoadSpecificAdUnit(adUnit);
}

std::string BiddingWaterfallProvider::GetLoadedAdUnit() const
{
    const AdUnitWaterfallModel* best = nullptr;
    for (const AdUnitWaterfallModel& unit : units)
        if (unit.AdReady() && (!best || unit.Revenue() > best->Revenue()))
            best = &unit;
    return best ? best->AdUnit : "";
}

bool BiddingWaterfallProvider::IsAdReady(Ads::AdType type, const std::optional<std::string>& adUnit) const
{
    const std::string unit = adUnit ? *adUnit : GetLoadedAdUnit();
    // An empty name is answered here, without asking the SDK.
    if (unit.empty())
        return false;
    // Types other than rewarded and interstitial are never ready.
    return type == Ads::AdType::Rewarded ? sdk.IsRewardedAdReady(unit)
                                         : type == Ads::AdType::Interstitial && sdk.IsInterstitialReady(unit);
}
}
