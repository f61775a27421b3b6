/*
 * Builds a working city by loading its scene, creating the models on top of it and handing them
 * the positions where guests walk, queue and sit. The constructor keeps a strict order: scene,
 * models, spawn points and exits, entrance and venues, and only once loading has settled do guests
 * and stalls start. Later changes to the mesh of a line or stand pass through the handlers set up
 * here into the venue's model.
 */
#include "pacing/town.h"

#include "city/generators/timed_generator_model.h"
#include "cityview/entrance/map_entrance_view.h"
#include "cityview/generators/timed_generator_view.h"
#include "cityview/scene/map_view.h"
#include "cityview/venues/map_attraction_view.h"
#include "cityview/venues/venue_evolution.h"
#include "engine/core/frame.h"
#include "engine/core/threads.h"
#include "engine/scene/scene.h"

namespace Pacing
{
namespace
{

void FinishLoading()
{
    // A look may ask for a table first, and arrives a frame after that.
    for (int frame = 0; frame < 4; ++frame)
    {
        // Each round lets the workers finish and then steps a frame of zero length, so loading
        // moves on while no game time passes.
        Threads::WaitForIdleWorkers();
        Frame::Step(0);
    }
}

MapView& LoadView(MapId id)
{
    Scenes::LoadAsync(EnumName(id));
    FinishLoading();
    auto* view = Scenes::FindComponent<MapView>();
    if (!view)
        throw MissingObjectError("The scene " + EnumName(id) + " did not load.");
    for (const char* scenery : {"Landscape", "Decorations"})
        view->GetNode().Find(scenery)->Destroy();
    return *view;
}

}

Town::Town(FixtureSave& save, MapId id) : Wallet(save.Wallets.GetSoftCurrencyWallet(id)), view(LoadView(id))
{
    GameContextData& record = save.Record(id);
    save.Wallets.OnGameContextChange(id);
    // These modifiers go into the map data and the center, and the center's unlockable entities go
    // into the map, which fixes the order of creation.
    epicUpgrades = MakeOwned<EpicUpgradeManagerModel>(id, record.EpicUpgrades, save.EpicSettings, save.Wallets);
    MapData data{id, MapModifiers(epicUpgrades->Modifiers(), save.Boosts),
                 save.Balance.GetMap(id).GameSettings().GuestSettings, view.GroundBounds()};
    for (const Handle<TimedGeneratorView>& stall : view.TimedGenerators)
        data.TimedGenerators.push_back(stall->Id());
    Center = MakeOwned<ManagementCenterModel>(save.Records, record, data.Modifiers, save.Services());
    Map = MakeOwned<MapModel>(record, Center->UnlockableEntities(), data, view, save.Services());

    for (const Vector3& position : view.GuestSpawnPoints())
        Map->AddGuestSpawnPosition(position);
    for (const Vector3& position : view.MapExits())
        Map->CreateMapExit(position);
    // Subscribed before Start, so that the guests of an opening wave get a body too.
    subscriptions += Map->GuestGenerator().OnGuestGenerated.Subscribe(
        [this](IGuestModel& guest) { Own<GuestBody>(guest, view.GetNode(), guestsAlive); });
    BindEntrance();
    for (MapAttractionModel* venue : Map->AvailableAttractions())
        BindVenue(*venue, view.Attraction(venue->Id()));
    // Gives the meshes requested while binding time to arrive, so that guests do not start before
    // the waypoints and seats are passed on.
    FinishLoading();
    Start();
}

void Town::WhenDisposed()
{
    // Takes things down in the reverse order of their creation. The scene goes last, because the
    // map was built on its view and the view's MapId names the scene to unload.
    Map.Reset();
    Center.Reset();
    epicUpgrades.Reset();
    Scenes::UnloadAsync(EnumName(view.MapId));
}

void Town::BindEntrance()
{
    MapEntranceView& gate = *view.Entrance;
    gate.ReplaceMesh(Template(gate.Evolution()->Paths.front()).Instantiate(&gate.Transform()));
    std::vector<Waypoints> lanes;
    for (const Handle<MapEntranceQueueView>& lane : gate.QueueViews())
        lanes.push_back(lane->Waypoints());
    Map->Entrance().SetQueuesWaypoints(lanes);
    Map->Entrance().ExitPosition = gate.ExitPosition().Position();
}

void Town::BindVenue(MapAttractionModel& venue, MapAttractionView& plot)
{
    // Both handlers are subscribed before the Initialize calls below, so that a mesh change raised
    // from there is not missed.
    subscriptions += plot.LineView().OnEarlyMeshChanged.Subscribe([&venue, &lines = plot.LineView()] {
        // A change may come while there is no queue to read; the model then keeps the waypoints it
        // had.
        if (!lines.QueueView())
            return;
        venue.SetQueueWaypoints(lines.QueueView()->Waypoints());
        venue.SetExitLineWaypoints(lines.ExitLineView()->Waypoints());
    });
    subscriptions += plot.Grandstand().OnEarlyMeshChanged.Subscribe([&venue, &stand = plot.Grandstand()] {
        if (stand.Seatings())
            venue.SetGrandstandSeats(stand.Seatings()->Seats());
    });
    Own<LineEvolutionController>(venue, plot.LineView(), venue.QueueSpacing()).Initialize();
    Own<GrandstandEvolutionController>(venue, plot.Grandstand()).Initialize();
}

void Town::Start()
{
    // The first city opens empty, for the tutorial, and its stand is not full yet.
    const bool isFirstCity = Map->MapId() == MapId::Map0;
    if (!isFirstCity)
        Map->GuestGenerator().SpawnInitialGuestWave();
    Map->GuestGenerator().StartGuestSpawningRoutine();
    for (TimedGeneratorModel* generator : Map->TimedGenerators())
        generator->Start(isFirstCity);
}

}
