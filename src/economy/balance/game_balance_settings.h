#pragma once

#include "app/config/remote_settings.h"
#include "economy/balance/balance_data.h"

namespace Fennowick
{
namespace RemoteSettings
{
extern RemoteConfigObject<Fennowick::GameBalanceData> GameBalance;
}

using IGameBalanceSettings = SettingsSource<GameBalanceData>;
using RemoteGameBalanceSettings = RemoteAdapter<RemoteSettings::GameBalance>;
} // namespace Fennowick
