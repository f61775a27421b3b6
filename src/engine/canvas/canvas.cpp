#include "engine/canvas/canvas.h"

#include "engine/canvas/graphic.h"
#include "engine/canvas/layout.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"

#include <algorithm>

namespace Engine
{

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(Graphic);

namespace
{

std::vector<Canvas*> enabledCanvases;

constexpr Projection Nowhere{Vector2(-1e6f), Vector2(0), Vector2(0)};

/// A world canvas is small and faces the camera, so the perspective at its node's position holds for all of it.
Projection Project(const Node& node, const Matrix4* viewProjection)
{
    if (!viewProjection)
    {
        const Matrix4& world = node.WorldMatrix();
        return {Vector2(world[3]), Vector2(world[0]), Vector2(world[1])};
    }
    const Matrix4 clip = *viewProjection * node.WorldMatrix();
    const float w = clip[3].w;
    if (w <= 0)
        return Nowhere;
    const Vector2 half = Screen::Size() / 2.0f;
    const Vector2 origin = Vector2(clip[3]) / w;
    const auto axis = [&](int index) { return (Vector2(clip[index]) - origin * clip[index].w) / w * half; };
    return {(origin + 1.0f) * half, axis(0), axis(1)};
}

void Collect(Node& node, Appearance look, const Matrix4* viewProjection, std::vector<ShownElement>& shown)
{
    look.Area = RectTransform::Of(node).LocalRect();
    look.Plane = Project(node, viewProjection);

    const size_t first = shown.size();
    for (Component* component : node.Components())
        if (auto* element = dynamic_cast<CanvasElement*>(component))
        {
            element->Influence(look);
            if (element->IsActiveAndEnabled())
                shown.push_back({element});
        }
    if (look.Hidden)
        return shown.resize(first);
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
    const Node* parent = GetNode().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

Canvas* Canvas::RootOf(const Node& node)
{
    Canvas* root = nullptr;
    for (const Node* above = &node; above; above = above->Parent())
        if (Canvas* canvas = above->GetComponent<Canvas>())
            root = canvas;
    return root;
}

float Canvas::ScreenScale()
{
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
    appearance.SortingOrder = SortingOrder.value_or(appearance.SortingOrder);
}

void Canvas::CollectShown(std::vector<ShownElement>& shown, const Camera* viewer)
{
    struct Root
    {
        Node* Top;
        std::optional<Matrix4> ViewProjection;
        float Distance = 0;
    };

    std::vector<Root> roots;
    for (const Canvas* canvas : enabledCanvases)
    {
        if (!canvas->IsRoot())
            continue;
        Node& node = canvas->GetNode();
        if (canvas->mode != CanvasMode::World)
            roots.push_back({&node});
        else if (const Camera* camera = viewer ? viewer : canvas->Viewer())
            roots.push_back(
                {&node, camera->ViewProjection(), glm::distance(camera->GetNode().Position(), node.Position())});
    }
    std::ranges::stable_sort(roots, std::greater(), &Root::Distance);

    shown.clear();
    const Appearance whole{.Clip = Rect::FromCorners(Vector2(0), Screen::Size())};
    for (const Root& root : roots)
        Collect(*root.Top, whole, root.ViewProjection ? &*root.ViewProjection : nullptr, shown);
    std::ranges::stable_sort(shown, {}, [](const ShownElement& item) { return item.Look.SortingOrder; });
}

Node* Canvas::HitTest(Vector2 screenPoint)
{
    Layout::Flush();
    std::vector<ShownElement> shown;
    CollectShown(shown);
    for (auto item = shown.rbegin(); item != shown.rend(); ++item)
    {
        const Appearance& look = item->Look;
        if (look.Touchable && look.Clip.Contains(screenPoint) && look.Area.Contains(look.Plane.ToLocal(screenPoint)) &&
            item->Element->CatchesTouches())
            return &item->Element->GetNode();
    }
    return nullptr;
}

}
