/*
 * Runs the mascot hunt between the spawner, which keeps the cycle, and the listeners that show it.
 * Initialize starts the spawner at once if the hunt is available, or else waits on a gate of two
 * subscriptions until it is. From then on a spawned mascot becomes the active one, is moved to the
 * open city and is announced. He stays active until he is found, a new cycle starts or the model
 * is disposed of. The factory at the end builds the spawner and hands it to the model.
 */
#include "events/mascot/find_tobbin_model.h"

#include "city/management/management_center.h"
#include "city/venues/attraction.h"
#include "economy/ids/tutorial_step_state_provider.h"
#include "economy/wallets/player.h"
#include "events/cards/collectible_card_manager.h"
#include "foundation/timers/coroutine_runner.h"
#include "services/analytics/analytics_manager.h"

namespace Fennowick
{

FindTobbinModel::FindTobbinModel(Owned<FindTobbinSpawnerModel> cycle, const IFindTobbinSettings& settings,
                                 IManagementCenterWrapper& managementCenter, ITutorialStepStateProvider& tutorial)
    : spawner(std::move(cycle)), settings(settings), managementCenter(managementCenter), tutorial(tutorial)
{
    subscriptions += spawner->OnSpawn.Subscribe([this](const auto& tobbin) { HandleSpawn(tobbin); });
    // A mascot nobody found does not outlive his cycle. He is dropped before the event is raised,
    // so its listeners find no active mascot.
    subscriptions += spawner->OnNewCycleStarted.Subscribe([this] {
        DropActiveTobbin();
        OnNewCycleStarted.Raise();
    });
}

// Searches the open city only, and gives null where that city has no such venue.
IMapAttractionModel* FindTobbinModel::RequiredVenue() const
{
    for (IMapAttractionModel* venue : managementCenter.Current()->UnlockableEntities())
        if (venue->Id() == REQUIRED_WORKSTATION)
            return venue;
    return nullptr;
}

bool FindTobbinModel::IsFeatureAvailable() const
{
    if (!tutorial.IsStepComplete(TutorialStepId::TobbinTutorialStep))
        return false;
    const IMapAttractionModel* venue = RequiredVenue();
    // The venue counts only on Map0: on a later map the completed lesson is enough, whether or not
    // the venue is there or built.
    return managementCenter.Current()->CurrentMap() > MapId::Map0 || (venue && venue->IsEntityBuilt());
}

void FindTobbinModel::Initialize()
{
    if (IsFeatureAvailable())
    {
        spawner->Initialize();
        return;
    }
    // The two conditions can be met in either order, so each has its own subscription. If the
    // lesson ends while the venue is unbuilt, TryOpenGate returns with the gate intact, and the
    // building of the venue opens it later.
    if (IMapAttractionModel* venue = RequiredVenue())
        gate += venue->OnAttractionBuilt.Subscribe([this] { TryOpenGate(); });
    gate += tutorial.OnStepCompleted.Subscribe([this](TutorialStepId step) {
        if (step == TutorialStepId::TobbinTutorialStep)
            TryOpenGate();
    });
}

void FindTobbinModel::TryOpenGate()
{
    if (!IsFeatureAvailable())
        return;
    // Cleared before the spawner starts, so that no later venue or lesson event can initialize it
    // a second time.
    gate.Clear();
    spawner->Initialize();
    OnFeatureEnabled.Raise();
}

void FindTobbinModel::HandleSpawn(const std::shared_ptr<TobbinModel>& tobbin)
{
    // Set before any event is raised, so listeners that ask for the active mascot already get this
    // one.
    activeTobbin = tobbin;
    find = tobbin->OnInteract.Subscribe([this] {
        // Dropped first, so that listeners to the change see that no mascot is out.
        DropActiveTobbin();
        OnTobbinActiveChange.Raise();
    });
    // His place was drawn when he was scheduled, perhaps in another city.
    MoveActiveTobbin(managementCenter.Current()->CurrentMap());
    // Raised only after the move, as the listeners place their view by the mascot they are given.
    OnSpawn.Raise(tobbin);
    OnTobbinActiveChange.Raise();
}

void FindTobbinModel::DropActiveTobbin()
{
    find.Unsubscribe();
    activeTobbin.reset();
}

void FindTobbinModel::OnMapChange(MapId mapId)
{
    MoveActiveTobbin(mapId);
    OnTobbinActiveChange.Raise();
}

void FindTobbinModel::MoveActiveTobbin(MapId mapId)
{
    // A mascot already in this city keeps his place; a new one is drawn only when the city
    // differs.
    if (!activeTobbin || activeTobbin->MapId() == mapId)
        return;
    activeTobbin->SetMapId(mapId);
    activeTobbin->SetPosition(spawner->GetRandomTobbinPosition(mapId));
}

// Leaves the active mascot and his subscription alone. Finding this one therefore raises no
// OnTobbinActiveChange here, and a city change does not move him; the caller keeps track of him
// through the returned pointer.
std::shared_ptr<TobbinModel> FindTobbinModel::SpawnUntrackedTobbin(Vector3 position)
{
    std::shared_ptr<TobbinModel> tobbin = spawner->SpawnTutorialTobbin();
    tobbin->SetPosition(position);
    OnSpawn.Raise(tobbin);
    return tobbin;
}

void FindTobbinModel::WhenDisposed()
{
    gate.Clear();
    DropActiveTobbin();
    // The cycle's counters read through the spawner, so they must not be asked for after this.
    spawner.Reset();
}

Owned<FindTobbinModel> FindTobbinModelFactory::Create(FindTobbinSpawnerData& data,
                                                      IManagementCenterWrapper& managementCenter,
                                                      IMapModelWrapper& modelWrapper,
                                                      CollectibleCardDatabase& cardDatabase, IAnalytics& analytics,
                                                      ITutorialStepStateProvider& tutorial,
                                                      const TobbinHuntServices& hunt)
{
    const auto& reward = RemoteFindTobbinRewardSettings::Instance();
    const IFindTobbinSettings& settings = RemoteTobbinSettings::Instance();
    IDateTimeProvider& clock = DateTimeProvider::Instance();
    IRandomProvider& random = RandomProvider::Instance();

    // The factory gets the reward settings as a source, while the card factory inside it gets the
    // value read at this moment.
    const TobbinModelFactory mascots{reward,
                                     modelWrapper,
                                     CollectibleCardFactory(cardDatabase, *reward.Value(), random),
                                     hunt.Collection,
                                     hunt.Wallet,
                                     cardDatabase,
                                     clock};
    auto spawner = MakeOwned<FindTobbinSpawnerModel>(settings, data, hunt.Runner, clock, managementCenter, mascots,
                                                     AnalyticsManager::Instance(), random, analytics);
    // The model takes over the spawner and shares its settings source, so both read the same
    // limits.
    return MakeOwned<FindTobbinModel>(std::move(spawner), settings, managementCenter, tutorial);
}

}
