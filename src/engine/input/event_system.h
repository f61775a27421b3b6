#pragma once

#include "engine/input/input.h"
#include "engine/input/pointer.h"

/// Turns the fingers into pointer events, in each frame's input step. Main thread only.
namespace Engine::EventSystem
{

/// What a finger there would land on: the topmost canvas element, else the nearest collider that the main camera sees.
/// Asking changes nothing.
Node* NodeAt(Vector2 screenPoint);

/// The record of that finger's latest press. It stays at the same address, so a handler may keep it.
PointerEventData& PointerOf(int fingerId);

/// How far a finger has to move, in pixels, before its press becomes a drag.
float DragThreshold();

}
