#pragma once

#include "foundation/ads/rewarded_ad.h"

#include <functional>

namespace Velmora::Ads
{
/// A source of advertisements, which the manager drives.
class IAdProvider
{
public:
    virtual ~IAdProvider() = default;

    Event<const IRewardedAd&> OnAdLoaded;
    /// These two carry a message.
    Event<const IRewardedAd&, const std::string&> OnAdFailedToLoad;
    Event<const IRewardedAd&, const std::string&> OnAdFailedToShow;
    Event<const IRewardedAd&> OnAdOpening;
    Event<const IRewardedAd&> OnAdClosed;
    Event<const IRewardedAd&> OnUserEarnedReward;
    Event<const IRewardedAd&, const PaidAdDetails&> OnAdPaid;

    virtual bool IsShowing() const = 0;
    /// Ends when the provider is ready to load, with whether it started well.
    virtual Task<bool> Initialize() = 0;
    virtual void LoadAllAds() = 0;
    virtual void ShowAd(const std::string& source, std::function<void()> rewardedCallback, AdType type) = 0;
    virtual void PruneAllExpiredAds(bool loadAds) = 0;
    virtual void ShowPrivacySettings() = 0;
    virtual bool IsReady(AdType type) const = 0;
    virtual bool IsGDPRUser() const = 0;
};
}
