/*
 * Answers where things stand in a city's scene and tells when its starting looks are in place.
 * `CreateMapView` finds the view in the scene and swaps in seasonal props; `Initialize` then
 * listens to each look it must wait for and raises the completion event when the last one has its
 * mesh.
 */
#include "cityview/scene/map_view.h"

#include "cityview/camera/camera_bounds.h"
#include "cityview/entrance/map_entrance_view.h"
#include "cityview/generators/timed_generator_view.h"
#include "cityview/panels/management/management_center_view.h"
#include "cityview/transport/guests_transport_view.h"
#include "cityview/venues/map_attraction_view.h"
#include "engine/scene/scene.h"
#include "foundation/collections/list_extensions.h"

namespace Fennowick
{
namespace
{

// Walks depth first and leaves out the parent itself. With `ActiveOnly`, an inactive child hides
// its whole subtree: if A holds B and A is switched off, neither is listed, even if B is active.
std::vector<Vector3> PositionsBelow(const Node& parent, Search search)
{
    std::vector<Vector3> positions;
    for (const Node* child : parent.Children())
    {
        if (search == Search::ActiveOnly && !child->IsActive())
            continue;
        positions.push_back(child->Position());
        std::ranges::copy(PositionsBelow(*child, search), std::back_inserter(positions));
    }
    return positions;
}

void HandleMapProps(MapView& view, SeasonalTheme theme)
{
    if (theme == SeasonalTheme::Default)
        return;
    const auto* mapper = ThemedResourcesMapper::Load("Databases/Maps/" + EnumName(view.MapId) + "/MapPropsMapper");
    const auto* paths = mapper ? mapper->GetAssetPaths(theme) : nullptr;
    // Without a mapper or paths for the theme, the everyday scenery stays, since only
    // `SetThemedProps` hides it.
    if (!paths || paths->empty())
        return;
    if (const Template props{IListExtensions::Random(*paths)})
        view.SetThemedProps(props.Instantiate());
}

}

REGISTER_COMPONENT(GuestSpawningPointParentView);
REGISTER_COMPONENT(MapExitParentView);
REGISTER_COMPONENT(MapView);

std::vector<Vector3> GuestSpawningPointParentView::GuestSpawnPoints() const
{
    return PositionsBelow(GetNode(), Search::IncludeInactive);
}

std::vector<Vector3> MapExitParentView::MapExits() const
{
    return PositionsBelow(GetNode(), Search::ActiveOnly);
}

void MapView::Initialize(const std::vector<WorkstationId>& availableVenues)
{
    // The entrance is always awaited and each venue adds two looks, so three venues make 1 + 3 * 2
    // = 7.
    std::vector<BaseMeshReplaceable*> needed{Entrance.Get()};
    for (const WorkstationId id : availableVenues)
    {
        needed.push_back(&Attraction(id));
        needed.push_back(&Attraction(id).LineView());
    }
    for (BaseMeshReplaceable* view : needed)
        subscriptions += view->OnMeshChanged.Subscribe([this, needed] {
            // Each change checks all the looks again, so they may load in any order. Nothing is
            // checked outside this event.
            if (!std::ranges::all_of(needed, &BaseMeshReplaceable::HasMesh))
                return;
            // Dropping the subscriptions keeps later mesh changes from raising the event again.
            // The flag is set first, so listeners already see `Initialized()` as true.
            subscriptions.Clear();
            initialized = true;
            OnInitializationComplete.Raise();
        });
}

MapAttractionView& MapView::Attraction(WorkstationId id) const
{
    // Empty handles are skipped, and the first match wins.
    for (const Handle<MapAttractionView>& view : Attractions)
        if (view && view->WorkstationId() == id)
            return *view;
    throw MissingObjectError(EnumName(MapId) + " has no view for " + EnumName(id));
}

Range<Vector3> MapView::GroundBounds() const
{
    // Multiplying y by 0 flattens the box onto the ground: (-4, 1, -6) to (9, 3, 8) becomes (-4,
    // 0, -6) to (9, 0, 8).
    const Bounds& paths = GroundContainer->RequireComponent<MeshRenderer>().WorldBounds();
    return {paths.Min * Vector3(1, 0, 1), paths.Max * Vector3(1, 0, 1)};
}

void MapView::SetThemedProps(Node& props)
{
    props.SetParent(&GetNode());
    for (const Handle<Node>& scenery : hideableScenery)
        scenery->SetActive(false);
}

MapView* MapViewFactory::CreateMapView(const Scene& scene, SeasonalTheme theme)
{
    auto* view = scene.FindComponent<MapView>();
    if (view)
        HandleMapProps(*view, theme);
    return view;
}

}
