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

}

struct Graphics::Passes
{
    WorldPass World;
    // Only the world needs several samples a pixel: the interface smooths its own edges.
    Gl::RenderTarget WorldTarget;
    Gl::RenderTarget FrameTarget;
    Vector2Int Size{0};
};

Graphics::Graphics() : passes(std::make_unique<Passes>()) {}

Graphics::~Graphics()
{
    passes.reset();
    Gl::Name::ForgetAll();
}

void Graphics::DrawFrame()
{
    auto& [world, worldTarget, frameTarget, size] = *passes;
    size = {Screen::Width(), Screen::Height()};
    Gl::Counts() = {};

    std::vector<Camera*> cameras = Camera::AllEnabled();
    std::ranges::stable_sort(cameras, {}, &Camera::Depth);
    frameTarget.Bind(size.x, size.y, false);
    if (cameras.empty())
    {
        glClearColor(0, 0, 0, 1);
        Gl::Clear(GL_COLOR_BUFFER_BIT);
    }
    else
    {
        world.PrepareLight();
        worldTarget.Bind(size.x, size.y, true, SamplesPerPixel);
        for (const Camera* camera : cameras)
            world.Draw(*camera, camera == cameras.front());
        Gl::Copy(worldTarget.Framebuffer(), frameTarget.Framebuffer(), size.x, size.y);
        frameTarget.Bind(size.x, size.y, false);
    }

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    OnDrawScreen.Raise();
}

void Graphics::Present()
{
    Gl::Copy(passes->FrameTarget.Framebuffer(), 0, passes->Size.x, passes->Size.y);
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
