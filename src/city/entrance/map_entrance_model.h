/*
 * Declares the model that ties a city's entrance together: it builds the lanes' manager, the
 * bottleneck detector and the earnings figures, and passes their events on as its own. The saved
 * record is shared with the earnings figures, so an upgrade written here shows in them at once.
 * After construction, the production information and the waypoints still have to be set before
 * guests can be let in for money.
 */
#pragma once

#include "city/entrance/entrance.h"
#include "city/entrance/map_entrance_data.h"
#include "foundation/providers/time_provider.h"

namespace Fennowick
{

class EntranceBottleneckDetector;
class ICurrencyGenerationInfo;
class IEntranceBalanceModel;
class IGuestRate;
class ISoftCurrencyWalletModel;
class IWorkstationTimedBoostHandler;
class MapEntranceProductionStats;
struct CityServices;
struct MapModifiers;

/// The entrance of one city. It sells its levels for the city's money, writing them straight into its saved record, and
/// earns a ticket for every guest it lets in.
class MapEntranceModel final : public IMapEntranceModel
{
public:
    // The data, the balance and the services are kept by reference and must outlive the model.
    MapEntranceModel(Fennowick::MapId mapId, MapEntranceData& data, IEntranceBalanceModel& balance,
                     const IGuestRate& guestRate, const MapModifiers& modifiers, const CityServices& services);

    void SetCurrencyGenerationInfo(ICurrencyGenerationInfo& info);

    Fennowick::MapId MapId() const override { return mapId; }
    EntranceGuestInteractionManager& GuestInteractionManager() override { return guestInteractionManager; }
    const std::vector<EntranceQueueModel*>& Queues() const override;
    const std::vector<EntranceRoundRunner*>& RoundRunners() const override { return roundRunners; }
    Number CurrentIncome() const override;
    // Also run after each balance update, so it must be harmless to call when no prestige has
    // taken place.
    void OnPrestigeApplied() override;
    void SetExpressLineWaypoints(const Waypoints& waypoints) override;
    const std::vector<EntranceQueueModel*>& SetQueuesWaypoints(const std::vector<Waypoints>& queueWaypoints) override;

    int RoundTimeLevel() const override;
    int QueueLevel() const override;
    int MaxRoundTimeLevel() const override;
    int MaxQueueLevel() const override;
    Number RoundTimeUpgradeCost() const override;
    Number QueueUpgradeCost() const override;
    float CurrentRoundTime() const override;
    float NextRoundTime() const override;
    int CurrentQueueSize() const override;
    int NextQueueSize() const override;
    void UpgradeRoundTime() override;
    void UpgradeQueue() override;

    WorkstationId Id() const override { return WorkstationId::Entrance; }
    Number CurrentProductionPerSecond() const override;
    bool CanGenerate() const override { return true; }
    IProductionStats& Stats() override;

    Vector3 Position() const override { return position; }
    void SetPosition(Vector3 value) override { position = value; }
    void Interact() override { OnInteraction.Raise(Id()); }

private:
    void WhenDisposed() override;
    void HandleQueueCreated(EntranceQueueModel& queue);
    void ConsumeGuest(EntranceRoundRunner& runner);
    void ConsumeExpressGuest(IGuestModel& guest);
    void SellTicket();
    void ApplyRoundTime();

    // Members are initialised in the order declared here. The detector is built from the runner
    // and the clock below, so both must stay above it.
    Fennowick::MapId mapId;
    MapEntranceData& data;
    IEntranceBalanceModel& balance;
    ISoftCurrencyWalletModel& softCurrencyWallet;
    ICoroutineRunner& routineRunner;
    ITimeProvider& timeProvider;

    IWorkstationTimedBoostHandler& roundTimeBoost;
    MapEntranceProductionStats& productionStats;
    EntranceBottleneckDetector& bottleneckDetector;
    // Receives this model while it is still being constructed, so its constructor may subscribe to
    // events but must not ask for levels.
    EntranceGuestInteractionManager& guestInteractionManager;
    // One for each lane, open or closed, in the order of the lanes.
    std::vector<EntranceRoundRunner*> roundRunners;
    Vector3 position{};
};

}
