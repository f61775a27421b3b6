/*
 * Takes one snapshot of what is drawn and answers questions from it: where a node shows, where a
 * finger reaches it, which texts can be read and what is wrong with them. The constructor walks
 * the shown canvas elements once and fills the shared stores, which the other methods only read.
 * Things outside a canvas are not in the snapshot and are projected through the main camera when
 * asked for. Hit tests ask the event system at the time of the call, so a view must be used before
 * the game steps on.
 */
#include "play/screen_view.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/core/screen.h"
#include "engine/input/event_system.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/scene/scene.h"
#include "play/target.h"

#include <algorithm>
#include <array>

namespace Play
{
using namespace Engine;

namespace
{

constexpr float FaintestAlpha = 0.05f;
constexpr std::size_t ListedNames = 4; // of a node's path, counted from its end
/// Where across an area a finger is tried, nearest to the middle first.
constexpr std::array SampleShares{0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.05f, 0.95f};

std::optional<Rect> Overlap(const Rect& a, const Rect& b)
{
    // Spans of 0 to 10 and 20 to 30 give a lower edge of 20 and an upper edge of 10, so the width
    // is not positive and the result is empty. Rects that only touch count as apart too.
    const Rect shared = Rect::FromCorners(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max()));
    return shared.Width > 0 && shared.Height > 0 ? std::optional(shared) : std::nullopt;
}

Rect Union(const Rect& a, const Rect& b)
{
    return Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

Rect WholeScreen()
{
    return Rect::FromCorners(Vector2(0), Screen::Size());
}

/// For something in the city: its colliders, or else the spot where it stands.
std::optional<Rect> WorldArea(const Node& node)
{
    const Camera* camera = Camera::Main();
    if (!camera || !camera->Sees(node) || !node.IsActiveInHierarchy())
        return std::nullopt;

    std::vector<Vector3> points;
    for (const Collider* collider : node.GetComponentsInChildren<Collider>())
    {
        const Bounds bounds = collider->WorldBounds();
        // The bits of the number choose the lower or upper bound for x, y and z: corner 5 is
        // binary 101, so upper x, lower y, upper z. A disabled collider adds no corners.
        for (int corner = 0; corner < 8 && collider->IsEnabled(); ++corner)
            points.push_back(glm::mix(bounds.Min, bounds.Max, Vector3(corner & 1, (corner >> 1) & 1, corner >> 2)));
    }
    if (points.empty())
        points.push_back(node.Position());

    std::optional<Rect> area;
    for (const Vector3& point : points)
    {
        const Vector3 onScreen = camera->WorldToScreenPoint(point);
        // Two pixels wide and high, so that a single point still has an area; Overlap would drop a
        // rect without one.
        const Rect dot{onScreen.x - 1, onScreen.y - 1, 2, 2};
        // Points that are not in front of the camera are left out, so the area spans only the
        // corners that are.
        if (onScreen.z > 0)
            area = Union(area.value_or(dot), dot);
    }
    return area ? Overlap(*area, WholeScreen()) : std::nullopt;
}

std::string ShortPath(const Node& node)
{
    std::string path = node.Name();
    const Node* above = node.Parent();
    // The count starts at 1 for the node's own name, so `a/b/c/d/e` becomes `b/c/d/e`.
    for (std::size_t names = 1; above && names < ListedNames; above = above->Parent(), ++names)
        path = above->Name() + "/" + path;
    return path;
}

bool ShowsTerm(const std::string& shown)
{
    // An empty term would be found in every text, so it is passed over.
    const auto showsIt = [&](const std::string& term) { return !term.empty() && shown.find(term) != shown.npos; };
    return shown.starts_with("Main/") || shown.starts_with("Generic/") ||
           std::ranges::any_of(Localization::MissedTerms(), showsIt);
}

bool ShowsPlaceholder(const std::string& shown)
{
    const std::size_t brace = shown.find('{');
    // If the brace is the last character, this reads the string's terminating null, which is no
    // digit.
    return brace != shown.npos && shown[brace + 1] >= '0' && shown[brace + 1] <= '9';
}

}

const Node* ReceiverOf(const Node* node)
{
    while (node && !node->GetComponent<IPointerClickHandler>() && !node->GetComponent<IPointerDownHandler>())
        node = node->Parent();
    return node;
}

ScreenView::ScreenView()
{
    std::vector<ShownElement> shown;
    Canvas::CollectShown(shown);
    for (const auto& [element, look] : shown)
    {
        auto* label = dynamic_cast<Text*>(element);
        const bool shows = label ? label->CharacterCount() > 0 && label->Tint().A >= FaintestAlpha
                                 : dynamic_cast<Graphic*>(element) || element->CatchesTouches();
        if (!shows || look.Hidden || look.Alpha < FaintestAlpha)
            continue;
        auto area = Overlap(label ? label->ScreenBounds() : look.Plane.BoundsOf(look.Area), look.Clip);
        if (area)
            area = Overlap(*area, WholeScreen());
        if (!area)
            continue;

        Node& node = element->GetNode();
        // Each element widens the area of its own node and of every node above it, which is how a
        // plain container gets an area. A new entry starts as this element's rect, so that no
        // empty rect at the origin gets into the union.
        for (const Node* holder = &node; holder; holder = holder->Parent())
            areas[holder] = Union(areas.try_emplace(holder, *area).first->second, *area);
        if (label)
            labels.push_back(label);
        if ((label || ReceiverOf(&node) == &node) && (listed.empty() || listed.back() != &node))
            listed.push_back(&node);
    }
}

std::optional<Rect> ScreenView::Area(const Node& node) const
{
    const auto found = areas.find(&node);
    const std::optional<Rect> onCanvas = found == areas.end() ? std::nullopt : std::optional(found->second);
    if (Canvas::RootOf(node))
        return onCanvas;
    // A node above a canvas may be a view of the interface, or a thing in the city that carries a sign.
    if (node.GetComponentInChildren<Canvas>(Search::IncludeInactive) && !node.GetComponentInChildren<Collider>())
        return onCanvas;
    return WorldArea(node);
}

std::vector<Node*> ScreenView::Visible(const Target& target) const
{
    std::vector<Node*> nodes = target.Nodes();
    std::erase_if(nodes, [&](const Node* node) { return !Area(*node); });
    return nodes;
}

std::optional<Vector2> ScreenView::TouchPoint(const Node& node) const
{
    const std::optional<Rect> area = Area(node);
    if (!area)
        return std::nullopt;

    // A button's label is reached by reaching the button.
    const Node* receiver = ReceiverOf(&node);
    // Up to 49 points are tried. In an area from (100, 200) with a size of 40 by 20, the first two
    // are (120, 210) and (114, 210).
    for (const float y : SampleShares)
    {
        for (const float x : SampleShares)
        {
            const Vector2 point = area->Min() + area->Size() * Vector2(x, y);
            const Node* hit = EventSystem::NodeAt(point);
            // If the node takes touches itself, the hit must lead to it: a smaller button inside
            // it is a receiver of its own and does not count. Otherwise a hit below the node will
            // do, or one that leads to the same receiver as the node.
            if (hit && (receiver == &node ? ReceiverOf(hit) == receiver
                                          : hit->IsUnder(node) || (receiver && ReceiverOf(hit) == receiver)))
                return point;
        }
    }
    return std::nullopt;
}

std::optional<Vector2> ScreenView::TouchPoint(const Target& target) const
{
    for (const Node* node : target.Nodes())
    {
        if (const auto point = TouchPoint(*node))
            return point;
    }
    // A target given as a position has no nodes, so it skips the loop and is returned without a
    // hit test. For other targets this is empty.
    return target.Position();
}

std::string ScreenView::WhyUnreachable(const Target& target) const
{
    if (target.Nodes().empty())
        return "nothing active matches " + target.Name();
    const std::vector<Node*> visible = Visible(target);
    if (visible.empty())
        return target.Nodes().front()->Path() + " is hidden or off screen";
    const Node* hit = EventSystem::NodeAt(Area(*visible.front())->Center());
    return visible.front()->Path() + (hit ? " is covered by " + hit->Path() : " takes no touches");
}

std::string ScreenView::TextOf(const Node& node) const
{
    std::string text;
    for (Text* label : labels)
    {
        if (label->GetNode().IsUnder(node))
            text += (text.empty() ? "" : " ") + label->PlainText();
    }
    return text;
}

std::vector<std::string> ScreenView::TextsOutside(std::initializer_list<std::string_view> names) const
{
    std::vector<std::string> texts;
    for (Text* label : labels)
    {
        bool outside = true;
        for (const Node* holder = &label->GetNode(); holder && outside; holder = holder->Parent())
            outside = std::ranges::find(names, holder->Name()) == names.end();
        if (outside)
            texts.push_back(label->PlainText());
    }
    return texts;
}

std::string ScreenView::Describe(const Node* below) const
{
    std::vector<Node*> nodes;
    for (const Scene* scene : Scenes::All())
    {
        for (const Node* root : scene->Roots())
        {
            for (const Collider* collider : root->GetComponentsInChildren<Collider>())
                nodes.push_back(&collider->GetNode());
        }
    }
    nodes.insert(nodes.end(), listed.begin(), listed.end());

    std::string lines;
    for (const Node* node : nodes)
    {
        const std::optional<Rect> area = Area(*node);
        if (!area || (below && !node->IsUnder(*below)))
            continue;
        // Screen y grows upwards, but the printed share counts from the top, as Target reads it.
        // On 540 by 960 pixels a centre of (270, 720) prints as `@0.50,0.25`.
        const Vector2 share = area->Center() / Screen::Size();
        lines += fmt::format("  @{:.2f},{:.2f} {}", share.x, 1 - share.y, ShortPath(*node));
        if (Text* label = node->GetComponent<Text>())
            lines += " " + Value(label->PlainText()).ToJson();
        if (ReceiverOf(node) == node)
        {
            const Button* button = node->GetComponent<Button>();
            // Being covered is tested first, so a disabled button that is also covered shows only
            // as covered.
            lines += !TouchPoint(*node)                   ? " (covered)"
                     : button && !button->AcceptsClicks() ? " (disabled)"
                                                          : " (tappable)";
        }
        lines += '\n';
    }
    return lines;
}

std::vector<std::string> ScreenView::TextFaults() const
{
    std::vector<std::string> faults;
    for (Text* label : labels)
    {
        const std::string shown = label->PlainText();
        const char* fault = ShowsTerm(shown)          ? "shows a term"
                            : ShowsPlaceholder(shown) ? "shows a placeholder"
                            : label->Overflows()      ? "does not fit"
                                                      : nullptr;
        if (fault)
            faults.push_back(fmt::format("{} {}: \"{}\"", ShortPath(label->GetNode()), fault, shown));
    }
    return faults;
}

}
