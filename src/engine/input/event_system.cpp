/*
 * Routes each frame's touches to the handler interfaces of scene components. The step joined to
 * the input phase advances Input, then updates one lasting record per finger: a press looks up the
 * nodes for click, press and drag, a move tracks the node under the finger and runs the drag, and
 * a release closes whatever is open. Events reach the nodes chosen at the press, even when the
 * finger is elsewhere by then, except exits, which follow the finger.
 */
#include "engine/input/event_system.h"

#include "engine/canvas/canvas.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"

#include <map>

namespace Engine::EventSystem
{

namespace
{

// In canvas units: at a screen scale of 2 the threshold is 48 pixels.
constexpr float DragThresholdUnits = 24;

// A map does not move its elements when others are added, which is what keeps the references from
// PointerOf valid until shutdown clears it.
std::map<int, PointerEventData> pointers;

template <class Handler>
Handler* AsHandler(Component& component)
{
    auto* handler = dynamic_cast<Handler*>(&component);
    return handler && component.IsActiveAndEnabled() && handler->TakesPointer() ? handler : nullptr;
}

template <class Handler>
Node* FindHandler(Node* node)
{
    for (; node; node = node->Parent())
        for (Component* component : node->Components())
            if (AsHandler<Handler>(*component))
                return node;
    return nullptr;
}

template <class Handler>
void Send(const Handle<Node>& node, void (Handler::*handle)(PointerEventData&), PointerEventData& pointer)
{
    if (!node)
        return;
    // Iterates over a copy because a handler may change the node's component list. Each call is
    // guarded on its own, so one failing handler does not keep the event from the next.
    const std::vector<Component*> components = node->Components();
    for (Component* component : components)
        if (Handler* handler = AsHandler<Handler>(*component))
            Log::Guard([&] { (handler->*handle)(pointer); });
}

void Enter(PointerEventData& pointer, Node* entered)
{
    Handle<Node> left = std::exchange(pointer.Entered, entered);
    // Climbs from the old node until it meets one that also contains the new node. Going from C in
    // A/B/C to D in A/D, C and B get an exit and A does not. The parent is read before the handler
    // runs.
    while (left && !(pointer.Entered && pointer.Entered->IsUnder(*left)))
        Send(std::exchange(left, left->Parent()), &IPointerExitHandler::OnPointerExit, pointer);
}

void Press(PointerEventData& pointer, const Touch& touch)
{
    Node* hit = NodeAt(touch.Position);
    Node* clicked = FindHandler<IPointerClickHandler>(hit);
    Node* pressed = FindHandler<IPointerDownHandler>(hit);
    // Replaces the whole record, so nothing of the finger's previous press survives. A node that
    // handles clicks but not presses still becomes the pressed one and is therefore sent the
    // release.
    pointer = {.FingerId = touch.FingerId,
               .Position = touch.Position,
               .PressPosition = touch.Position,
               .Entered = hit,
               .Pressed = pressed ? pressed : clicked,
               .Clicked = clicked,
               .Dragged = FindHandler<IDragHandler>(hit),
               .EligibleForClick = true};
    Send(pointer.Pressed, &IPointerDownHandler::OnPointerDown, pointer);
}

void Move(PointerEventData& pointer)
{
    Enter(pointer, NodeAt(pointer.Position));
    if (!pointer.Dragged || pointer.Delta == Vector2(0))
        return;
    if (!pointer.Dragging)
    {
        // Measured from where the press began, not per frame, so slow movement adds up to a drag
        // as well.
        if (glm::distance(pointer.Position, pointer.PressPosition) < DragThreshold())
            return;
        pointer.Dragging = true;
        Send(pointer.Dragged, &IBeginDragHandler::OnBeginDrag, pointer);
        // When a different node drags, say a list around a button, the button gets its release now
        // and loses its click. Clearing Pressed prevents a second release later. A node that drags
        // itself stays eligible for the click.
        if (pointer.Pressed != pointer.Dragged)
        {
            pointer.EligibleForClick = false;
            Send(std::exchange(pointer.Pressed, nullptr), &IPointerUpHandler::OnPointerUp, pointer);
        }
    }
    Send(pointer.Dragged, &IDragHandler::OnDrag, pointer);
}

void Release(PointerEventData& pointer)
{
    Send(pointer.Pressed, &IPointerUpHandler::OnPointerUp, pointer);
    // Searches upwards again from the node now under the finger, so lifting over another child of
    // the same click handler still counts.
    if (pointer.EligibleForClick && pointer.Clicked.Get() == FindHandler<IPointerClickHandler>(pointer.Entered.Get()))
        Send(pointer.Clicked, &IPointerClickHandler::OnPointerClick, pointer);
    if (pointer.Dragging)
        Send(pointer.Dragged, &IEndDragHandler::OnEndDrag, pointer);
    pointer.EligibleForClick = pointer.Dragging = false;
    pointer.Pressed = pointer.Clicked = pointer.Dragged = nullptr;
    // With no new node to stop at, the exits go all the way up to the root.
    Enter(pointer, nullptr);
}

void ProcessFingers()
{
    Input::Advance();
    // A copy, so that handlers can't disturb the loop by changing the input state.
    const std::vector<Touch> touches(Input::Touches().begin(), Input::Touches().end());
    for (const Touch& touch : touches)
    {
        PointerEventData& pointer = PointerOf(touch.FingerId);
        if (touch.Phase == TouchPhase::Began)
        {
            Press(pointer, touch);
            continue;
        }
        pointer.Position = touch.Position;
        pointer.Delta = touch.Delta;
        // Only ever clears the flag: a canceled touch still ends its press and drag, but without a
        // click.
        pointer.EligibleForClick &= touch.Phase != TouchPhase::Canceled;
        // This includes a touch that ended, so its last position updates Entered and the drag
        // before Release looks at them.
        if (touch.Phase != TouchPhase::Stationary)
            Move(pointer);
        if (touch.IsOver())
            Release(pointer);
    }
}

const Subscription inputStep = Frame::Join(Frame::Phase::Input, ProcessFingers);
const Subscription shutdown = Frame::OnShutdown().Subscribe([] {
    Input::Reset();
    pointers.clear();
});

}

Node* NodeAt(Vector2 screenPoint)
{
    if (Node* element = Canvas::HitTest(screenPoint))
        return element;
    const Camera* camera = Camera::Main();
    if (!camera)
        return nullptr;
    const auto hit = Collider::Raycast(camera->ScreenPointToRay(screenPoint));
    return hit ? &hit->Target->GetNode() : nullptr;
}

PointerEventData& PointerOf(int fingerId)
{
    return pointers[fingerId];
}

float DragThreshold()
{
    return DragThresholdUnits * Canvas::ScreenScale();
}

}
