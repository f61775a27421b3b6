#pragma once

#include "foundation/notifiers/connection_verifier.h"
#include "foundation/util/developer_detection.h"
#include "services/ads/ad_provider.h"
#include "services/ads/bidding_waterfall.h"

namespace Velmora::AppLovinProvider
{
/// Made anew for every event. The provider runs the reward callback itself, and the network's name is not known here.
class RewardedAd final : public Ads::IRewardedAd
{
public:
    const std::string AdUnitId;

    explicit RewardedAd(std::string adUnitId = "", std::string source = "")
        : AdUnitId(std::move(adUnitId)), source(std::move(source))
    {
    }

    Ads::AdType Type() const override { return Ads::AdType::Rewarded; }
    std::string Source() const override { return source; }
    std::string MediationAdapterClassName() const override { return ""; }
    void ApplyReward() const override {}

private:
    std::string source;
};

class IAppLovinProvider : public Ads::IAdProvider
{
public:
    virtual void ShowMediationDebugger() = 0;
};

/// The game's provider. It starts the mediation service, leaves loading and the choice of unit to the waterfall, and
/// remembers who is to be rewarded for the advertisement on screen.
class AppLovinProvider final : public Disposable, public IAppLovinProvider
{
public:
    /// `overrideSettings` may be null.
    AppLovinProvider(IMaxSDK& sdk, IAppLovinSettings& settings, IConnectionVerifier& connectionVerifier,
                     IRewardedCallbacks& rewardedCallbacks, Utils::IDeveloperDetectionModel& developerDetection,
                     IBiddingWaterfallProvider& biddingWaterfallProvider, IAppLovinOverrideSettings* overrideSettings);

    bool IsInitialized() const { return initialized; }

    void ShowMediationDebugger() override;
    bool IsShowing() const override { return showing; }
    Task<bool> Initialize() override;
    void LoadAllAds() override { LoadAd(Ads::AdType::Rewarded); }
    /// With no unit ready, nothing happens at all.
    void ShowAd(const std::string& source, std::function<void()> rewardedCallback, Ads::AdType type) override;
    /// The service lets nothing expire.
    void PruneAllExpiredAds(bool) override {}
    void PruneExpiredAds(bool, Ads::AdType) {}
    void ShowPrivacySettings() override { sdk.ShowPrivacySettings(); }
    bool IsReady(Ads::AdType type) const override;
    bool IsGDPRUser() const override;

    /// Offline, a waterfall that has not started yet starts at the next reconnection.
    void LoadAd(Ads::AdType type);
    void LoadCustom(const std::string& adUnitId, Ads::AdType type);
    void SetUserId(const std::string& id) { sdk.SetUserId(id); }

private:
    void ListenToService();
    void ListenToViewings();
    void ApplyOverride();

    IMaxSDK& sdk;
    IAppLovinSettings& settings;
    IConnectionVerifier& connectionVerifier;
    IRewardedCallbacks& rewardedCallbacks;
    Utils::IDeveloperDetectionModel& developerDetection;
    IBiddingWaterfallProvider& waterfall;
    IAppLovinOverrideSettings* overrideSettings;
    AndroidConsentmentStringGetter stringGetter;

    TaskSource<bool> initializationCompletionSource;
    std::function<void()> lastRewardedCallback;
    std::string lastAdSource;
    bool initialized = false;
    bool showing = false;
    bool waterfallStarted = false;
    bool loadWhenOnline = false;
};

/// The provider's two buttons in the debug console.
class SROptionsAppLovin final : public Disposable
{
public:
    explicit SROptionsAppLovin(IAppLovinProvider& provider);

    void ShowMediationDebugger() { provider.ShowMediationDebugger(); }
    static void ShowCMPForm();

private:
    IAppLovinProvider& provider;
};

namespace AppLovinProviderFactory
{
/// The provider owns its adapter and its waterfall.
Owned<IAppLovinProvider> Create(IConnectionVerifier& connectionVerifier, ICoroutineRunner& runner,
                                Utils::IDeveloperDetectionModel& developerDetection,
                                IAppLovinOverrideSettings* overrideSettings = nullptr);
}
}
