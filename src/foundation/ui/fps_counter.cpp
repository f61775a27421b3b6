/*
 * Opens a window while enabled and rewrites its text after each sample of the frame rate.
 */
#include "foundation/ui/fps_counter.h"

#include "engine/canvas/text.h"
#include "engine/core/clock.h"
#include "engine/scene/template.h"

namespace Velmora
{
REGISTER_COMPONENT(FPSCounter);

void FPSCounter::WhenEnabled()
{
    window = Template("FPSWindow").Instantiate(&GetNode());
    StartCoroutine(Measure());
}

void FPSCounter::WhenDisabled()
{
    // The endless routine uses the window, so it is stopped before the window is destroyed.
    StopAllCoroutines();
    if (window)
        window->Destroy();
}

Routine FPSCounter::Measure()
{
    constexpr float SampleSeconds = 0.5f;
    for (;;)
    {
        const double began = Time::RealTime();
        const std::int64_t firstFrame = Time::FrameCount();
        co_yield WaitForRealSeconds(SampleSeconds);
        // Divides by the time really elapsed, as a wait can overrun: 31 frames in 0.517 seconds
        // show as 60.
        const double rate = static_cast<double>(Time::FrameCount() - firstFrame) / (Time::RealTime() - began);
        window->GetComponentInChildren<Text>()->SetText(fmt::format("{:.0f} FPS", rate));
    }
}
}
