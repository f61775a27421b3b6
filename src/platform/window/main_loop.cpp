/*
 * Paces the game: each round handles window events, steps the engine by the time since the last
 * round, then sleeps out the frame's period. Drawing hangs on the engine's Draw phase instead of
 * being called from the loop.
 */
#include "platform/window/main_loop.h"

#include "engine/core/frame.h"
#include "engine/render/graphics.h"
#include "engine/render/world_scale.h"
#include "platform/phone/application.h"
#include "platform/phone/device.h"
#include "platform/window/window.h"

#include <chrono>
#include <thread>

namespace Platform
{
namespace
{

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int BackgroundRate = 20; // rounds of posted work a second

// Worked out anew at each use, so a pause or a new target rate counts from the next wait. A rate
// of 20 gives 0.05 seconds; 0, or a negative other than -1, gives no wait.
Seconds FramePeriod()
{
    int rate = Application::IsPaused() ? BackgroundRate : Device::Display.TargetFrameRate;
    if (rate == -1)
        rate = DisplaySettings::DefaultFrameRate;
    return Seconds(rate > 0 ? 1.0 / rate : 0);
}

}

void RunMainLoop(Window& window)
{
    Engine::Graphics graphics(Engine::Graphics::Smoothing::ForDriver, true);
    graphics.EndsWithProcess();
    graphics.SetFewestWorldPixels(Engine::WorldScale::SharpEnough);
    // Declared after `graphics`, which its handler refers to, so it is destroyed first.
    const Engine::Subscription drawing = Engine::Frame::Join(Engine::Frame::Phase::Draw, [&] {
        graphics.DrawFrame();
        graphics.Present();
        window.Swap();
    });

    for (Clock::time_point previous = Clock::now(); !Application::IsQuitRequested();)
    {
        const Clock::time_point start = Clock::now();
        // Measures from start to start, sleep included; the first round gets almost 0.
        const double elapsed = Seconds(start - std::exchange(previous, start)).count();

        window.HandleEvents();
        if (Application::IsPaused())
            Engine::Frame::StepPaused(elapsed);
        else
        {
            Engine::Frame::Step(elapsed);
            // What the frame took before the wait for the next, against what the frame rate gives it.
            graphics.ReportFrameTime(Seconds(Clock::now() - start).count(), FramePeriod().count());
        }

        // Counted from the round's start, so work shortens the sleep, and a round that overran
        // does not sleep.
        std::this_thread::sleep_until(start + FramePeriod());
    }
}

}
