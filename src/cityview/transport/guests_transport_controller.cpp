/*
 * Links one bus to its passengers through a chain of events, where each step starts when the one
 * before ends. Arrival spawns the guests, the last spawn sends the bus off, and its departure
 * disposes the controller. The factory takes the bus from a pool and disposal despawns it.
 */
#include "cityview/transport/guests_transport_controller.h"

#include "city/guests/guests_transport_model.h"
#include "cityview/transport/guests_transport_view.h"
#include "foundation/pools/object_pool_manager.h"
#include "foundation/providers/random_provider.h"
#include "ui/audio/sound_effects_model.h"

namespace Fennowick
{

GuestsTransportController::GuestsTransportController(GuestsTransportView& bus, Owned<GuestsTransportModel> passengers,
                                                     Range<Vector3> disembarkRange, ISoundEffectsModel& soundEffects)
    : view(bus), model(std::move(passengers))
{
    model->SetDisembarkPoints(disembarkRange.Min, disembarkRange.Max);
    subscriptions += model->OnSpawnComplete.Subscribe([this] { view->Leave(); });
    subscriptions += view->OnArrive.Subscribe([this] { model->SpawnGuests(); });
    subscriptions += view->OnLeft.Subscribe([this] { Dispose(); });
    subscriptions +=
        view->OnPlayBusSound.Subscribe([&soundEffects](AudioSource& source) { soundEffects.PlayBus(source); });
    // Driving starts after all the subscriptions, so no event of the bus can be missed.
    view->Enter();
}

void GuestsTransportController::WhenDisposed()
{
    // The bus may already have been destroyed with its scene.
    if (view)
        view->Despawn();
    model.Reset();
    // Raised last, so listeners meet a controller that has let go of its bus and passengers.
    OnDisposed.Raise(*this);
}

Owned<GuestsTransportController> GuestsTransportFactory::Create(int guestCount, IGuestGeneratorModel& generator,
                                                                Range<Vector3> disembarkRange,
                                                                ISoundEffectsModel& soundEffects)
{
    ObjectPool& pool =
        ObjectPoolManager::Instance().GetOrCreatePool("GuestsTransportViewPool", Template("GuestsTransportView"));
    auto& view = pool.GetElement<GuestsTransportView>();
    // A pooled bus may come from an earlier visit, so its parent, position and active state are
    // set afresh.
    view.GetNode().SetParent(nullptr);
    view.GetNode().SetPosition(Vector3(0));
    view.GetNode().SetActive(true);
    auto model = MakeOwned<GuestsTransportModel>(guestCount, view, generator, RandomProvider::Instance());
    return MakeOwned<GuestsTransportController>(view, std::move(model), disembarkRange, soundEffects);
}

}
