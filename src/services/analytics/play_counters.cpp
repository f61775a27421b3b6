/*
 * Implements the play counters as a thin layer over the save's AnalyticsData, which it holds by
 * reference and does not own. Getters read the record directly, and increments go through one
 * saturating helper. Some changes also raise an event for features that follow them.
 */
#include "services/analytics/play_counters.h"

#include "foundation/util/saturate.h"
#include "services/analytics/analytics_data.h"

namespace Fennowick
{

std::string AnalyticsData::ToString() const
{
    constexpr int readableIndent = 2;
    return WriteValue(*this).ToJson(readableIndent);
}

namespace
{
/// A counter from a save may already stand at its limit.
template <class Counter>
void Add(Counter& counter, Counter amount)
{
    // Both arguments share one type, so times add up in 64 bits and counts in int. An int counter
    // at 2147483647 stays there when 1 is added, where plain addition would overflow.
    counter = SaturatingAdd(counter, amount);
}
}

std::int64_t Analytics::FirstPlayTimeUtcBinary() const
{
    return data.FirstPlayTimeUtcBinary;
}

std::int64_t Analytics::TotalTimePlayed() const
{
    return data.TotalTimePlayed;
}

DateTime Analytics::LastTimePlayedUtc() const
{
    return data.LastTimePlayedUtc;
}

int Analytics::ItemsBought() const
{
    return data.ItemsBought;
}

std::int64_t Analytics::SessionTimePlayed() const
{
    return data.SessionTimePlayed;
}

int Analytics::TotalAdsWatched() const
{
    return data.TotalAdsWatched;
}

int Analytics::TotalAdsDismissed() const
{
    return data.TotalAdsDismissed;
}

int Analytics::TimesRequestedReview() const
{
    return data.TimesRequestedReview;
}

int Analytics::IdleRewardInteractionCount() const
{
    return data.IdleRewardInteractionCount;
}

int Analytics::SoftCurrencyOffersDismissed() const
{
    return data.SoftCurrencyOffersDismissed;
}

int Analytics::TotalTobbinsCollected() const
{
    return data.TotalTobbinsCollected;
}

int Analytics::AnalyticsSessionTimePlayed() const
{
    return data.AnalyticsSessionTimePlayed;
}

DateTime Analytics::FirstPlayTimeUtc() const
{
    return DateTime::FromBinary(data.FirstPlayTimeUtcBinary);
}

// Replaces the total and does not add to it, so the caller passes the full count.
void Analytics::SetTotalTobbinsCollected(int count)
{
    data.TotalTobbinsCollected = count;
}

void Analytics::SetAnalyticsSessionTimePlayed(int seconds)
{
    data.AnalyticsSessionTimePlayed = seconds;
}

// Counts first and raises afterwards, so that a subscriber reading TotalAdsWatched sees this
// advertisement included. The other counters with an event keep the same order.
void Analytics::OnAdWatched()
{
    Add(data.TotalAdsWatched, 1);
    OnAdWatchedReceived.Raise();
}

void Analytics::OnAdDismissed()
{
    Add(data.TotalAdsDismissed, 1);
    OnAdDismissedReceived.Raise();
}

void Analytics::OnIdleRewardInteraction()
{
    Add(data.IdleRewardInteractionCount, 1);
    OnIdleRewardInteractionReceived.Raise();
}

void Analytics::OnSoftCurrencyOfferDismissed()
{
    Add(data.SoftCurrencyOffersDismissed, 1);
    OnSoftCurrencyOfferDismissedReceived.Raise();
}

void Analytics::OnItemBought()
{
    Add(data.ItemsBought, 1);
}

void Analytics::OnReviewRequested()
{
    Add(data.TimesRequestedReview, 1);
}

// Leaves AnalyticsSessionTimePlayed alone, which changes only through its own setter.
void Analytics::ResetSessionTime()
{
    data.SessionTimePlayed = 0;
}

void Analytics::UpdateSessionTime(std::int64_t value)
{
    Add(data.SessionTimePlayed, value);
}

void Analytics::UpdateTotalPlayTime(std::int64_t value)
{
    Add(data.TotalTimePlayed, value);
    // The stamp is the current time whatever the amount, so even a call with zero moves it.
    data.LastTimePlayedUtc = DateTime::UtcNow();
}
}
