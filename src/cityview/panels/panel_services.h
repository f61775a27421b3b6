#pragma once

#include "economy/ids/map_id.h"
#include "foundation/prelude.h"

#include <functional>
#include <map>

namespace Fennowick
{
class CameraDrag;
class HardCurrencyParticles;
class ICurrencyGenerationInfo;
class ITimedBoostProvider;
class ITutorialStepStateProvider;
struct GameContextData;
class IEpicUpgradeManagerModel;
class ISoftCurrencyWalletModel;
class ISoundEffectsModel;

/// What the upgrade panels need of the open city and of the session. All of it outlives their controllers; the set-up
/// of the city hands it over.
struct PanelServices
{
    IEpicUpgradeManagerModel& EpicUpgrades;
    ISoftCurrencyWalletModel& Wallet;
    ISoundEffectsModel& Sounds;
    Handle<CameraDrag> Camera;
    HardCurrencyParticles& Particles;
    /// The open city.
    MapId City;
    ITutorialStepStateProvider& Tutorial;
    /// Where the panels' popups are made.
    Handle<Node> Popups;
    /// The record of every city reached, and the income boosts, for the earnings of the cities that are not open.
    std::map<MapId, GameContextData>& Cities;
    ITimedBoostProvider& IncomeBoost;
    /// The production of a city that is not open, from its record.
    std::function<ICurrencyGenerationInfo&(GameContextData&)> ProductionWithoutScene;
};
}
