#pragma once

#include "foundation/ads/rewarded_ad.h"

#include <functional>
#include <string>

namespace Velmora::Ads
{
class IAdPaidNotifier
{
public:
    virtual ~IAdPaidNotifier() = default;

    Event<const PaidAdDetails&> OnAdPaid;
};

/// The rewarded advertisements of the whole process. Main thread only.
class IAdManager : public IAdPaidNotifier
{
public:
    /// Whether an advertisement is ready, after each load, failure and closing.
    Event<bool> OnAvailabilityChanged;

    virtual bool IsShowing() const = 0;
    virtual Task<> Initialize(bool autoLoadAds) = 0;

    /// `source` names the placement. The callback runs at most once, and only if
    /// the reward was earned. By then the city may have changed or the game
    /// reloaded, so a callback that uses `this` goes through the form with an
    /// owner.
    virtual void ShowRewardedAd(AdType type, const std::string& source, std::function<void()> rewardedCallback) = 0;

    /// The callback is dropped if `owner` has ended when the reward is earned.
    void ShowRewardedAd(AdType type, const std::string& source, Object& owner, std::function<void()> rewardedCallback)
    {
        ShowRewardedAd(
            type, source, [alive = Handle<Object>(owner)] { return static_cast<bool>(alive); },
            std::move(rewardedCallback));
    }

    /// `payable` is asked when the reward is earned. A reward that nobody can take any more is not paid, and a manager
    /// that counts what the player watches does not count it as rewarded either.
    virtual void ShowRewardedAd(AdType type, const std::string& source, std::function<bool()> payable,
                                std::function<void()> rewardedCallback)
    {
        ShowRewardedAd(type, source, [payable = std::move(payable), callback = std::move(rewardedCallback)] {
            if (payable())
                callback();
        });
    }

    /// Each loaded save hands over its counters, which are used for as long as
    /// they live.
    virtual void UpdateLocalAnalyticsInstance(Handle<ILocalAdsAnalytics> localAnalytics) = 0;
    virtual void ShowPrivacySettings() = 0;
    virtual bool IsReady(AdType type) const = 0;
    virtual bool IsGDPRGeography() const = 0;
};
} // namespace Velmora::Ads

namespace Fennowick
{
using Velmora::Ads::AdType;
using Velmora::Ads::IAdManager;
} // namespace Fennowick
