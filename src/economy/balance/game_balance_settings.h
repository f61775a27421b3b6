#pragma once

#include "app/config/remote_settings.h"
#include "economy/balance/balance_data.h"

namespace Velmora::RemoteConfig::RemoteSettings {
extern RemoteConfigObject<Fennowick::GameBalanceData> GameBalance;
}

namespace Fennowick {
using IGameBalanceSettings = SettingsSource<GameBalanceData>;
using RemoteGameBalanceSettings = RemoteAdapter<RemoteSettings::GameBalance>;
} // namespace Fennowick
