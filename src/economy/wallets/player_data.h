#pragma once

#include "economy/catalog/inventory_data.h"
#include "economy/wallets/currency_data.h"
#include "foundation/number/number.h"
#include "foundation/prelude.h"

#include <map>

namespace Fennowick
{

/// What the player owns across all cities. The wallets and the inventory work on these very records.
struct PlayerData
{
    InventoryData Inventory;
    CurrencyData<int> HardCurrency;
    /// By the city's number.
    std::map<int, CurrencyData<Number>> SoftCurrencyWallets;
    int Karma = 0;

    std::string ToString() const;

    static void Describe(auto& fields, auto& self)
    {
        fields("inventory", self.Inventory);
        fields("hardCurrency", self.HardCurrency);
        fields("softCurrencyWallets", self.SoftCurrencyWallets);
        fields("karma", self.Karma);
    }
};

}
