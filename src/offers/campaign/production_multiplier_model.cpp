/*
 * Grants the campaign's income boost for a free first use, a watched advertisement or hard
 * currency. All three ways end in GrantReward, which lengthens the boost up to the cap, reports to
 * analytics, counts the use and then raises OnRewardGranted. The boost itself lives in the boost
 * manager, so time left, ratio and room are worked out from it on each call.
 */
#include "offers/campaign/production_multiplier_model.h"

#include "economy/wallets/player.h"
#include "foundation/util/saturate.h"
#include "offers/placements/ad_placements_data.h"
#include "services/analytics/analytics_manager.h"

#include <algorithm>

namespace Fennowick
{

RemoteConfigObject<ProductionMultiplierSettings> RemoteSettings::ProductionMultiplier{
    "productionMultiplierSettings", DefaultResource{"production-multiplier-settings"}};

ProductionMultiplierModel::ProductionMultiplierModel(IProductionMultiplierSettings& settings,
                                                     ITimedBoostProvider& incomeBoostManager,
                                                     IAnalyticsManager& analytics, AdPlacementsData& data,
                                                     IAdManager& adManager, IWalletsProvider& wallets)
    : Settings(settings), Cost(wallets, Number(settings->HardCurrencyCost), CurrencyType::Hard, MapId::Invalid),
      incomeBoostManager(incomeBoostManager), analytics(analytics), data(data), adManager(adManager)
{
    subscriptions += incomeBoostManager.OnBoostActivated.Subscribe([this](const SharedBoost& boost) {
        // The manager reports every boost through the same event, so others are filtered out by
        // id.
        if (boost->Id == BOOST_ID)
            OnBoostActivated.Raise();
    });
    subscriptions += incomeBoostManager.OnBoostExpired.Subscribe([this](const SharedBoost& boost) {
        if (boost->Id == BOOST_ID)
            OnBoostDeactivated.Raise();
    });
}

int ProductionMultiplierModel::UseCount() const
{
    // Purchases count as well, since GrantReward is shared; a paid first use therefore also ends
    // HasFreeAds.
    return data.GetRewardedCount(Id());
}

TimeSpan ProductionMultiplierModel::BoostTimeLeft() const
{
    const SharedBoost boost = ActiveBoost();
    return boost ? std::max(boost->TimeLeft(), TimeSpan::Zero) : TimeSpan::Zero;
}

float ProductionMultiplierModel::BoostRatio() const
{
    const float cap = MaxBoostTime();
    // With 3600 seconds left of a 14400 cap this gives 0.25. A cap of 0 gives 0 instead of
    // dividing by it, and a cap lowered below the time left gives more than 1.
    return cap > 0 ? static_cast<float>(BoostTimeLeft().TotalSeconds()) / cap : 0;
}

void ProductionMultiplierModel::AcceptOffer()
{
    if (HasFreeAds())
        GrantReward();
    else
        adManager.ShowRewardedAd(AdType::Rewarded, EnumName(Id()), *this, [this] { GrantReward(); });
    // Raised on both paths: after the reward for a free use, but without waiting for the callback
    // when an advertisement is shown. A purchase does not raise it.
    OnPlacementAccepted.Raise();
}

void ProductionMultiplierModel::AcceptOfferUsingCurrency()
{
    if (Cost.Spend())
        GrantReward();
}

void ProductionMultiplierModel::GrantReward()
{
    const float step = TimeReward();
    // A running boost gets only what fits: with a cap of 14400, 10800 left and a step of 7200, it
    // gets 3600. Without a boost the whole step is passed.
    incomeBoostManager.ActivateGlobalBoost(BOOST_ID, Multiplier(), IsBoostActive() ? std::min(step, RoomLeft()) : step);
    // RoomLeft is read again after the activation, so this reports how many more steps fit: 7200
    // of room and a step of 7200 give 1. A step of 0 would divide by zero and reports 0.
    analytics.ProductionMultiply(step > 0 ? SaturatingCast<int>(std::max(RoomLeft(), 0.0f) / step) : 0);
    // Counted before the event, so that listeners see the new UseCount.
    data.IncreaseRewardedCount(Id(), 1);
    OnRewardGranted.Raise();
}

float ProductionMultiplierModel::RoomLeft() const
{
    return MaxBoostTime() - static_cast<float>(BoostTimeLeft().TotalSeconds());
}

Owned<ProductionMultiplierModel> ProductionMultiplierModelFactory::Create(ITimedBoostProvider& incomeBoostManager,
                                                                          AdPlacementsData& data, IAdManager& adManager,
                                                                          IWalletsProvider& wallets)
{
    return MakeOwned<ProductionMultiplierModel>(RemoteProductionMultiplierSettings::Instance(), incomeBoostManager,
                                                AnalyticsManager::Instance(), data, adManager, wallets);
}

}
