#pragma once

#include "economy/production/production_calculator.h"
#include "economy/wallets/wallets_provider.h"

namespace Fennowick
{
/// What a feature needs to know of one city's money: its wallets, and its
/// production in a second, by which rewards and offline earnings are measured.
class ICurrencyGenerationInfo : public Disposable
{
public:
    /// With the new total, boosts included.
    Event<Number> OnProductionChanged;

    virtual Fennowick::MapId MapId() const = 0;
    virtual IWalletsProvider& WalletsProvider() const = 0;
    virtual ISoftCurrencyWalletModel& SoftCurrencyWallet() const = 0;
    virtual Fennowick::HardCurrencyWallet& HardCurrencyWallet() const = 0;
    virtual Number GetAttractionsProductionPerSecond() = 0;
    virtual Number GetTotalProductionPerSecond() = 0;
    virtual Number GetAttractionsProductionPerSecondNoBoost() = 0;
    virtual Number GetTotalProductionPerSecondNoBoost() = 0;
};

class CurrencyGenerationInfo final : public ICurrencyGenerationInfo
{
public:
    CurrencyGenerationInfo(Fennowick::MapId mapId, IWalletsProvider& wallets,
                           std::vector<IProductionStats*> attractions, IProductionStats& entrance,
                           ITimedBoostProvider& incomeBoosts, IIncomeGenerationSettings& settings);

    Fennowick::MapId MapId() const override { return mapId; }
    IWalletsProvider& WalletsProvider() const override { return wallets; }
    ISoftCurrencyWalletModel& SoftCurrencyWallet() const override { return softWallet; }
    Fennowick::HardCurrencyWallet& HardCurrencyWallet() const override { return wallets.HardCurrencyWallet(); }
    Number GetAttractionsProductionPerSecond() override { return calculator.GetAttractionsProductionPerSecond(); }
    Number GetTotalProductionPerSecond() override { return calculator.GetTotalProductionPerSecond(); }
    Number GetAttractionsProductionPerSecondNoBoost() override
    {
        return calculator.GetAttractionsProductionPerSecondNoBoost();
    }
    Number GetTotalProductionPerSecondNoBoost() override { return calculator.GetTotalProductionPerSecondNoBoost(); }

private:
    void WhenDisposed() override { calculator.Dispose(); }

    Fennowick::MapId mapId;
    IWalletsProvider& wallets;
    ISoftCurrencyWalletModel& softWallet;
    ProductionCalculator calculator;
};

/// For those who outlive a city: the figures of whichever one is in play.
class ICurrencyGenerationInfoProvider
{
public:
    virtual ~ICurrencyGenerationInfoProvider() = default;

    /// Fails while no city is open.
    virtual ICurrencyGenerationInfo& CurrencyGenerationInfo() const = 0;
};
} // namespace Fennowick
