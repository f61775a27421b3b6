#pragma once

#include "foundation/ads/rewarded_ad.h"
#include "foundation/time/date_time.h"
#include "foundation/timers/unique_coroutine.h"
#include "services/ads/mediation_adapters.h"
#include "services/ads/mediation_settings.h"

#include <list>
#include <optional>

namespace Velmora::AppLovinProvider
{
/// What the waterfall knows of one unit.
class AdUnitWaterfallModel
{
public:
    /// The wait after a failed load is over.
    Event<const std::string&> OnCountdownFinished;

    const std::string AdUnit;
    const std::string NominalIdentifier;

    AdUnitWaterfallModel(std::string adUnit, std::string nominalIdentifier);

    /// 0 while nothing is loaded.
    double Revenue() const { return revenue; }
    /// The failures since the last successful load.
    int RetryCount() const { return retryCount; }
    bool AdReady() const { return adReady; }
    DateTime LoadRequested() const { return loadRequested; }

    void HandleBeginLoad();
    void HandleAdLoaded(const Platform::AdInfo& ad);
    /// Waits 2, 4, 8, 16, 32 and from then on 64 real seconds.
    void HandleAdFailed();
    void HandleAdConsumed();

private:
    Routine CountDown();

    double revenue = 0;
    int retryCount = 0;
    bool adReady = false;
    DateTime loadRequested = DateTime::UtcNow();
    UniqueCoroutine retryCountdown;
};

class IBiddingWaterfallProvider
{
public:
    virtual ~IBiddingWaterfallProvider() = default;

    Event<const std::string&, const Platform::AdError&> OnBiddingTierFailedToLoad;
    /// Names the best unit, which is empty if the only one has been used meanwhile.
    Event<const std::string&> OnAdLoadedEvent;

    /// Asks every unit to load. Only the first call does anything.
    virtual void LoadWaterfallStrategy() = 0;
    virtual void LoadSpecificAdUnit(const std::string& adUnit) = 0;
    /// The ready unit that pays most, the earliest of equals; empty if none is ready.
    virtual std::string GetLoadedAdUnit() const = 0;
    /// Without a unit, the best one.
    virtual bool IsAdReady(Ads::AdType type, const std::optional<std::string>& adUnit) const = 0;
};

/// Keeps several units loaded at once, each retrying and reloading on its own. While only one is ready it holds the
/// news back for a moment, so that one that pays better can still arrive.
class BiddingWaterfallProvider final : public Disposable, public IBiddingWaterfallProvider
{
public:
    BiddingWaterfallProvider(IMaxSDK& sdk, const IAppLovinSettings& settings, IRewardedCallbacks& rewardedCallbacks,
                             ICoroutineRunner& runner);

    void LoadWaterfallStrategy() override;
    void LoadSpecificAdUnit(const std::string& adUnit) override;
    std::string GetLoadedAdUnit() const override;
    bool IsAdReady(Ads::AdType type, const std::optional<std::string>& adUnit) const override;

private:
    void WhenDisposed() override { adReadyCooldown.Dispose(); }

    AdUnitWaterfallModel& ModelOf(const std::string& adUnit, const std::string& nominalIdentifier);
    AdUnitWaterfallModel& ModelOf(const std::string& adUnit) { return ModelOf(adUnit, adUnit); }
    void MapAndLoad(const BiddingAdUnitId& entry);
    void HandleLoaded(const std::string& adUnit, const Platform::AdInfo& ad);
    void HandleLoadFailed(const std::string& adUnit, const Platform::AdError& error);
    void Consume(const std::string& adUnit);
    Routine WaitForBetterUnit();

    IMaxSDK& sdk;
    const IAppLovinSettings& settings;
    std::vector<BiddingAdUnitId> orderedSettings;
    UniqueCoroutine adReadyCooldown;
    /// In the order in which they were first met.
    std::list<AdUnitWaterfallModel> units;
    bool flowingWaterfall = false;
};
}
