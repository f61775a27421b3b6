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
    /// How the edges of the world are smoothed.
    enum class Smoothing
    {
        /// Four samples a pixel.
        Samples,
        /// One sample a pixel, and a filter over the picture that blends along edges: on a driver that draws on the
        /// processor it costs a fraction of the samples.
        Filter,
        /// The world drawn smaller than the screen, with one read of the shadow map a pixel, filtered at that size
        /// and then scaled up: for a driver that draws on the processor, where each pixel drawn costs its share of the
        /// frame. A little softer, with harder shadow rims. It starts at three quarters of the screen's width and
        /// height, and follows the frames' times reported to it down to half (see WorldScale).
        Lean,
        /// Lean on such a driver, and samples elsewhere.
        ForDriver,
    };

    /// With `ontoWindow`, the context has a window, and a lean frame is drawn straight into it: Present then has
    /// nothing left to copy, and Screenshot reads the window until its buffers are swapped.
    explicit Graphics(Smoothing edges = Smoothing::ForDriver, bool ontoWindow = false);
    ~Graphics();

    /// Whether the current context's driver rasterises on the processor.
    static bool DrawsInSoftware();

    /// How this one smooths, with ForDriver decided.
    Smoothing Edges() const;

    /// The shadow map's texels across: fewer for the lean frame.
    int ShadowResolution() const;

    /// Draws what every enabled camera sees, in the order of their depths, and then the screen, at the size of Screen.
    void DrawFrame();

    /// Tells a lean frame how long the last frame took to make and how long the frame rate gives one, from which it
    /// chooses the size of the world. The interface is always drawn at the screen's size.
    void ReportFrameTime(double frameSeconds, double budgetSeconds);

    /// However late the frames, the lean world keeps at least this many pixels across the screen's shorter side (as
    /// far as its ceiling allows). None at first.
    void SetFewestWorldPixels(int pixels);

    /// The share of the screen's width and height at which the next frame draws the world.
    float WorldScale() const;

    /// Copies the last frame to the context's window, ready for the buffers to be swapped.
    void Present();

    Bitmap Screenshot();

    /// Says that no context follows this one, so that as it ends the textures that only the driver holds are not
    /// read back into memory.
    void EndsWithProcess();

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
