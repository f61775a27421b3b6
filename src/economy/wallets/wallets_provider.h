#pragma once

#include "economy/ids/map_id.h"
#include "economy/wallets/wallet.h"

namespace Fennowick
{
class ISoftCurrencyWalletProvider
{
public:
    virtual ~ISoftCurrencyWalletProvider() = default;

    /// On every change of city.
    Event<> OnActiveSoftCurrencyWalletChange;

    /// A city that has no wallet yet gets one, with its starting money, the
    /// moment anybody asks.
    virtual ISoftCurrencyWalletModel& GetSoftCurrencyWallet(MapId map) = 0;
    virtual ISoftCurrencyWalletModel& GetActiveSoftCurrencyWallet() = 0;
};

/// How every feature reaches the player's money. The wallets live as long as
/// the loaded save.
class IWalletsProvider : public ISoftCurrencyWalletProvider
{
public:
    virtual Fennowick::HardCurrencyWallet& HardCurrencyWallet() = 0;
};
} // namespace Fennowick
