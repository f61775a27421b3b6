/*
 * Declares the remote balance object, and names the settings source that GameBalance reads and the
 * adapter over that object.
 */
#pragma once

#include "economy/balance/balance_data.h"
#include "foundation/settings/remote_settings.h"

namespace Fennowick
{
namespace RemoteSettings
{
extern RemoteConfigObject<Fennowick::GameBalanceData> GameBalance;
}

using IGameBalanceSettings = SettingsSource<GameBalanceData>;
using RemoteGameBalanceSettings = RemoteAdapter<RemoteSettings::GameBalance>;
} // namespace Fennowick
