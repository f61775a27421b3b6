/*
 * Keeps the player's hard-currency wallet and a separate soft-currency wallet for each map. The
 * active one is looked up by the current map at every call, so a reference kept across a change of
 * map still means the old map's wallet.
 */
#pragma once

#include "economy/wallets/wallets_provider.h"

#include <map>

namespace Fennowick
{
struct PlayerData;

/// All wallets of a loaded save, and which city's is in use.
class WalletsManager final : public IWalletsProvider
{
public:
    static constexpr int StartingMoney = 150;

    explicit WalletsManager(PlayerData& data);

    Fennowick::HardCurrencyWallet& HardCurrencyWallet() override { return hardWallet; }
    ISoftCurrencyWalletModel& GetSoftCurrencyWallet(MapId map) override;
    ISoftCurrencyWalletModel& GetActiveSoftCurrencyWallet() override { return GetSoftCurrencyWallet(activeMap); }
    const std::map<MapId, SoftCurrencyWalletModel>& SoftCurrencyWallet() const { return softWallets; }

    void OnGameContextChange(MapId map);

private:
    PlayerData& data;
    Fennowick::HardCurrencyWallet hardWallet;
    // Adding a wallet leaves references to the others valid, as map entries don't move.
    std::map<MapId, SoftCurrencyWalletModel> softWallets;
    MapId activeMap = MapId::Map0;
};
} // namespace Fennowick
