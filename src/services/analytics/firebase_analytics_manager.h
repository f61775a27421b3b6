#pragma once

#include "foundation/ads/rewarded_ad.h"
#include "foundation/prelude.h"

#include <string>

namespace Fennowick
{

enum class HardCurrencySpentSource
{
    Unknown,
    EpicUpgrade,
    CurrencyExchange,
    IdleReward,
    InvestorReward,
};
DESCRIBE_ENUM(HardCurrencySpentSource, Unknown, EpicUpgrade, CurrencyExchange, IdleReward, InvestorReward)

/// The sink that takes analytics events to the backend. While the backend is still checking its dependencies they wait
/// in a queue, to be sent or dropped when the check ends. Main thread only.
namespace FirebaseAnalyticsManager
{

/// Each member of `parameters` goes out as a text of 100 characters at most.
void SendFirebaseEvent(const std::string& eventName, const Value& parameters, bool force);

// The backend's standard events, which carry none of the game's common parameters. They never throw.
void FirebaseTutorialStart();
void FirebaseTutorialEnd();
void FirebaseLevelUp();
void FirebaseAdImpression(const Ads::PaidAdDetails& paidAdDetails);
void FirebaseHardCurrencyEarned(int amount);
void FirebaseHardCurrencySpent(int amount, HardCurrencySpentSource source);

/// What is reported of a paid impression.
Value AdImpressionParameters(const Ads::PaidAdDetails& paidAdDetails);

}
}
