#include "economy/wallets/wallets_manager.h"

#include "economy/wallets/player_data.h"

#include <cmath>
#include <fmt/core.h>

namespace Fennowick
{
namespace
{
/// Only a damaged save holds such an amount. A debt would swallow what the player earns or buys next, and no earning
/// ever turns a NaN back into money.
template <class T>
void Repair(CurrencyData<T>& record)
{
    for (T* amount : {&record.Current, &record.TotalEarned})
    {
        const double plain = static_cast<double>(*amount);
        if (!std::isnan(plain) && *amount >= T{})
            continue;
        Log::Warning(fmt::format("A saved wallet held {}, which is reset to zero.", plain));
        *amount = T{};
    }
}
}

WalletsManager::WalletsManager(PlayerData& data) : data(data), hardWallet(data.HardCurrency)
{
    Repair(data.HardCurrency);
    for (auto& [city, record] : data.SoftCurrencyWallets)
    {
        Repair(record);
        softWallets.try_emplace(static_cast<MapId>(city), record);
    }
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
