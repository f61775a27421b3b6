#pragma once

#include "economy/ids/map_id.h"
#include "economy/ids/workstation_id.h"
#include "economy/visuals/seasonal_theme.h"
#include "engine/scene/node.h"
#include "foundation/collections/range.h"
#include "foundation/prelude.h"

namespace Fennowick
{

class CameraBoundsManager;
class GuestsTransportStopView;
class ManagementCenterView;
class MapAttractionView;
class MapEntranceView;
class TimedGeneratorView;

/// Every node below it, active or not, is a place where guests appear.
class GuestSpawningPointParentView : public Component
{
public:
    std::vector<Vector3> GuestSpawnPoints() const;
};

/// Every active node below it is a place where guests leave the city.
class MapExitParentView : public Component
{
public:
    std::vector<Vector3> MapExits() const;
};

/// The top of a city's scene, which knows where everything stands. It also runs the city's routines.
class MapView : public Component
{
public:
    /// Raised once, when every look that the city needs to start is in place.
    Event<> OnInitializationComplete;
    Event<> OnDestroyed;

    Fennowick::MapId MapId{};
    std::vector<Handle<MapAttractionView>> Attractions;
    Handle<MapEntranceView> Entrance;
    Handle<ManagementCenterView> ManagementCenter;
    Handle<CameraBoundsManager> CameraBounds;
    std::vector<Handle<TimedGeneratorView>> TimedGenerators;
    Handle<Node> GroundContainer;
    Handle<GuestsTransportStopView> ExtraGuestsTransportStop;
    /// The node of the investor's boat.
    Handle<Node> InvestorRewardsView;

    static void Describe(auto& fields, auto& self)
    {
        fields("mapId", self.MapId)("attractions", self.Attractions)("entrance", self.Entrance);
        fields("managementCenter", self.ManagementCenter);
        fields("cameraBounds", self.CameraBounds)("timedGenerators", self.TimedGenerators);
        fields("groundContainer", self.GroundContainer)("guestSpawnPointsParent", self.guestSpawnPointsParent);
        fields("mapExitsParent", self.mapExitsParent)("extraGuestsTransportStop", self.ExtraGuestsTransportStop);
        fields("investorRewardsView", self.InvestorRewardsView)("hideableScenery", self.hideableScenery);
    }

    /// Waits for the looks of the entrance and of these venues and their lines. Call it before any of them loads.
    void Initialize(const std::vector<WorkstationId>& availableVenues);
    bool Initialized() const { return initialized; }

    /// Throws if the scene has no such venue.
    MapAttractionView& Attraction(WorkstationId id) const;
    /// The box around the paths.
    Range<Vector3> GroundBounds() const;
    std::vector<Vector3> GuestSpawnPoints() const { return guestSpawnPointsParent->GuestSpawnPoints(); }
    std::vector<Vector3> MapExits() const { return mapExitsParent->MapExits(); }

    /// A season's props take the place of the everyday decorations.
    void SetThemedProps(Node& props);

private:
    void WhenDestroyed() override { OnDestroyed.Raise(); }

    Handle<GuestSpawningPointParentView> guestSpawnPointsParent;
    Handle<MapExitParentView> mapExitsParent;
    std::vector<Handle<Node>> hideableScenery;
    bool initialized = false;
};

namespace MapViewFactory
{
/// The scene's view, dressed for the season; null if it has none.
MapView* CreateMapView(const Scene& scene, SeasonalTheme theme);
}

}
