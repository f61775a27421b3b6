#include "economy/wallets/player.h"

#include "economy/wallets/player_data.h"

namespace Fennowick
{
Player::Player(PlayerData& data) : Karma(data.Karma), WalletsManager(data), Inventory(data.Inventory) {}
}
