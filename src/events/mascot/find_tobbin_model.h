#pragma once

#include "economy/ids/workstation_id.h"
#include "events/mascot/find_tobbin_spawner_model.h"

namespace Fennowick
{

class IMapAttractionModel;
class ITutorialStepStateProvider;
class CollectibleCardCollectionModel;
class HardCurrencyWallet;

/// The mascot hunt, as the rest of the game sees it. It opens once the mascot's lesson is complete and the first city
/// has its third venue, and it keeps the mascot who is out in whichever city is open.
class FindTobbinModel : public Disposable
{
public:
    static constexpr WorkstationId REQUIRED_WORKSTATION = WorkstationId::Workstation3;

    /// A mascot is to be shown, the cycle's or the tutorial's.
    Event<const std::shared_ptr<TobbinModel>&> OnSpawn;
    Event<> OnNewCycleStarted;
    /// The cycle's mascot has appeared, been found or moved.
    Event<> OnTobbinActiveChange;
    /// Not raised if the hunt is open from the start of the session.
    Event<> OnFeatureEnabled;

    FindTobbinModel(Owned<FindTobbinSpawnerModel> spawner, const IFindTobbinSettings& settings,
                    IManagementCenterWrapper& managementCenter, ITutorialStepStateProvider& tutorial);

    bool IsFeatureAvailable() const;
    /// Null while none is out.
    const std::shared_ptr<TobbinModel>& ActiveTobbin() const { return activeTobbin; }
    bool IsTobbinActive() const { return activeTobbin && activeTobbin->IsAvailable(); }
    int SpawnedTobbinsInCycle() const { return spawner->SpawnedTobbinsInCycle(); }
    int FoundTobbinsInCycle() const { return spawner->FoundTobbinsInCycle(); }
    int MaxTobbinsPerCycle() const { return settings->MaxTobbinsPerCycle; }

    /// Once, when a city's models exist.
    void Initialize();
    void OnMapChange(MapId mapId);
    /// Shows a mascot who is not part of the cycle.
    std::shared_ptr<TobbinModel> SpawnUntrackedTobbin(Vector3 position);

private:
    void WhenDisposed() override;
    IMapAttractionModel* RequiredVenue() const;
    void TryOpenGate();
    void HandleSpawn(const std::shared_ptr<TobbinModel>& tobbin);
    void DropActiveTobbin();
    void MoveActiveTobbin(MapId mapId);

    Owned<FindTobbinSpawnerModel> spawner;
    const IFindTobbinSettings& settings;
    IManagementCenterWrapper& managementCenter;
    ITutorialStepStateProvider& tutorial;
    std::shared_ptr<TobbinModel> activeTobbin;
    Subscription find;
    Subscriptions gate;
};

using IFindTobbinModel = FindTobbinModel;

/// What the hunt pays with and runs on: the session's.
struct TobbinHuntServices
{
    CollectibleCardCollectionModel& Collection;
    HardCurrencyWallet& Wallet;
    ICoroutineRunner& Runner;
};

namespace FindTobbinModelFactory
{
Owned<FindTobbinModel> Create(FindTobbinSpawnerData& data, IManagementCenterWrapper& managementCenter,
                              IMapModelWrapper& modelWrapper, CollectibleCardDatabase& cardDatabase,
                              IAnalytics& analytics, ITutorialStepStateProvider& tutorial,
                              const TobbinHuntServices& hunt);
}

}
