/*
 * Draws the investor's prize and hands it over once it is paid for. Interact has the factory draw
 * either hard currency or some seconds of production, scaled by the venues built, and stores the
 * result in ActivePrize; GrantReward later pays out that stored prize. Payment by advertisement is
 * left to the base class, while payment in hard currency is settled here.
 */
#include "offers/investor/investor_rewards_model.h"

#include "city/map/map_entities.h"
#include "city/venues/attraction.h"
#include "economy/production/currency_generation_info.h"
#include "foundation/util/random_utils.h"
#include "foundation/util/saturate.h"

#include <algorithm>
#include <cmath>

namespace Fennowick
{

RemoteConfigObject<InvestorRewardsSettings> RemoteSettings::InvestorRewards{
    "investorRewardsSettings", DefaultResource{"investor-rewards-settings"}};

InvestorRewardsPrize InvestorRewardsPrizeFactory::Create(const InvestorRewardsSettings& settings,
                                                         ICurrencyGenerationInfo& currencyGenerationInfo,
                                                         const MapEntities& mapEntities,
                                                         IRandomProvider& randomProvider)
{
    if (RandomUtils::Chance(settings.HardCurrencyChance, randomProvider))
    {
        // The upper bound is exclusive: 5 and 10 give 5 to 9.
        const int gems = randomProvider.Range(settings.HardCurrencyAmountMin, settings.HardCurrencyAmountMax);
        return {Currency{gems, CurrencyType::Hard, MapId::Invalid}.AsAbsolute(currencyGenerationInfo)};
    }

    const auto built = std::ranges::count_if(mapEntities.Attractions, &IMapAttractionModel::IsEntityBuilt);
    // The first venue is the base case, as a factor to the power 0 is 1. With 3 venues built, a
    // minimum of 600 and a factor of 1.5 give 600 * 2.25 = 1350; a maximum of 1200 and a factor of
    // 2 give 1200 * 4 = 4800.
    const auto furtherVenues = static_cast<float>(built - 1);
    const float low =
        static_cast<float>(settings.SoftCurrencyAmountMin) * std::pow(settings.ExtraMinPerStadium, furtherVenues);
    const float high =
        static_cast<float>(settings.SoftCurrencyAmountMax) * std::pow(settings.ExtraMaxPerStadium, furtherVenues);
    // The float can exceed the int range, where a plain cast would be undefined.
    const int seconds = SaturatingCast<int>(randomProvider.Range(low, high));
    // Converted at once, so production that changes while the popup is open does not alter the
    // prize.
    return {Currency{seconds, CurrencyType::Soft, currencyGenerationInfo.MapId()}.AsAbsolute(currencyGenerationInfo)};
}

InvestorRewardsModel::InvestorRewardsModel(AdPlacementsData& data, IAnalytics& analytics, IAdManager& adManager,
                                           IInvestorRewardsSettings& settings, ICoroutineRunner& runner,
                                           ICurrencyGenerationInfo& currencyGenerationInfo,
                                           const MapEntities& mapEntities, IWalletsProvider& walletProvider,
                                           IRandomProvider& randomProvider)
    : BaseAdPlacementModel(data, analytics, adManager, settings, runner), settings(settings),
      currencyGenerationInfo(currencyGenerationInfo), mapEntities(mapEntities), walletProvider(walletProvider),
      randomProvider(randomProvider)
{
}

void InvestorRewardsModel::Interact()
{
    // Drawn before the base reacts, since the popup reads ActivePrize when it is set up.
    ActivePrize =
        InvestorRewardsPrizeFactory::Create(*settings.Value(), currencyGenerationInfo, mapEntities, randomProvider);
    BaseAdPlacementModel::Interact();
}

void InvestorRewardsModel::AcceptOffer(OfferAcceptType type)
{
    // The base is named outright because this class's own AcceptOffer() is empty. In the other
    // branch the price must be spent before GrantReward; when it is refused, nothing is granted.
    if (type == OfferAcceptType::Ad)
        BaseAdPlacementModel::AcceptOffer();
    else if (AbsoluteCurrency(walletProvider, Number(HardCurrencyPrice()), CurrencyType::Hard, MapId::Invalid).Spend())
        GrantReward();
}

void InvestorRewardsModel::GrantReward()
{
    // Paid before the base's step, so whatever that sets off finds the prize already credited.
    ActivePrize.Currency.Earn(CurrencyEarnSource::InvestorRewards);
    BaseAdPlacementModel::GrantReward();
}

Owned<InvestorRewardsModel> InvestorRewardsModelFactory::Create(AdPlacementsData& data, IAnalytics& analytics,
                                                                IAdManager& adManager, ICoroutineRunner& runner,
                                                                ICurrencyGenerationInfo& currencyGenerationInfo,
                                                                const MapEntities& mapEntities,
                                                                IWalletsProvider& walletsProvider)
{
    // Settings and randomness come from the shared instances here; the constructor itself accepts
    // others.
    return MakeOwned<InvestorRewardsModel>(data, analytics, adManager, RemoteInvestorRewardsSettings::Instance(),
                                           runner, currencyGenerationInfo, mapEntities, walletsProvider,
                                           RandomProvider::Instance());
}

}
