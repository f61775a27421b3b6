#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

/// The surface that the game is shown on, in pixels from its bottom left corner. It has a size also without a window.
namespace Engine::Screen
{

int Width();
int Height();
Vector2 Size();

/// The part that no notch or system bar covers.
Rect SafeArea();

/// For whoever owns the window. The insets are left, bottom, right and top.
void Resize(int width, int height, Vector4 unsafeInsets = Vector4(0));

Event<>& OnResized();

}
