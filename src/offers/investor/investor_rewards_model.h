#pragma once

#include "economy/currency/currency.h"
#include "foundation/providers/random_provider.h"
#include "offers/placements/ad_placement_model.h"

namespace Fennowick
{

struct MapEntities;

struct InvestorRewardsSettings : AdPlacementSettings
{
    /// Ten times the prize for each further venue; raised to a city's venues, it is still a float.
    static constexpr float MostPrizeGrowth = 10;

    /// From 0 to 1.
    float HardCurrencyChance = 0;
    int HardCurrencyAmountMin = 0;
    /// Exclusive.
    int HardCurrencyAmountMax = 0;
    /// Seconds of production, in a city with one venue.
    int SoftCurrencyAmountMin = 0;
    int SoftCurrencyAmountMax = 0;
    /// What each further venue multiplies those two by.
    float ExtraMinPerStadium = 0;
    float ExtraMaxPerStadium = 0;
    /// Buys the prize without an advertisement; 0 or less offers no such thing.
    int HardCurrencyPrice = 0;

    bool operator==(const InvestorRewardsSettings&) const = default;

    static void Describe(auto& fields, auto& self)
    {
        AdPlacementSettings::Describe(fields, self);
        fields("hardCurrencyChance", self.HardCurrencyChance)("hardCurrencyPrice", self.HardCurrencyPrice);
        fields("hardCurrencyAmountMin", self.HardCurrencyAmountMin);
        fields("hardCurrencyAmountMax", self.HardCurrencyAmountMax);
        fields("softCurrencyAmountMin", self.SoftCurrencyAmountMin);
        fields("softCurrencyAmountMax", self.SoftCurrencyAmountMax);
        fields("extraMinPerStadium", self.ExtraMinPerStadium)("extraMaxPerStadium", self.ExtraMaxPerStadium);
    }

    static void Require(Needs& needs, const InvestorRewardsSettings& self)
    {
        AdPlacementSettings::Require(needs, self);
        needs.Within("hardCurrencyChance", self.HardCurrencyChance, 0, 1);
        // A price of 0 or less hides the purchase.
        needs.MayBeNegative("hardCurrencyPrice");
        needs.Ordered("hardCurrencyAmountMin", self.HardCurrencyAmountMin, "hardCurrencyAmountMax",
                      self.HardCurrencyAmountMax);
        needs.Ordered("softCurrencyAmountMin", self.SoftCurrencyAmountMin, "softCurrencyAmountMax",
                      self.SoftCurrencyAmountMax);
        needs.ProductionSeconds("softCurrencyAmountMax", self.SoftCurrencyAmountMax);
        // Each further venue multiplies the prize by these: 0 leaves the first venue's prize alone, a factor below 1
        // lets it shrink, and the largest still leaves a float for the prize over every venue of a city.
        needs.Within("extraMinPerStadium", self.ExtraMinPerStadium, 0.0f, MostPrizeGrowth)
            .Within("extraMaxPerStadium", self.ExtraMaxPerStadium, 0.0f, MostPrizeGrowth);
        needs.Ordered("extraMinPerStadium", self.ExtraMinPerStadium, "extraMaxPerStadium", self.ExtraMaxPerStadium);
    }
};

namespace RemoteSettings
{
extern RemoteConfigObject<InvestorRewardsSettings> InvestorRewards;
}

using IInvestorRewardsSettings = SettingsSource<InvestorRewardsSettings>;
using RemoteInvestorRewardsSettings = RemoteAdapter<RemoteSettings::InvestorRewards>;

struct InvestorRewardsPrize
{
    AbsoluteCurrency Currency;
};

namespace InvestorRewardsPrizeFactory
{
/// A few gems, or some seconds of what the city makes at this moment.
InvestorRewardsPrize Create(const InvestorRewardsSettings& settings, ICurrencyGenerationInfo& currencyGenerationInfo,
                            const MapEntities& mapEntities, IRandomProvider& randomProvider);
}

enum class OfferAcceptType
{
    Ad,
    HardCurrency,
};

/// The investor who sails in from time to time with a prize.
class InvestorRewardsModel final : public BaseAdPlacementModel
{
public:
    /// Drawn anew each time the player looks at the offer.
    InvestorRewardsPrize ActivePrize;

    InvestorRewardsModel(AdPlacementsData& data, IAnalytics& analytics, IAdManager& adManager,
                         IInvestorRewardsSettings& settings, ICoroutineRunner& runner,
                         ICurrencyGenerationInfo& currencyGenerationInfo, const MapEntities& mapEntities,
                         IWalletsProvider& walletProvider, IRandomProvider& randomProvider);

    AdSource Id() const override { return AdSource::InvestorReward; }
    int HardCurrencyPrice() const { return settings->HardCurrencyPrice; }

    void Interact() override;
    /// Does nothing: the caller has to say how the prize is paid for.
    void AcceptOffer() override {}
    void AcceptOffer(OfferAcceptType type);

private:
    void GrantReward() override;

    IInvestorRewardsSettings& settings;
    ICurrencyGenerationInfo& currencyGenerationInfo;
    const MapEntities& mapEntities;
    IWalletsProvider& walletProvider;
    IRandomProvider& randomProvider;
};

namespace InvestorRewardsModelFactory
{
Owned<InvestorRewardsModel> Create(AdPlacementsData& data, IAnalytics& analytics, IAdManager& adManager,
                                   ICoroutineRunner& runner, ICurrencyGenerationInfo& currencyGenerationInfo,
                                   const MapEntities& mapEntities, IWalletsProvider& walletsProvider);
}

}
