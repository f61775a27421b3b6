/*
 * Maps two lifetime counters to named tiers and sets them as user properties, doing nothing while
 * the backend is unavailable.
 */
#include "services/analytics/firebase_user_property_manager.h"

#include "services/analytics/analytics_data.h"
#include "services/analytics/firebase_manager_interface.h"

namespace Fennowick
{
namespace
{

struct Tier
{
    const char* Name;
    int Threshold;
};

constexpr Tier AdTiers[] = {{"ad_none", 0},    {"ad_minnow", 1},   {"ad_dolphin", 20},
                            {"ad_whale", 100}, {"ad_kraken", 500}, {"ad_cthulhu", 1000}};
constexpr Tier ShopTiers[] = {
    {"shop_none", 0}, {"shop_minnow", 1}, {"shop_dolphin", 5}, {"shop_whale", 20}, {"shop_kraken", 50}};

// The last threshold reached wins, so a table must not be empty and must rise. With 25
// advertisements the thresholds 0, 1 and 20 are met and 100 is not, which gives "ad_dolphin".
const char* TierOf(std::span<const Tier> tiers, int count)
{
    const char* reached = tiers.front().Name;
    for (const Tier& tier : tiers)
        if (count >= tier.Threshold)
            reached = tier.Name;
    return reached;
}

}

void FirebaseUserPropertyManager::Initialize(const AnalyticsData& counters)
{
    if (!firebase.Available())
        return;
    service.SetUserProperty("user_ad_profile", TierOf(AdTiers, counters.TotalAdsWatched));
    service.SetUserProperty("user_shop_profile", TierOf(ShopTiers, counters.ItemsBought));
}

}
