#pragma once

#include "engine/core/event.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl_name.h"

#include <memory>

namespace Engine
{

/// Draws frames. Make one while an OpenGL ES 3 context is current (a window's, or an OffscreenContext), and end it
/// before that context. Nothing else in the engine needs a context, so the game can run for ever without a Graphics.
/// A frame is drawn into a picture of its own, so the context needs neither depth nor multisampling.
class Graphics
{
public:
    Graphics();
    ~Graphics();

    /// Draws what every enabled camera sees, in the order of their depths, and then the screen, at the size of Screen.
    void DrawFrame();

    /// Copies the last frame to the context's window, ready for the buffers to be swapped.
    void Present();

    Bitmap Screenshot();

    /// The draw calls and triangles of the last frame.
    Gl::DrawCounts Counts() const;

    /// Raised once the world is drawn. Handlers find the frame bound, the viewport set, and depth testing and face
    /// culling off; they choose their own blending.
    static inline Event<> OnDrawScreen;

private:
    struct Passes;
    std::unique_ptr<Passes> passes;
};

}
