/*
 * Supplies a fixed, ascending list of advertisement counts, from 5 to 50, without copying it.
 */
#pragma once

#include "services/ads/ad_manager.h"

namespace Fennowick
{
class AdsAnalyticsSettings final : public Ads::IAdsAnalyticsSettings
{
public:
    static constexpr int ADS_WATCHED[] = {5, 10, 15, 20, 30, 50};

    std::span<const int> AdsToNotify() const override { return ADS_WATCHED; }
};
}
