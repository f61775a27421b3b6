#pragma once

#include "foundation/prelude.h"

namespace Fennowick
{
class CameraDrag;
class HardCurrencyParticles;
class IEpicUpgradeManagerModel;
class ISoftCurrencyWalletModel;
class ISoundEffectsModel;

/// What the upgrade panels need of the open city and of the session. All of it outlives their controllers.
struct PanelServices
{
    IEpicUpgradeManagerModel& EpicUpgrades;
    ISoftCurrencyWalletModel& Wallet;
    ISoundEffectsModel& Sounds;
    Handle<CameraDrag> Camera;
    HardCurrencyParticles& Particles;
};
}
