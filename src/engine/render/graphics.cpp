#include "engine/render/graphics.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/world_pass.h"

#include <algorithm>

namespace Engine
{
namespace
{

constexpr int SamplesPerPixel = 4;

void Copy(GLuint from, GLuint to, Vector2Int size)
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}

struct Graphics::Passes
{
    WorldPass World;
    // Only the world needs several samples a pixel: the interface smooths its own edges.
    Gl::RenderTarget WorldTarget;
    Gl::RenderTarget FrameTarget;
    Vector2Int Size{0};
    /// Kept from frame to frame, so that a steady frame allocates nothing.
    std::vector<Camera*> Cameras;
};

Graphics::Graphics() : passes(std::make_unique<Passes>()) {}

Graphics::~Graphics()
{
    passes.reset();
    Gl::Name::ForgetAll();
}

void Graphics::DrawFrame()
{
    auto& [world, worldTarget, frameTarget, size, cameras] = *passes;
    size = {Screen::Width(), Screen::Height()};
    Gl::Counts() = {};

    // By depth, and otherwise in the order of the list: an insertion sort, which needs no buffer for these few.
    cameras.assign(Camera::AllEnabled().begin(), Camera::AllEnabled().end());
    for (auto next = cameras.begin(); next != cameras.end(); ++next)
        std::rotate(std::ranges::upper_bound(cameras.begin(), next, (*next)->Depth, {}, &Camera::Depth), next,
                    next + 1);
    frameTarget.Bind(size.x, size.y, false);
    if (cameras.empty())
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    else
    {
        world.PrepareLight();
        worldTarget.Bind(size.x, size.y, true, SamplesPerPixel);
        for (const Camera* camera : cameras)
            world.Draw(*camera, camera == cameras.front());
        Copy(worldTarget.Framebuffer(), frameTarget.Framebuffer(), size);
        frameTarget.Bind(size.x, size.y, false);
    }

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    OnDrawScreen.Raise();
}

void Graphics::Present()
{
    Copy(passes->FrameTarget.Framebuffer(), 0, passes->Size);
}

Bitmap Graphics::Screenshot()
{
    Bitmap picture(passes->Size.x, passes->Size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, passes->FrameTarget.Framebuffer());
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
