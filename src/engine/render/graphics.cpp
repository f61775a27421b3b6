#include "engine/render/graphics.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/edge_filter.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/render/world_pass.h"
#include "engine/render/world_scale.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace Engine
{
namespace
{

constexpr int SamplesPerPixel = 4;
/// The lean world's shadows, already harder at the rim with their one read a pixel, come from a coarser map that
/// holds a quarter of the memory. Elsewhere the map keeps its full size.
constexpr int LeanShadowResolution = ShadowMap::FullResolution / 2;

Graphics::Smoothing Decided(Graphics::Smoothing edges)
{
    if (edges != Graphics::Smoothing::ForDriver)
        return edges;
    return Graphics::DrawsInSoftware() ? Graphics::Smoothing::Lean : Graphics::Smoothing::Samples;
}

}

struct Graphics::Passes
{
    Passes(Smoothing edges, bool ontoWindow)
        : World(edges == Smoothing::Lean, edges == Smoothing::Lean ? LeanShadowResolution : ShadowMap::FullResolution),
          Edges(edges), IsOntoWindow(ontoWindow && edges == Smoothing::Lean)
    {
    }

    /// The framebuffer that the frame is drawn into.
    GLuint Frame() const { return IsOntoWindow ? 0 : FrameTarget.Framebuffer(); }

    void BindFrame()
    {
        if (!IsOntoWindow)
            return FrameTarget.Bind(Size.x, Size.y, false);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, Size.x, Size.y);
    }

    WorldPass World;
    Engine::WorldScale Scale;
    int FewestWorldPixels = 0;
    // Only the world needs smoothing: the interface smooths its own edges.
    Gl::RenderTarget WorldTarget;
    Gl::RenderTarget FrameTarget;
    /// The lean world with its edges smoothed, before it is scaled up.
    Gl::RenderTarget SmoothTarget;
    EdgeFilter Filter;
    Vector2Int Size{0};
    Smoothing Edges;
    /// Only a lean frame is: one that is resolved from samples into the window needs a driver that allows it.
    bool IsOntoWindow;
    bool IsLastContext = false;
    /// Kept from frame to frame, so that a steady frame allocates nothing.
    std::vector<Camera*> Cameras;
};

Graphics::Graphics(Smoothing edges, bool ontoWindow) : passes(std::make_unique<Passes>(Decided(edges), ontoWindow)) {}

bool Graphics::DrawsInSoftware()
{
    // Where every extra sample, read or pixel costs its share of the frame.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!renderer)
        return false;
    constexpr std::array names = {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SwiftShader"};
    return std::ranges::any_of(names, [&](const char* name) { return std::strstr(renderer, name) != nullptr; });
}

Graphics::Smoothing Graphics::Edges() const
{
    return passes->Edges;
}

int Graphics::ShadowResolution() const
{
    return passes->World.ShadowResolution();
}

Graphics::~Graphics()
{
    const bool isLast = passes->IsLastContext;
    passes.reset();
    if (!isLast)
    {
        Texture::KeepAllInMemory();
        Mesh::KeepAllInMemory();
    }
    Gl::Name::ForgetAll();
}

void Graphics::EndsWithProcess()
{
    passes->IsLastContext = true;
}

void Graphics::DrawFrame()
{
    Passes& frame = *passes;
    auto& [world, scale, fewestWorldPixels, worldTarget, frameTarget, smoothTarget, filter, size, edges, isOntoWindow,
           isLast, cameras] = frame;
    size = {Screen::Width(), Screen::Height()};
    Gl::Counts() = {};

    // By depth, and otherwise in the order of the list: an insertion sort, which needs no buffer for these few.
    cameras.assign(Camera::AllEnabled().begin(), Camera::AllEnabled().end());
    for (auto next = cameras.begin(); next != cameras.end(); ++next)
        std::rotate(std::ranges::upper_bound(cameras.begin(), next, (*next)->Depth, {}, &Camera::Depth), next,
                    next + 1);
    frame.BindFrame();
    if (cameras.empty())
    {
        glClearColor(0, 0, 0, 1);
        Gl::Clear(GL_COLOR_BUFFER_BIT);
    }
    else
    {
        world.PrepareLight();
        // The lean world's targets keep the size of its ceiling, whatever its scale, and it is drawn into their lower
        // left corner: a change of scale allocates nothing.
        const auto scaled = [&](float share) {
            return glm::max(Vector2Int(glm::round(Vector2(size) * share)), Vector2Int(1));
        };
        const Vector2Int most = scaled(Engine::WorldScale::Ceiling);
        const Vector2Int lean =
            glm::min(scaled(std::max(scale.Current(),
                                     Engine::WorldScale::LowestFor(std::min(size.x, size.y), fewestWorldPixels))),
                     most);
        if (edges == Smoothing::Samples)
            worldTarget.Bind(size.x, size.y, true, SamplesPerPixel);
        else if (edges == Smoothing::Lean)
        {
            worldTarget.BindReadable(most.x, most.y, true);
            glViewport(0, 0, lean.x, lean.y);
            // Clearing keeps to the corner too.
            glEnable(GL_SCISSOR_TEST);
            glScissor(0, 0, lean.x, lean.y);
        }
        else
            worldTarget.BindReadable(size.x, size.y, true);
        for (const Camera* camera : cameras)
            world.Draw(*camera, camera == cameras.front());
        glDisable(GL_SCISSOR_TEST);
        if (edges == Smoothing::Samples)
            Gl::Copy(worldTarget.Framebuffer(), frameTarget.Framebuffer(), size.x, size.y);
        if (edges == Smoothing::Lean)
        {
            // The filter costs each pixel that it draws, so it draws the world's: scaling up is a plain copy. It draws
            // one row and column past the corner, repeating its edge, for the copy's blend at the corner's rim.
            smoothTarget.Bind(most.x, most.y, false);
            const Vector2Int rim = glm::min(lean + 1, most);
            glViewport(0, 0, rim.x, rim.y);
            filter.Draw(worldTarget.ColorTexture(), most, lean);
            Gl::Scale(smoothTarget.Framebuffer(), lean, frame.Frame(), size);
        }
        frame.BindFrame();
        if (edges == Smoothing::Filter)
            filter.Draw(worldTarget.ColorTexture(), size, size);
    }

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    OnDrawScreen.Raise();
}

void Graphics::ReportFrameTime(double frameSeconds, double budgetSeconds)
{
    passes->Scale.Report(frameSeconds, budgetSeconds);
}

void Graphics::SetFewestWorldPixels(int pixels)
{
    passes->FewestWorldPixels = pixels;
}

float Graphics::WorldScale() const
{
    if (passes->Edges != Smoothing::Lean)
        return 1.0f;
    return std::max(passes->Scale.Current(),
                    Engine::WorldScale::LowestFor(std::min(passes->Size.x, passes->Size.y), passes->FewestWorldPixels));
}

void Graphics::Present()
{
    if (!passes->IsOntoWindow)
        Gl::Copy(passes->FrameTarget.Framebuffer(), 0, passes->Size.x, passes->Size.y);
}

Bitmap Graphics::Screenshot()
{
    Bitmap picture(passes->Size.x, passes->Size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, passes->Frame());
    glReadPixels(0, 0, picture.Width, picture.Height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
    for (int y = 0; y < picture.Height / 2; ++y)
        std::swap_ranges(picture.At(0, y), picture.At(0, y + 1), picture.At(0, picture.Height - 1 - y));
    // Blending leaves other opacities behind, which no screen shows.
    for (std::size_t alpha = 3; alpha < picture.Pixels.size(); alpha += 4)
        picture.Pixels[alpha] = 255;
    return picture;
}

Gl::DrawCounts Graphics::Counts() const
{
    return Gl::Counts();
}

}
