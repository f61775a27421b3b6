/*
 * Ties one venue's saved record, balance, wallets and boosts to the parts that handle its queue,
 * rounds and scores. Game code reaches it through IMapAttractionModel, while the scene pushes in
 * position, waypoints and seats through the setters. Some parts are members and live and die with
 * the model; the others are references, which must stay valid for as long as the model uses them.
 * A prestige comes in through OnPrestigeApplied and ends up in RefreshValues, as an ordinary
 * refresh does.
 */
#pragma once

#include "city/venues/attraction.h"
#include "city/venues/attraction_guest_manager.h"
#include "city/venues/attraction_score_manager.h"
#include "city/venues/map_attraction_model_analytics.h"

namespace Fennowick
{

// The types declared here are used below by reference only, so a declaration is enough. Holding
// one by value would need its full header.
class AttractionRoundRunner;
class HardCurrencyWallet;
class ISoftCurrencyWalletModel;
class IWorkstationBalanceModel;
class IWorkstationTimedBoostHandler;
class MapAttractionProductionStats;
struct CityServices;
struct GameContextData;
struct MapAttractionData;
struct MapModifiers;

/// One sports venue. It sells its levels for the city's money, writing them straight into its saved record, and runs
/// rounds for the guests in its queue. A guest pays on joining that queue.
class MapAttractionModel final : public IMapAttractionModel
{
public:
    MapAttractionModel(Fennowick::MapId mapId, const GeneralGameSettingsData& gameSettings, GameContextData& gameData,
                       MapAttractionData& data, IWorkstationBalanceModel& balance, const MapModifiers& modifiers,
                       const CityServices& services);

    IGuestInteractable& GuestInteractionManager() override { return guestInteractionManager; }
    // AttractionRoundRunner is only declared above, and converting it to an interface needs the
    // full type, so this body cannot sit inline like its neighbours. The same goes for Stats().
    IRoundRunner& RoundRunner() override;
    IScoreable& ScoreManager() override { return scoreManager; }
    float RoundDuration() const override;
    int BonusLevelHardCurrencyReward() const override;
    void OnPrestigeApplied() override { RefreshValues(true); }

    // The accessor shares its name with its type, so inside this class the type has to be spelled
    // Fennowick::MapId.
    Fennowick::MapId MapId() const override { return mapId; }
    Fennowick::MapId MinimumPrestige() const override;
    // Strictly below: with a minimum of map 3 the venue is locked on map 2 and open on map 3. It
    // is worked out on each call, so no refresh is needed for it.
    bool IsEntityLocked() const override { return CurrentMap() < MinimumPrestige(); }
    WorkstationId Id() const override;

    Number BuildCost() const override;
    bool IsEntityBuilt() const override;
    void Build() override;

    int IncomeLevel() const override;
    int CapacityLevel() const override;
    int QueueLevel() const override;
    int MaxIncomeLevel() const override;
    int MaxCapacityLevel() const override;
    int MaxQueueLevel() const override;
    Number IncomeUpgradeCost() const override;
    Number CapacityUpgradeCost() const override;
    Number QueueUpgradeCost() const override;
    Number CurrentIncome() const override;
    int CurrentCapacity() const override;
    int CurrentQueueSize() const override;
    Number NextIncome() const override;
    int NextCapacity() const override;
    int NextQueueSize() const override;
    // This and NextLevelBonus return stored fields, so they are as current as the last write to
    // those fields.
    LevelBonusInterval BonusLevelInterval() const override { return bonusLevelInterval; }
    float NextLevelBonus() const override { return nextLevelBonus; }
    void UpgradeIncome() override;
    void UpgradeCapacity() override;
    void UpgradeQueue() override;

    Number CurrentProductionPerSecond() const override;
    bool CanGenerate() const override { return IsEntityBuilt(); }
    IProductionStats& Stats() override;

    Vector3 Position() const override { return position; }
    void SetPosition(Vector3 value) override { position = value; }
    // The id goes with the event, so one listener can serve several venues and still tell them
    // apart.
    void Interact() override { OnInteraction.Raise(Id()); }

    Fennowick::MapId CurrentMap() const;
    IWorkstationTimedBoostHandler& IncomeBoostModifier() const { return incomeBoost; }
    // A const model still gives out a queue that can be changed, since constness does not reach
    // through a reference member.
    QueueModel<IGuestModel>& Queue() const { return queue; }
    int QueueCapacity() const { return queue.Capacity(); }
    float QueueSpacing() const { return queue.Spacing(); }
    QueueWaypointOffset GetOffsetInQueueByDistance(float distance) const
    {
        return queue.GetOffsetInQueueByDistance(distance);
    }

    // The scene hands these over whenever one of the venue's looks changes.
    void SetQueueWaypoints(const Waypoints& waypoints) { queue.SetWaypoints(waypoints); }
    void SetExitLineWaypoints(const Waypoints& waypoints) { exitLine.SetWaypoints(waypoints); }
    // Taken by value, so the caller decides whether to give its seats away or keep a copy.
    void SetGrandstandSeats(GrandstandSeats seats) { grandstand.SetSeats(std::move(seats)); }

    void RefreshValues(bool prestigeApplied = false);

private:
    void WhenDisposed() override;
    void RunRounds();
    void UpdateBonusInterval();
    void AnnounceProduction();

    // Members are initialised in the order they stand here, whatever the order of an initialiser
    // list, so one that is built from another has to come after it.
    Fennowick::MapId mapId;
    const GameContextData& gameData;
    // A reference, not a copy. MapAttractionProductionStats reads its levels from such a record at
    // each call, so a level written here shows at once in stats that share the record.
    MapAttractionData& data;
    IWorkstationBalanceModel& balance;
    ISoftCurrencyWalletModel& softCurrencyWallet;
    HardCurrencyWallet& hardCurrencyWallet;
    MapAttractionModelAnalytics analytics;

    IWorkstationTimedBoostHandler& incomeBoost;
    MapAttractionProductionStats& productionStats;
    QueueModel<IGuestModel>& queue;
    ExitLineModel exitLine;
    GrandstandModel grandstand;
    AttractionGuestManager& guestManager;
    AttractionGuestInteractionManager guestInteractionManager;
    AttractionRoundRunner& roundRunner;
    AttractionScoreManager scoreManager;

    Vector3 position{};
    LevelBonusInterval bonusLevelInterval;
    float nextLevelBonus = 0;
};

}
