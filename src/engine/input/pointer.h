#pragma once

#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace Engine
{

/// What is known about one finger's press. Positions are screen pixels.
struct PointerEventData
{
    int FingerId = 0;
    Vector2 Position{0};
    Vector2 Delta{0};
    Vector2 PressPosition{0};
    /// The topmost canvas element under the finger, else the nearest collider's node.
    Handle<Node> Entered;
    /// The nodes that were found to handle the press, its click and its drag.
    Handle<Node> Pressed;
    Handle<Node> Clicked;
    Handle<Node> Dragged;
    bool Dragging = false;
    /// A handler clears it to keep the release from counting as a click.
    bool EligibleForClick = false;
};

/// An event goes to the nearest node, from the one under the finger upwards, that has an enabled component with the
/// matching interface, and there to every such component.
class IPointerHandler
{
public:
    virtual ~IPointerHandler() = default;
    /// While false, events pass this component by.
    virtual bool TakesPointer() const { return true; }
};

class IPointerDownHandler : public virtual IPointerHandler
{
public:
    virtual void OnPointerDown(PointerEventData& pointer) = 0;
};

/// Sent to the pressed node: on release, or when a node above it takes the press over as a drag.
class IPointerUpHandler : public virtual IPointerHandler
{
public:
    virtual void OnPointerUp(PointerEventData& pointer) = 0;
};

/// Sent to every node that the finger has left, also by being lifted.
class IPointerExitHandler : public virtual IPointerHandler
{
public:
    virtual void OnPointerExit(PointerEventData& pointer) = 0;
};

/// Sent when the finger is lifted over the node it came down on.
class IPointerClickHandler : public virtual IPointerHandler
{
public:
    virtual void OnPointerClick(PointerEventData& pointer) = 0;
};

/// The beginning and the end of a drag go to the node that has the `IDragHandler`.
class IBeginDragHandler : public virtual IPointerHandler
{
public:
    virtual void OnBeginDrag(PointerEventData& pointer) = 0;
};

class IDragHandler : public virtual IPointerHandler
{
public:
    virtual void OnDrag(PointerEventData& pointer) = 0;
};

class IEndDragHandler : public virtual IPointerHandler
{
public:
    virtual void OnEndDrag(PointerEventData& pointer) = 0;
};

}
