/*
 * Assembles a working city from the real models and stands in plain nodes for its streets, queues,
 * seats and guests. FixtureSave holds the balance, wallets and boosts that a FixtureCity borrows
 * through Services(), and keeps the city's record after the city has gone. From then on events
 * drive it: a generated guest gets a GuestBody, and an upgraded venue has its queue or its seats
 * laid again. StartGuests sets the stream going once everything is bound.
 */
#include "support/fixture_city.h"

#include "engine/navigation/nav_surface.h"
#include "engine/scene/node.h"
#include "foundation/timers/coroutine_runner.h"

namespace Fennowick
{
namespace
{

// Reaches beyond the spawn points at z -62 and the exits at z 80.
const Range<Vector3> Ground{{-60, 0, -70}, {60, 0, 90}};

Node& Place(Node& parent, const char* name, Vector3 position)
{
    Node& node = Node::Create(name, &parent);
    node.SetLocalPosition(position);
    return node;
}

/// Empties `holder`, as a new look replaces the old one.
Node& Renew(Node& holder)
{
    // Walks over a copy, since destroying a child may change the list it came from.
    for (Node* child : std::vector(holder.Children()))
        child->Destroy();
    return holder;
}

WorkstationBalanceData SmallVenue(int index)
{
    // Counts on from Workstation1, so the enumerators of the venues have to be consecutive.
    WorkstationBalanceData venue{.Id =
                                     static_cast<WorkstationId>(static_cast<int>(WorkstationId::Workstation1) + index),
                                 .MaxLevel = 30,
                                 .BaseCost = Number(10),
                                 .CostIncrease = 1.1f,
                                 .BaseIncome = Number(index + 1),
                                 .IncomeIncrease = Number(index + 1),
                                 .GenerationTime = 10,
                                 .MinimumPrestige = MapId::Map0,
                                 .BuildCost = Number(1000 * index),
                                 .LevelBonuses = {{10, 2}, {20, 3}, {30, 4}},
                                 .MaxScore = 40};
    // Level 3 becomes {3, 5, 60, 4, 90}: five places in the queue and four seats.
    for (int level = 1; level <= 12; ++level)
        venue.LevelBalances.push_back({level, level + 2, Number(20 * level), level + 1, Number(30 * level)});
    return venue;
}

}

GameBalanceData SmallBalance()
{
    GameBalanceData balance;
    for (int city = 0; city < 3; ++city)
    {
        MapBalanceData& map = balance.Maps.emplace_back();
        map.Id = static_cast<MapId>(city);
        // City 2 costs 100,000 and asks for 6 attractions; city 0 costs nothing and asks for none.
        map.MapCost = Number(50'000 * city);
        map.AttractionsToUnlock = 3 * city;
        map.GeneralSettings = {1, 2, 3, {.MaxScore = 150, .GuestRateMin = 10, .GuestRateMax = 70, .MaxGuests = 60}};
        map.EntranceBalance = {2,
                               {{1, 1, Number(100), 4, Number(50)},
                                {2, 2, Number(200), 2, Number(150)},
                                {3, 3, Number(300), 1, Number(250)},
                                {4, 4, Number(400), 0, Number::Zero}}};
        // The cities share the same venues, from index 0, which is free to build, to index 4,
        // which costs 4000.
        for (int index = 0; index < 5; ++index)
            map.WorkstationBalances.push_back(SmallVenue(index));
    }
    return balance;
}

Waypoints PlaceWaypoints(Node& parent, const std::vector<Vector3>& positions)
{
    Waypoints waypoints;
    // Positions are local to `parent`, so a chain under a mirrored plot is mirrored with it.
    for (const Vector3& position : positions)
        waypoints.emplace_back(Place(parent, "Waypoint", position).AddComponent<PathWaypoint>());
    return waypoints;
}

// Members are initialised in the order of their declaration, so `Balance` and `Boosts` can take
// the settings and the runner declared above them.
FixtureSave::FixtureSave(GameBalanceData balance, TimedGeneratorSettings generators)
    : Runner(Node::Create("Save").AddComponent<CoroutineRunner>()), BalanceSettings(std::move(balance)),
      GeneratorSettings(generators)
{
    Balance.GenerateAndCacheBalance();
}

FixtureSave::~FixtureSave()
{
    // Disposed cities are only freed at the end of a frame, and there may be no further one.
    FreeEndedObjects();
}

GameContextData& FixtureSave::Record(MapId id)
{
    std::vector<WorkstationId> venues;
    for (const IWorkstationBalanceModel* venue : Balance.GetMap(id).Workstations())
        venues.push_back(venue->Id());
    // An existing record is left as it is, so a second city with the same id carries on from the
    // first one's progress. The first `id` is the key, the second goes to the record's
    // constructor.
    return Records.try_emplace(id, id, venues).first->second;
}

CityServices FixtureSave::Services()
{
    return {Balance, Wallets, Boosts.GuestMoveSpeedBoosts(), Analytics, *Runner, IncomeSettings, GeneratorSettings};
}

// `++alive` raises the caller's counter and yields that same int, to which the member reference is
// then bound. WhenDisposed takes the one back.
GuestBody::GuestBody(IGuestModel& guest, Node& parent, int& alive)
    : node(Place(parent, "Guest", guest.Position())), alive(++alive)
{
    guest.SetTransform(node);
    subscriptions += guest.OnGrandstandSeatChange.Subscribe([&guest](const GrandstandSeat* seat) {
        // The seat is null when the guest has none any more; the guest then stays where it is.
        if (seat)
            guest.SetPosition(seat->Position());
    });
    subscriptions += guest.OnDisposed.Subscribe([this] { Dispose(); });
}

void GuestBody::WhenDisposed()
{
    node.Destroy();
    --alive;
}

FixtureCity::FixtureCity(FixtureSave& save, MapId id)
    : Wallet(save.Wallets.GetSoftCurrencyWallet(id)), root(Node::Create("City"))
{
    auto& avenue = Place(root, "Avenue", {}).AddComponent<NavArea>();
    avenue.Points = {{0, -58}, {0, 76}};
    avenue.Width = 26;
    Place(root, "Fountain", {0, 0, 25}).AddComponent<NavObstacle>().Size = {10, 10};
    root.AddComponent<NavSurface>();

    // One record serves the upgrades, the management center and the map, so they share the city's
    // saved state.
    GameContextData& record = save.Record(id);
    save.Wallets.OnGameContextChange(id);
    EpicUpgrades = MakeOwned<EpicUpgradeManagerModel>(id, record.EpicUpgrades, save.EpicSettings, save.Wallets);
    const MapData data{id,
                       MapModifiers(EpicUpgrades->Modifiers(), save.Boosts),
                       save.Balance.GetMap(id).GameSettings().GuestSettings,
                       Ground,
                       {TimedGeneratorId::New()},
                       {BusStop, BusStop}};
    // Comes after the upgrades, whose modifiers are in `data`, and before the map, which is built
    // on the center's unlockable entities.
    Center = MakeOwned<ManagementCenterModel>(save.Records, record, data.Modifiers, save.Services());
    Map = MakeOwned<MapModel>(record, Center->UnlockableEntities(), data, root.AddComponent<CoroutineRunner>(),
                              save.Services());

    for (const float x : {-8.0f, 8.0f})
    {
        Map->AddGuestSpawnPosition({x, 0, -62});
        Map->CreateMapExit({x, 0, 80});
    }
    // Subscribed before StartGuests can be called, so the opening wave gets its nodes too.
    subscriptions += Guests().OnGuestGenerated.Subscribe([this](IGuestModel& guest) { BindGuest(guest); });
    BindEntrance();
    for (int index = 0; index < std::ssize(Map->AvailableAttractions()); ++index)
        BindVenue(Venue(index), index);
}

// Takes the models down in the reverse of the order they were built in, as the later ones were
// given parts of the earlier. The root goes last because the map's coroutine runner sits on it.
void FixtureCity::WhenDisposed()
{
    Map.Reset();
    Center.Reset();
    EpicUpgrades.Reset();
    root.Destroy();
}

void FixtureCity::StartGuests()
{
    Guests().SpawnInitialGuestWave();
    Guests().StartGuestSpawningRoutine();
}

void FixtureCity::BindGuest(IGuestModel& guest)
{
    Own<GuestBody>(guest, root, GuestsAlive);
}

void FixtureCity::BindEntrance()
{
    // The inner pair of lanes comes first, then the outer. A lane's head is at z -15, by the gate,
    // and its tail at z -45, towards the road.
    std::vector<Waypoints> lanes;
    for (const float x : {-3.0f, 3.0f, -8.0f, 8.0f})
        lanes.push_back(PlaceWaypoints(root, {{x, 0, -15}, {x, 0, -45}}));
    Entrance().SetQueuesWaypoints(lanes);
    // Listed from the road towards the gate, the reverse of the lanes above.
    Entrance().SetExpressLineWaypoints(PlaceWaypoints(root, {{0, 0, -45}, {0, 0, -15}}));
    Entrance().ExitPosition = {0, 0, -5};
}

void FixtureCity::BindVenue(MapAttractionModel& venue, int index)
{
    // Left and right of the avenue in turn, each with its local x pointing away from it.
    Node& plot = Place(root, "Plot", {0, 0, static_cast<float>(5 + 15 * index)});
    // Mirroring by scale lets the positions below be written once for both sides. Venue 3 stands
    // at z 50 with its x reversed.
    plot.SetLocalScale({index % 2 == 0 ? 1 : -1, 1, 1});
    Node& lines = Place(plot, "Lines", {});
    Node& stand = Place(plot, "Grandstand", {45, 0, -8});

    // The lambdas refer to the venue and the nodes themselves, not to locals of this method, so
    // they can go on serving as listeners after it returns.
    const auto layLines = [&venue, &lines] {
        // The straight part alone is long enough for the whole queue: 4 places at a spacing of 1.5
        // give 6, so it runs from x 17 down to x 11.
        const float length = venue.QueueSpacing() * static_cast<float>(venue.CurrentQueueSize());
        venue.SetQueueWaypoints(PlaceWaypoints(Renew(lines), {{11 + length, 0, 4}, {11 + length, 0, 0}, {11, 0, 0}}));
        // Renew has just emptied `lines` for the queue; doing it again here would destroy the
        // waypoints laid above.
        venue.SetExitLineWaypoints(PlaceWaypoints(lines, {{40, 0, -5}, {11, 0, -5}}));
    };
    const auto laySeats = [&venue, &stand] {
        // The row is made afresh rather than extended, so growing from 2 seats to 3 creates three
        // new ones.
        Renew(stand);
        GrandstandSeats seats;
        for (int seat = 0; seat < venue.CurrentCapacity(); ++seat)
            seats.emplace_back(Place(stand, "Seat", {seat, 1, 0}).AddComponent<GrandstandSeat>());
        venue.SetGrandstandSeats(std::move(seats));
    };
    // Laid once by hand, since the events below come with upgrades and the venue needs a queue and
    // seats from the start.
    layLines();
    laySeats();
    subscriptions += venue.OnQueueUpgrade.Subscribe(layLines);
    subscriptions += venue.OnCapacityUpgrade.Subscribe(laySeats);
}

}
