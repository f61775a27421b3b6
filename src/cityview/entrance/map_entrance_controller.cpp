/*
 * Connects the entrance model to its building. The building's look arrives asynchronously, and its
 * arrival drives the rest: waypoints go to the model, queues are paired with lanes, signs are set
 * and timers built. After that, consumed guests set off coins at their lane, and queue upgrades
 * refresh the signs.
 */
#include "cityview/entrance/map_entrance_controller.h"

#include "city/entrance/entrance_queue_model.h"
#include "city/rounds/round_runners.h"
#include "cityview/effects/currency_particle.h"
#include "cityview/entities/mesh_evolution.h"
#include "ui/audio/sound_effects_model.h"

namespace Fennowick
{
namespace
{

/// The entrance keeps its first look.
class EntranceEvolutionController final : public MeshEvolutionController
{
public:
    using MeshEvolutionController::MeshEvolutionController;

private:
    // Constant, so the look is requested once and later evaluations find nothing new.
    int CurrentIndex() const override { return 0; }
};

}

MapEntranceController::MapEntranceController(IMapEntranceModel& entrance, IEpicUpgradeManagerModel& epicUpgrades,
                                             MapEntranceView& building, ISoundEffectsModel& sounds)
    : MapEntityController(entrance, epicUpgrades, building, sounds)
{
    model.ExitPosition = view->ExitPosition().Position();
    view->SetCurrencyParticlesTexture(CoinTextureOf(model.MapId()));

    subscriptions += model.OnGuestConsumed.Subscribe([this](EntranceQueueModel& queue, IGuestModel&) {
        // `at` relies on the pairing made in `OnMeshChanged`; a queue without a lane would throw.
        view->PlayParticles(*queues.at(&queue));
        audioModel.PlayGuestSoftCurrency(view->AudioSource());
    });
    subscriptions += model.OnExpressGuestConsumed.Subscribe([this] { view->PlayParticles(view->ExpressLineView()); });
    subscriptions += model.OnQueueUpgrade.Subscribe([this] { EvaluateQueueViewsStatus(); });
    subscriptions += view->OnEarlyMeshChanged.Subscribe([this] { OnMeshChanged(); });
    // Comes after the subscription above, so that the arrival of the first look cannot be missed.
    Own<EntranceEvolutionController>(*view).Initialize();
}

void MapEntranceController::WhenDisposed()
{
    MapEntityController::WhenDisposed();
    timers.clear();
}

void MapEntranceController::OnMeshChanged()
{
    std::vector<Waypoints> lanes;
    for (const Handle<MapEntranceQueueView>& lane : view->QueueViews())
        lanes.push_back(lane->Waypoints());
    model.SetQueuesWaypoints(lanes);
    model.SetExpressLineWaypoints(view->ExpressLineView().Waypoints());

    // The old entries point to lanes of the previous look.
    queues.clear();
    for (size_t index = 0; EntranceQueueModel * queue : model.Queues())
    {
        // Pairs by position: queue 0 gets lane 0, queue 1 gets lane 1. The look needs at least as
        // many lanes as there are queues, or `at` throws; extra lanes stay unpaired.
        queues[queue] = view->QueueViews().at(index++);
        // Must be set before `CreateTimers`, which places each dial under this pivot.
        queue->TimerPivot = queues[queue]->TimerPivot();
    }
    EvaluateQueueViewsStatus();
    CreateTimers();
}

void MapEntranceController::EvaluateQueueViewsStatus()
{
    // Does nothing while `queues` is empty, as it is when an upgrade comes before the look.
    for (const auto& [queue, lane] : queues)
        queue->IsBuilt ? lane->SetAsOpen() : lane->SetAsClosed();
}

void MapEntranceController::CreateTimers()
{
    // Drops the controllers of the old dials first, so that a queue never has two.
    timers.clear();
    for (size_t index = 0; const EntranceQueueModel* queue : model.Queues())
        timers.push_back(MakeOwned<MapEntityTimerUIController>(
            *model.RoundRunners().at(index++), MapEntityTimerUIViewFactory::Create(*queue->TimerPivot)));
}

}
