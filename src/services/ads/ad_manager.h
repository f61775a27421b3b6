#pragma once

#include "engine/scene/component.h"
#include "foundation/ads/ad_manager_interface.h"
#include "services/ads/ad_provider.h"
#include "services/consent/app_tracking_transparency_model_interface.h"

#include <memory>
#include <span>

namespace Velmora::Ads
{
class IAdsAnalyticsSettings
{
public:
    virtual ~IAdsAnalyticsSettings() = default;

    /// The totals of watched advertisements that get an event of their own.
    virtual std::span<const int> AdsToNotify() const = 0;
};

/// Lets a reward wait while the game is loading.
class ILoadingManager
{
public:
    virtual ~ILoadingManager() = default;

    Event<> OnLoadingFinished;

    virtual bool IsLoading() const = 0;
};

class IPausableSession
{
public:
    virtual ~IPausableSession() = default;

    Event<bool> OnPause;
};

/// Passes the phone's pauses on.
class PausableSession final : public Component, public IPausableSession
{
    void WhenCreated() override;
};

/// Drives one provider, which it owns. It holds loading back until the consent is defined and the provider has started,
/// reports and counts what the player watches, and tells the advertisement buttons when to look again.
class AdManager final : public Disposable, public IAdManager
{
public:
    /// For an owner who wants to know when an advertisement opens and closes.
    std::function<void()> OnAdStart;
    std::function<void()> OnAdFinish;

    /// `loadingManager` may be null.
    AdManager(IPausableSession& session, IRemoteAdsAnalytics& remoteAnalytics, const IAdsAnalyticsSettings& settings,
              ATT::IAppTrackingTransparencyModel& att, Owned<IAdProvider> adProvider, ILoadingManager* loadingManager);

    using IAdManager::ShowRewardedAd;

    bool IsShowing() const override { return provider && provider->IsShowing(); }
    Task<> Initialize(bool autoLoadAds) override;
    void ShowRewardedAd(AdType type, const std::string& source, std::function<void()> rewardedCallback) override;
    void ShowRewardedAd(AdType type, const std::string& source, std::function<bool()> payable,
                        std::function<void()> rewardedCallback) override;
    void UpdateLocalAnalyticsInstance(Handle<ILocalAdsAnalytics> counters) override
    {
        localAnalytics = std::move(counters);
    }
    void ShowPrivacySettings() override { provider->ShowPrivacySettings(); }
    bool IsReady(AdType type) const override { return provider && provider->IsReady(type); }
    bool IsGDPRGeography() const override { return provider && provider->IsGDPRUser(); }

    IAdProvider& ActiveProvider() const { return *provider; }
    /// A load that cannot be passed on yet is remembered.
    void LoadAllAds();

private:
    /// What the advertisement on screen was asked for.
    struct Request
    {
        /// Empty when anyone may take the reward.
        std::function<bool()> Payable;
        std::function<void()> Callback;
        /// Set when the reward was earned and counted; it is paid only then, and once.
        bool Earned = false;
        bool Paid = false;

        bool CanBePaid() const { return !Payable || Payable(); }
    };

    void WhenDisposed() override;
    void ListenToProvider();
    void HandleUserEarnedReward(const IRewardedAd& ad);
    void Reward(const std::shared_ptr<Request>& request);
    void Pay(Request& request);
    void ReportAvailability(const IRewardedAd& ad);
    std::string LogTag() const;

    IRemoteAdsAnalytics& remoteAnalytics;
    const IAdsAnalyticsSettings& settings;
    ATT::IAppTrackingTransparencyModel& att;
    Owned<IAdProvider> provider;
    ILoadingManager* loadingManager;
    Handle<ILocalAdsAnalytics> localAnalytics;

    Subscriptions providerEvents;
    Subscription consentDefined;
    /// The request of the advertisement on screen, until its reward is earned.
    std::shared_ptr<Request> showing;
    std::vector<std::shared_ptr<Request>> rewardsAfterLoading;
    bool providerInitialized = false;
    bool loadPending = false;
};

namespace AdManagerFactory
{
/// On a node of its own that survives scene changes.
IPausableSession& CreatePausableSession();

Owned<IAdManager> Create(Handle<ILocalAdsAnalytics> localAnalytics, IRemoteAdsAnalytics& remoteAnalytics,
                         const IAdsAnalyticsSettings& settings, ATT::IAppTrackingTransparencyModel& att,
                         Owned<IAdProvider> adProvider, ILoadingManager* loadingManager = nullptr);
}
} // namespace Velmora::Ads
