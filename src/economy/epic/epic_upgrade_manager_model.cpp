/*
 * Sells one city's permanent upgrades. The list is rebuilt from the settings at construction and
 * at each settings update, while the bought levels stay in the shared progress data, so a rebuild
 * loses no purchase.
 */
#include "economy/epic/epic_upgrade_manager_model.h"

#include "economy/wallets/wallets_provider.h"

#include <algorithm>
#include <fmt/core.h>

namespace Fennowick
{
EpicUpgradeManagerModel::EpicUpgradeManagerModel(MapId map, EpicUpgradeProgressData& progress,
                                                 IEpicUpgradeSettings& settings, IWalletsProvider& wallets)
    : map(map), progress(progress), settings(settings), wallets(wallets), modifiers(progress, settings)
{
    subscriptions += settings.OnUpdate.Subscribe([this] { EvaluateActiveUpgrades(); });
    EvaluateActiveUpgrades();
}

void EpicUpgradeManagerModel::BuyUpgrade(int id)
{
    // A copy, so a rebuild of the list during the payment cannot pull it away; it still raises the
    // level in the shared progress.
    EpicUpgradeModel upgrade = GetUpgrade(id);
    // Must come before the payment: the model's own check in BuyUpgrade would throw only after the
    // wallet was charged.
    upgrade.RequireNextLevel();
    if (!wallets.HardCurrencyWallet().Spend(upgrade.NextUpgradeCost().IntValue()))
        return;
    upgrade.BuyUpgrade();
    modifiers.RefreshModifiers();
    OnUpgradeChange.Raise();
    OnUpgradeBought.Raise(id);
}

EpicUpgradeModel& EpicUpgradeManagerModel::GetUpgrade(int id)
{
    const auto found = std::ranges::find(upgrades, id, &EpicUpgradeModel::Id);
    if (found == upgrades.end())
        throw KeyNotFoundError(fmt::format("This city has no upgrade {}.", id));
    return *found;
}

void EpicUpgradeManagerModel::EvaluateActiveUpgrades()
{
    // Ends every reference to an element that GetUpgrade or Upgrades gave out.
    upgrades.clear();
    const auto current = settings.Value();
    for (const EpicUpgradeData& upgrade : current->EpicUpgrades)
        if (upgrade.MapId == map)
            upgrades.emplace_back(upgrade, progress);
    modifiers.RefreshModifiers();
    OnUpgradeChange.Raise();
}
}
