/*
 * Grants a use at once while free ones remain, and otherwise after an advertisement.
 */
#include "offers/placements/ad_placement_model.h"

#include "offers/placements/ad_placements_data.h"
#include "services/analytics/play_counters.h"

namespace Fennowick
{

int BaseAdPlacementModel::UseCount() const
{
    return data.GetRewardedCount(Id());
}

void BaseAdPlacementModel::AcceptOffer()
{
    if (HasFreeAds())
        GrantReward();
    else
        adManager.ShowRewardedAd(AdType::Rewarded, EnumName(Id()), *this, [this] { GrantReward(); });
}

void BaseAdPlacementModel::DeclineOffer()
{
    analytics.OnAdDismissed();
    BaseCyclicOfferModel::DeclineOffer();
}

void BaseAdPlacementModel::GrantReward()
{
    // Counted before anyone is told. With a `FreeAmount` of 2, the second grant makes the count 2
    // and `HasFreeAds` false.
    data.IncreaseRewardedCount(Id(), 1);
    BaseCyclicOfferModel::GrantReward();
    IAdPlacementModel::OnRewardGranted.Raise();
}

}
