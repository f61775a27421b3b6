/*
 * Flattens the trees under the enabled root canvases into one list, back to front, which serves
 * for hit tests as well. `CollectShown` orders the roots by distance, lets `Collect` walk each
 * tree while the appearance passes from parent to child, and then sorts by sorting order.
 * `HitTest` reads the same list backwards. The list of enabled canvases is shared state, kept by
 * `WhenEnabled` and `WhenDisabled`.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/graphic.h"
#include "engine/canvas/layout.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <typeinfo>

namespace Engine
{

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(Graphic);

namespace
{

// In the order they were enabled, which decides between roots at equal distance.
std::vector<Canvas*> enabledCanvases;

/// What `dynamic_cast<T*>` gives for a component. The answer depends on the component's type alone, so it is worked
/// out once a type: the walk over every canvas touches every component of every frame.
template <class T>
T* Cast(Component* component)
{
    // Open addressing on the type's address, for the few dozen types that take part in canvases.
    struct Known
    {
        const std::type_info* Type = nullptr;
        bool IsT = false;
    };
    static std::array<Known, 256> known;
    const std::type_info* type = &typeid(*component);
    // The lowest bits of an address vary little because of alignment, so they are dropped to
    // spread the slots.
    std::size_t slot = std::hash<const void*>()(type) >> 4;
    for (std::size_t probe = 0; probe < known.size(); ++probe, ++slot)
    {
        Known& entry = known[slot % known.size()];
        if (entry.Type == type)
            return entry.IsT ? static_cast<T*>(component) : nullptr;
        // An empty slot ends the probe: entries are not removed, so the type cannot lie further
        // on.
        if (!entry.Type)
        {
            T* found = dynamic_cast<T*>(component);
            entry = {type, found != nullptr};
            return found;
        }
    }
    // Reached when the table is full of other types; the answer is then right but not remembered.
    return dynamic_cast<T*>(component);
}

template <class T>
T* Find(const Node& node)
{
    for (Component* component : node.Components())
        if (T* found = Cast<T>(component))
            return found;
    return nullptr;
}

bool HasCanvasAbove(const Node& node)
{
    for (const Node* above = node.Parent(); above; above = above->Parent())
        if (Find<Canvas>(*above))
            return true;
    return false;
}

// Far off the screen and with axes of zero length, so the element covers no area.
constexpr Projection Nowhere{Vector2(-1e6f), Vector2(0), Vector2(0)};

/// A world canvas is small and faces the camera, so the perspective at its node's position holds for all of it.
Projection Project(const Node& node, const Matrix4* viewProjection)
{
    if (!viewProjection)
    {
        const Matrix4& world = node.WorldMatrix();
        // The columns of the world matrix: the position, then the directions of x and y. For a
        // screen canvas these are pixels already.
        return {Vector2(world[3]), Vector2(world[0]), Vector2(world[1])};
    }
    const Matrix4 clip = *viewProjection * node.WorldMatrix();
    // Not positive when the node is level with the camera or behind it, where dividing would
    // mirror or blow up the picture.
    const float w = clip[3].w;
    if (w <= 0)
        return Nowhere;
    const Vector2 half = Screen::Size() / 2.0f;
    const Vector2 origin = Vector2(clip[3]) / w;
    // The slope of the perspective division at the origin: how far the projected point moves for
    // one unit along the axis. The subtracted term accounts for `w` changing along the way.
    const auto axis = [&](int index) { return (Vector2(clip[index]) - origin * clip[index].w) / w * half; };
    // Maps -1 to 1 onto the screen: on a width of 1080, 0 lands at 540.
    return {(origin + 1.0f) * half, axis(0), axis(1)};
}

// `look` is a copy, so what a node changes reaches its descendants but not its siblings.
void Collect(Node& node, Appearance look, const Matrix4* viewProjection, std::vector<ShownElement>& shown)
{
    RectTransform* rect = Find<RectTransform>(node);
    look.Area = (rect ? *rect : RectTransform::Of(node)).LocalRect();
    look.Plane = Project(node, viewProjection);

    const size_t first = shown.size();
    for (Component* component : node.Components())
        if (auto* element = Cast<CanvasElement>(component))
        {
            // Disabled elements have their say too; a disabled canvas relies on that to hide its
            // tree.
            element->Influence(look);
            if (element->IsActiveAndEnabled())
                shown.push_back({element});
        }
    // Drops this node's elements and returns before the children are visited.
    if (look.Hidden)
        return shown.resize(first);
    // Filled in last, so that each element of the node gets the influence of all its components,
    // whatever their order.
    for (size_t i = first; i < shown.size(); ++i)
        shown[i].Look = look;

    for (size_t i = 0; i < node.Children().size(); ++i)
        if (Node* child = node.Children()[i]; child->IsActive())
            Collect(*child, look, viewProjection, shown);
}

}

void Canvas::WhenCreated()
{
    GetRect().Reattach();
    subscriptions += Screen::OnResized().Subscribe([this] { GetRect().Reattach(); });
}

void Canvas::WhenEnabled()
{
    enabledCanvases.push_back(this);
}

void Canvas::WhenDisabled()
{
    std::erase(enabledCanvases, this);
}

void Canvas::SetMode(CanvasMode value)
{
    mode = value;
    GetRect().Reattach();
}

bool Canvas::IsRoot() const
{
    return !HasCanvasAbove(GetNode());
}

Canvas* Canvas::RootOf(const Node& node)
{
    Canvas* root = nullptr;
    // Goes on to the top instead of stopping at the first canvas, so the outermost one wins.
    for (const Node* above = &node; above; above = above->Parent())
        if (Canvas* canvas = Find<Canvas>(*above))
            root = canvas;
    return root;
}

float Canvas::ScreenScale()
{
    // The smaller ratio keeps both sides at or above the reference: a screen of 540 by 1920 gives
    // 0.5, and so 1080 by 3840 units. The lower limit of 1 avoids a scale of zero.
    const Vector2 scales = glm::max(Screen::Size(), 1.0f) / ReferenceSize;
    return std::min(scales.x, scales.y);
}

const Camera* Canvas::Viewer() const
{
    if (WorldCamera)
        return WorldCamera.Get();
    return Camera::Main();
}

Projection Canvas::ProjectionOf(const Node& node)
{
    const Canvas* root = RootOf(node);
    if (!root || root->mode != CanvasMode::World)
        return Project(node, nullptr);
    if (!root->Viewer())
        return Nowhere;
    const Matrix4 viewProjection = root->Viewer()->ViewProjection();
    return Project(node, &viewProjection);
}

void Canvas::Influence(Appearance& appearance) const
{
    appearance.Hidden |= !IsEnabled();
    // A nested canvas without an order leaves the inherited one.
    appearance.SortingOrder = SortingOrder.value_or(appearance.SortingOrder);
}

void Canvas::CollectShown(std::vector<ShownElement>& shown, const Camera* viewer)
{
    struct Root
    {
        Node* Top;
        std::optional<Matrix4> ViewProjection;
        float Distance = 0;
        std::size_t Found = 0;
    };

    // Kept from call to call, so that a steady frame allocates nothing.
    static std::vector<Root> roots;
    roots.clear();
    for (const Canvas* canvas : enabledCanvases)
    {
        if (!canvas->IsRoot())
            continue;
        Node& node = canvas->GetNode();
        // Screen canvases count as distance 0, so within one sorting order they come after world
        // canvases that lie farther away. A world canvas without a camera is left out.
        if (canvas->mode != CanvasMode::World)
            roots.push_back({&node, std::nullopt, 0, roots.size()});
        else if (const Camera* camera = viewer ? viewer : canvas->Viewer())
            roots.push_back({&node, camera->ViewProjection(),
                             glm::distance(camera->GetNode().Position(), node.Position()), roots.size()});
    }
    // The farthest first; ties keep the order of the list, as a stable sort would, without the buffer that one takes.
    std::ranges::sort(roots, [](const Root& a, const Root& b) {
        return a.Distance != b.Distance ? a.Distance > b.Distance : a.Found < b.Found;
    });

    shown.clear();
    // The look that each root starts from, clipped to the whole screen.
    const Appearance whole{.Clip = Rect::FromCorners(Vector2(0), Screen::Size())};
    for (const Root& root : roots)
        Collect(*root.Top, whole, root.ViewProjection ? &*root.ViewProjection : nullptr, shown);

    // By sorting order, and within one order in the order of the tree.
    const auto orderOf = [&](std::size_t i) { return shown[i].Look.SortingOrder; };
    // Often nothing sets an order that breaks the sequence, and the sort can be skipped.
    if (std::ranges::is_sorted(shown, {}, [](const ShownElement& item) { return item.Look.SortingOrder; }))
        return;
    static std::vector<std::size_t> places;
    places.resize(shown.size());
    std::iota(places.begin(), places.end(), std::size_t{0});
    // Afterwards `places[i]` is the index of the element that belongs at `i`. Comparing indexes on
    // ties keeps the order of the tree.
    std::ranges::sort(places, [&](std::size_t a, std::size_t b) {
        return orderOf(a) != orderOf(b) ? orderOf(a) < orderOf(b) : a < b;
    });
    // Moves each element to its place, following the cycles of the permutation.
    for (std::size_t start = 0; start < places.size(); ++start)
    {
        if (places[start] == start)
            continue;
        // Orders 2, 0, 1 give places 1, 2, 0. The first element is set aside, the second and third
        // move up one, and the first goes into the last slot. Slots that are done point to
        // themselves, so later starts skip them.
        ShownElement moving = shown[start];
        std::size_t to = start;
        for (std::size_t from = places[to]; from != start; from = places[to])
        {
            shown[to] = shown[from];
            places[to] = to;
            to = from;
        }
        shown[to] = moving;
        places[to] = to;
    }
}

Node* Canvas::HitTest(Vector2 screenPoint)
{
    // Areas must be up to date before they are tested.
    Layout::Flush();
    std::vector<ShownElement> shown;
    CollectShown(shown);
    for (auto item = shown.rbegin(); item != shown.rend(); ++item)
    {
        const Appearance& look = item->Look;
        // The clip is tested in screen pixels, the area in the node's own units. An element that
        // declines the touch lets it through to what lies behind.
        if (look.Touchable && look.Clip.Contains(screenPoint) && look.Area.Contains(look.Plane.ToLocal(screenPoint)) &&
            item->Element->CatchesTouches())
            return &item->Element->GetNode();
    }
    return nullptr;
}

}
