#pragma once

#include "economy/boosts/timed_boost_provider.h"
#include "economy/currency/currency.h"
#include "foundation/ads/ad_manager_interface.h"
#include "foundation/settings/remote_settings.h"
#include "offers/placements/ad_placement.h"

#include <limits>

namespace Fennowick
{

class IWalletsProvider;

class IAnalyticsManager;
struct AdPlacementsData;

struct ProductionMultiplierSettings
{
    /// The seconds that one use adds, and the most that may be left after it.
    float BaseTimeReward = 0;
    float MaxTimeReward = 0;
    float MultiplierReward = 0;
    /// 0 or less offers no purchase.
    int HardCurrencyCost = 0;
    bool ShowInEntranceUI = false;

    bool operator==(const ProductionMultiplierSettings&) const = default;

    static void Describe(auto& fields, auto& self)
    {
        fields("baseTimeReward", self.BaseTimeReward)("maxTimeReward", self.MaxTimeReward);
        fields("multiplierReward", self.MultiplierReward)("hardCurrencyCost", self.HardCurrencyCost);
        fields("showInEntranceUI", self.ShowInEntranceUI);
    }

    static void Require(Needs& needs, const ProductionMultiplierSettings& self)
    {
        // A price of 0 or less offers no purchase.
        needs.MayBeNegative("hardCurrencyCost").Multiplier("multiplierReward", self.MultiplierReward);
        needs.Ordered("baseTimeReward", self.BaseTimeReward, "maxTimeReward", self.MaxTimeReward);
        needs.Seconds("maxTimeReward", self.MaxTimeReward);
    }
};

namespace RemoteSettings
{
extern RemoteConfigObject<ProductionMultiplierSettings> ProductionMultiplier;
}

using IProductionMultiplierSettings = SettingsSource<ProductionMultiplierSettings>;
using RemoteProductionMultiplierSettings = RemoteAdapter<RemoteSettings::ProductionMultiplier>;

/// The advertising campaign: an income boost for all cities that the player can top up at any time, as far as a cap.
class ProductionMultiplierModel final : public Disposable, public IAdPlacementModel
{
public:
    static constexpr const char* BOOST_ID = "PRODUCTION_MULTIPLIER";

    Event<> OnDisposed, OnInteract;
    /// The player has asked for the free use or for an advertisement, which may yet be skipped.
    Event<> OnPlacementAccepted;
    /// The first is also raised when the running boost is lengthened.
    Event<> OnBoostActivated, OnBoostDeactivated;

    IProductionMultiplierSettings& Settings;
    /// As it was when the city opened.
    AbsoluteCurrency Cost;

    ProductionMultiplierModel(IProductionMultiplierSettings& settings, ITimedBoostProvider& incomeBoostManager,
                              IAnalyticsManager& analytics, AdPlacementsData& data, IAdManager& adManager,
                              IWalletsProvider& wallets);

    AdSource Id() const override { return AdSource::ProductionMultiplier; }
    int UseCount() const override;
    bool HasFreeAds() const { return UseCount() == 0; }

    float Multiplier() const { return Settings->MultiplierReward; }
    float TimeReward() const { return Settings->BaseTimeReward; }
    float MaxBoostTime() const { return Settings->MaxTimeReward; }
    bool ShowInEntranceUI() const { return Settings->ShowInEntranceUI; }

    SharedBoost ActiveBoost() const { return incomeBoostManager.GetBoost(BOOST_ID); }
    bool IsBoostActive() const { return ActiveBoost() != nullptr; }
    TimeSpan BoostTimeLeft() const;
    /// The time left as a share of the cap.
    float BoostRatio() const;

    void Interact() { OnInteract.Raise(); }
    void AcceptOffer() override;
    void AcceptOfferUsingCurrency();

private:
    void WhenDisposed() override { OnDisposed.Raise(); }
    void GrantReward();
    /// Seconds up to the cap; negative when the cap has been lowered below what is left.
    float RoomLeft() const;

    ITimedBoostProvider& incomeBoostManager;
    IAnalyticsManager& analytics;
    AdPlacementsData& data;
    IAdManager& adManager;
};

namespace ProductionMultiplierModelFactory
{
/// Over the current session's wallets.
Owned<ProductionMultiplierModel> Create(ITimedBoostProvider& incomeBoostManager, AdPlacementsData& data,
                                        IAdManager& adManager, IWalletsProvider& wallets);
}

}
