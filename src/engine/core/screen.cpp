/*
 * Keeps one size and one set of insets for the whole program; Resize replaces them and then raises
 * the event, so listeners read the new values.
 */
#include "engine/core/screen.h"

#include <algorithm>

namespace Engine::Screen
{
namespace
{

int width = 540;
int height = 960;
Vector4 insets(0);

}

int Width()
{
    return width;
}

int Height()
{
    return height;
}

Vector2 Size()
{
    return {width, height};
}

Rect SafeArea()
{
    // At 540 by 960 with insets (0, 40, 0, 60), this spans (0, 40) to (540, 900).
    return Rect::FromCorners({insets.x, insets.y}, Size() - Vector2(insets.z, insets.w));
}

void Resize(int newWidth, int newHeight, Vector4 unsafeInsets)
{
    if (newWidth == width && newHeight == height && unsafeInsets == insets)
        return;
    width = std::max(newWidth, 1);
    height = std::max(newHeight, 1);
    insets = unsafeInsets;
    OnResized().Raise();
}

Event<>& OnResized()
{
    static Event<> event;
    return event;
}

}
