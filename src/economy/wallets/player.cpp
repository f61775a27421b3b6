/*
 * Writes the player record as indented JSON and builds the player over that record, which must
 * outlive it because the wallets work on it in place.
 */
#include "economy/wallets/player.h"

#include "economy/wallets/player_data.h"

namespace Fennowick
{

std::string PlayerData::ToString() const
{
    constexpr int readableIndent = 2;
    return WriteValue(*this).ToJson(readableIndent);
}

Player::Player(PlayerData& data) : Karma(data.Karma), WalletsManager(data), Inventory(data.Inventory) {}
}
