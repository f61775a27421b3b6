#pragma once

#include "economy/epic/epic_upgrade_model.h"

namespace Fennowick
{
class IWalletsProvider;

/// The open city's permanent upgrades, sold level by level for hard currency.
class IEpicUpgradeManagerModel : public Disposable
{
public:
    /// After a purchase, and after the remote table changed.
    Event<> OnUpgradeChange;
    /// With the upgrade's id.
    Event<int> OnUpgradeBought;

    virtual const std::vector<EpicUpgradeModel>& Upgrades() const = 0;
    virtual IEpicUpgradeModifiers& Modifiers() = 0;
    /// Does nothing when the wallet refuses the price; fails at the last level.
    virtual void BuyUpgrade(int id) = 0;
    virtual EpicUpgradeModel& GetUpgrade(int id) = 0;
};

class EpicUpgradeManagerModel final : public IEpicUpgradeManagerModel
{
public:
    EpicUpgradeManagerModel(MapId map, EpicUpgradeProgressData& progress, IEpicUpgradeSettings& settings,
                            IWalletsProvider& wallets);

    const std::vector<EpicUpgradeModel>& Upgrades() const override { return upgrades; }
    IEpicUpgradeModifiers& Modifiers() override { return modifiers; }
    void BuyUpgrade(int id) override;
    EpicUpgradeModel& GetUpgrade(int id) override;

private:
    void EvaluateActiveUpgrades();

    MapId map;
    EpicUpgradeProgressData& progress;
    IEpicUpgradeSettings& settings;
    IWalletsProvider& wallets;
    EpicUpgradeModifiers modifiers;
    std::vector<EpicUpgradeModel> upgrades;
};
} // namespace Fennowick
