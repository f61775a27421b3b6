#include "economy/wallets/wallets_manager.h"

#include "economy/wallets/player_data.h"

#include <cmath>
#include <fmt/core.h>

namespace Fennowick
{
// The saved amounts are finite and not negative: reading the save sees to that.
WalletsManager::WalletsManager(PlayerData& data) : data(data), hardWallet(data.HardCurrency)
{
    for (auto& [city, record] : data.SoftCurrencyWallets)
        softWallets.try_emplace(static_cast<MapId>(city), record);
}

ISoftCurrencyWalletModel& WalletsManager::GetSoftCurrencyWallet(MapId map)
{
    auto [entry, isNew] = softWallets.try_emplace(map, data.SoftCurrencyWallets[static_cast<int>(map)]);
    if (isNew)
        entry->second.Earn(Number(StartingMoney), CurrencyEarnSource::Prestige);
    return entry->second;
}

void WalletsManager::OnGameContextChange(MapId map)
{
    activeMap = map;
    OnActiveSoftCurrencyWalletChange.Raise();
}
}
