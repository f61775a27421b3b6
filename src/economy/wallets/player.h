#pragma once

#include "economy/catalog/inventory_model.h"
#include "economy/wallets/wallets_manager.h"

namespace Fennowick
{
/// What the player owns, over the saved player record.
class Player final : public Disposable
{
public:
    explicit Player(PlayerData& data);

    int Karma;
    Fennowick::WalletsManager WalletsManager;
    InventoryModel Inventory;
};
} // namespace Fennowick
