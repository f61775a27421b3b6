#pragma once

#include "foundation/prelude.h"

#include <optional>
#include <string>

namespace Velmora::Ads
{
/// The game only ever asks for rewarded advertisements.
enum class AdType
{
    Rewarded = 0,
    Interstitial = 1,
};
DESCRIBE_ENUM(AdType, Rewarded, Interstitial)

/// One advertisement, as its provider reports it.
class IRewardedAd
{
public:
    virtual ~IRewardedAd() = default;

    virtual AdType Type() const = 0;
    /// The placement that asked for it; empty if none did.
    virtual std::string Source() const = 0;
    /// The network's name, for analytics.
    virtual std::string MediationAdapterClassName() const = 0;
    /// Hands out the reward, where the advertisement itself carries the callback.
    virtual void ApplyReward() const = 0;
};

/// What one impression earned.
struct PaidAdDetails
{
    std::string AdUnitId;
    std::string CurrencyCode;
    double Value = 0;
    /// The network that served it.
    std::string AdapterName;
    /// As the mediation service knows it.
    std::string PlacementName;
    std::string AdType;
};
using IPaidAdDetails = PaidAdDetails;

/// Where advertisements are reported: the analytics facade.
class IRemoteAdsAnalytics
{
public:
    virtual ~IRemoteAdsAnalytics() = default;

    virtual void AdsWatched(int count) = 0;
    /// A network that is not named at all is reported as unknown. An empty name is a name: it is sent as it is.
    virtual void AdStarted(const std::optional<std::string>& adNetwork, const std::string& source) = 0;
    virtual void AdRewarded(const std::optional<std::string>& adNetwork, const std::string& source) = 0;
    virtual void AdImpression(const IRewardedAd& ad, const PaidAdDetails& paidAdDetails) = 0;
    /// A missing description is sent as the empty text.
    virtual void AdFail(const std::optional<std::string>& adNetwork, const std::optional<std::string>& description) = 0;
};

/// Where advertisements are counted: the loaded save's play counters.
class ILocalAdsAnalytics
{
public:
    virtual ~ILocalAdsAnalytics() = default;

    virtual int TotalAdsWatched() const = 0;
    virtual void OnAdWatched() = 0;
};
} // namespace Velmora::Ads
