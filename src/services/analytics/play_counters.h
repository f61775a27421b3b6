#pragma once

#include "economy/idle/idle_reward_analytics.h"
#include "foundation/ads/rewarded_ad.h"
#include "foundation/time/date_time.h"
#include "ui/review/review_analytics.h"

#include <cstdint>

namespace Fennowick
{
struct AnalyticsData;

/// What the player has done over the whole life of the save. Features read it
/// for their own rules. Times are seconds.
class IAnalytics : public ILocalIdleRewardAnalytics, public ILocalReviewAnalytics
{
public:
    virtual ~IAnalytics() = default;

    Event<> OnAdWatchedReceived;
    Event<> OnAdDismissedReceived;
    Event<> OnIdleRewardInteractionReceived;
    Event<> OnSoftCurrencyOfferDismissedReceived;

    virtual std::int64_t FirstPlayTimeUtcBinary() const = 0;
    virtual std::int64_t TotalTimePlayed() const = 0;
    /// The last second of play that was counted.
    virtual DateTime LastTimePlayedUtc() const = 0;
    virtual int ItemsBought() const = 0;
    /// Since this save was loaded.
    virtual std::int64_t SessionTimePlayed() const = 0;
    virtual int TotalAdsDismissed() const = 0;
    virtual DateTime FirstPlayTimeUtc() const = 0;
    int TimesRequestedReview() const override = 0;
    int IdleRewardInteractionCount() const override = 0;
    virtual int SoftCurrencyOffersDismissed() const = 0;
    virtual int TotalTobbinsCollected() const = 0;
    virtual void SetTotalTobbinsCollected(int count) = 0;
    /// Since the player last came back from a long pause.
    virtual int AnalyticsSessionTimePlayed() const = 0;
    virtual void SetAnalyticsSessionTimePlayed(int seconds) = 0;

    virtual void OnAdDismissed() = 0;
    virtual void OnItemBought() = 0;
    void OnReviewRequested() override = 0;
    virtual void ResetSessionTime() = 0;
    virtual void UpdateSessionTime(std::int64_t value) = 0;
    virtual void UpdateTotalPlayTime(std::int64_t value) = 0;
    void OnIdleRewardInteraction() override = 0;
    virtual void OnSoftCurrencyOfferDismissed() = 0;
};

/// Counts straight into the save's record, so every change goes out with the
/// next flush.
class Analytics final : public Disposable, public IAnalytics, public Ads::ILocalAdsAnalytics
{
public:
    explicit Analytics(AnalyticsData& analytics) : data(analytics) {}

    std::int64_t FirstPlayTimeUtcBinary() const override;
    std::int64_t TotalTimePlayed() const override;
    DateTime LastTimePlayedUtc() const override;
    int ItemsBought() const override;
    std::int64_t SessionTimePlayed() const override;
    int TotalAdsWatched() const override;
    int TotalAdsDismissed() const override;
    DateTime FirstPlayTimeUtc() const override;
    int TimesRequestedReview() const override;
    int IdleRewardInteractionCount() const override;
    int SoftCurrencyOffersDismissed() const override;
    int TotalTobbinsCollected() const override;
    void SetTotalTobbinsCollected(int count) override;
    int AnalyticsSessionTimePlayed() const override;
    void SetAnalyticsSessionTimePlayed(int seconds) override;

    void OnAdWatched() override;
    void OnAdDismissed() override;
    void OnItemBought() override;
    void OnReviewRequested() override;
    void ResetSessionTime() override;
    void UpdateSessionTime(std::int64_t value) override;
    void UpdateTotalPlayTime(std::int64_t value) override;
    void OnIdleRewardInteraction() override;
    void OnSoftCurrencyOfferDismissed() override;

private:
    AnalyticsData& data;
};
} // namespace Fennowick
