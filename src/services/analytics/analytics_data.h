/*
 * Holds the play counters of one save as a plain record that describes its own fields. Describe
 * pairs each field with its key in the save, and Mend goes through the same keys to catch values
 * that a damaged save could bring in. The Analytics class in play_counters.cpp counts straight
 * into this record, and the tier properties are worked out from it.
 */
#pragma once

#include "foundation/prelude.h"
#include "foundation/time/clock_ledger.h"
#include "foundation/time/date_time.h"

#include <cstdint>

namespace Fennowick
{

/// The play counters, which run over the whole life of a save. Times played are in seconds.
struct AnalyticsData
{
    // A record made fresh counts its construction as the first play.
    std::int64_t FirstPlayTimeUtcBinary = DateTime::UtcNow().ToBinary();
    std::int64_t TotalTimePlayed = 0;
    std::int64_t SessionTimePlayed = 0;
    int AnalyticsSessionTimePlayed = 0;
    DateTime LastTimePlayedUtc;
    int TotalAdsWatched = 0;
    int TotalAdsDismissed = 0;
    int ItemsBought = 0;
    int TimesRequestedReview = 0;
    int IdleRewardInteractionCount = 0;
    int SoftCurrencyOffersDismissed = 0;
    int TotalTobbinsCollected = 0;

    std::string ToString() const;

    // Since `self` is deduced, one list serves const and mutable records alike. A new field needs
    // its line here and, if it has a valid range, one in Mend under the same key.
    static void Describe(auto& fields, auto& self)
    {
        fields("firstPlayTimeUtcBinary", self.FirstPlayTimeUtcBinary);
        fields("totalTimePlayed", self.TotalTimePlayed);
        fields("sessionTimePlayed", self.SessionTimePlayed);
        fields("analyticsSessionTimePlayed", self.AnalyticsSessionTimePlayed);
        fields("lastTimePlayedUtc", self.LastTimePlayedUtc);
        fields("totalAdsWatched", self.TotalAdsWatched);
        fields("totalAdsDismissed", self.TotalAdsDismissed);
        fields("itemsBought", self.ItemsBought);
        fields("timesRequestedReview", self.TimesRequestedReview);
        fields("idleRewardInteractionCount", self.IdleRewardInteractionCount);
        fields("softCurrencyOffersDismissed", self.SoftCurrencyOffersDismissed);
        fields("totalTobbinsCollected", self.TotalTobbinsCollected);
    }

    static void Mend(auto& mending, AnalyticsData& self)
    {
        // Analytics::FirstPlayTimeUtc hands this number to DateTime::FromBinary, so a number that
        // encodes no time has to be caught here.
        mending.Unless(DateTime::IsBinary(self.FirstPlayTimeUtcBinary), "firstPlayTimeUtcBinary",
                       self.FirstPlayTimeUtcBinary, "is no time");
        Velmora::ClockLedger::MendReading(mending, "lastTimePlayedUtc", self.LastTimePlayedUtc);
        // Times and counts have no meaning below zero. No upper limit is checked, because later
        // additions saturate.
        mending.NotNegative("totalTimePlayed", self.TotalTimePlayed);
        mending.NotNegative("sessionTimePlayed", self.SessionTimePlayed);
        mending.NotNegative("analyticsSessionTimePlayed", self.AnalyticsSessionTimePlayed);
        mending.NotNegative("totalAdsWatched", self.TotalAdsWatched);
        mending.NotNegative("totalAdsDismissed", self.TotalAdsDismissed);
        mending.NotNegative("itemsBought", self.ItemsBought);
        mending.NotNegative("timesRequestedReview", self.TimesRequestedReview);
        mending.NotNegative("idleRewardInteractionCount", self.IdleRewardInteractionCount);
        mending.NotNegative("softCurrencyOffersDismissed", self.SoftCurrencyOffersDismissed);
        mending.NotNegative("totalTobbinsCollected", self.TotalTobbinsCollected);
    }
};

}
