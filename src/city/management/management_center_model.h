#pragma once

#include "city/management/management_center.h"

#include <map>

namespace Fennowick
{

class ICityAnalytics;
class IGameBalance;
class ISoftCurrencyWalletModel;
class IWalletsProvider;
struct CityServices;
struct GameContextData;
struct MapModifiers;

/// The management centre of the open city. It creates and owns that city's venues. It only takes the price of a new
/// city and announces the change: the map manager carries it out.
class ManagementCenterModel final : public IManagementCenterModel
{
public:
    ManagementCenterModel(const std::map<MapId, GameContextData>& allGameData, GameContextData& gameData,
                          const MapModifiers& modifiers, const CityServices& services);

    const std::vector<IMapAttractionModel*>& UnlockableEntities() const override { return unlockableEntities; }
    const OrderedMap<MapId, IMapBalance*>& Maps() const override;
    MapId CurrentMap() const override;
    MapId HighestAvailableMap() const override { return highestAvailableMap; }
    bool NewMapAvailable() const override { return CanUnlockNewMap(FirstUnreachedMap()); }
    bool IsNextEntityAvailable() const override;
    int TotalAttractionsBuilt() const override;
    IMapAttractionModel* NextEntityToUnlock() const override { return nextEntityToUnlock; }

    void BuildEntity(WorkstationId id) override;
    void Interact() override { OnManagementCenterInteraction.Raise(); }
    void OpenCityManagement() override { OnCityManagementInteraction.Raise(); }
    void PromptUnlockNewMap(MapId map) override;
    void EarnInitialCurrency() override;
    void ChangeMap(MapId map) override;
    void ConfirmUnlockNewMap(MapId map) override;

    bool IsCurrent(MapId map) const override { return map == CurrentMap(); }
    bool IsAvailable(MapId map) const override;
    bool IsUnlocked(MapId map) const override;
    bool IsLocked(MapId map) const override { return map >= FirstUnreachedMap(); }
    bool CanUnlockNewMap(MapId map) const override;
    int GetAttractionsBuilt(MapId map) const override;

    /// The city after the open one; `Invalid` when there is none.
    MapId NextMap() const;
    const std::map<MapId, GameContextData>& AllGameData() const { return allGameData; }

private:
    /// `Invalid` once the last city has been reached.
    MapId FirstUnreachedMap() const;
    void EvaluateHighestAvailableMap();
    void EvaluateNextEntityToUnlock();
    void OnMoneyChange();

    const std::map<MapId, GameContextData>& allGameData;
    const GameContextData& gameData;
    IGameBalance& balance;
    IWalletsProvider& walletProvider;
    ISoftCurrencyWalletModel& localWallet;
    ICityAnalytics& analytics;

    std::vector<IMapAttractionModel*> unlockableEntities;
    IMapAttractionModel* nextEntityToUnlock = nullptr;
    MapId highestAvailableMap = MapId::Invalid;
    bool previousUnlockState = false;
    bool previousPrestigeState = false;
};

}
