/*
 * Times the canvas on a shared list screen: an idle frame, the layout after a text change,
 * painting and hit testing. A last case renders one glyph and needs no screen. The screen cases
 * build their BusyScreen before the timed loop, so setting it up is not measured, and its
 * destructor shuts the frame down again at the end of the case.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/font.h"
#include "engine/canvas/painter.h"
#include "engine/canvas/text.h"
#include "engine/core/frame.h"
#include "engine/core/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/offscreen_context.h"
#include "engine/resources/resources.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace
{

/// A full-screen list of twenty rows, each with two labels and a priced button: as busy as a screen gets.
struct BusyScreen
{
    Node& Top = Node::Create("Canvas");

    BusyScreen()
    {
        Screen::Resize(540, 960);
        Resources::Provide("templates/Bench/List.yaml", R"(
ScrollRect: {content: Items}
children:
  - name: Items
    rect: {anchor: top-stretch}
    VerticalLayoutGroup: {spacing: 16}
    ContentSizeFitter: {vertical: true}
    children:
      - repeat: 20
        use: Kit/Row
        into:
          Title: {Text: {text: Ticket price}}
          Detail: {Text: {text: 12.5K more for every guest}}
          Action: {children: [{use: Kit/ButtonFace}, {use: Kit/Label, with: {text: <sprite name=Soft0> 1.25M, light: true}}]}
)");
        Top.AddComponent<Canvas>();
        Template("Bench/List").Instantiate(&Top);
        // Lays the new list out here, before a benchmark starts its clock.
        Layout::Flush();
    }

    ~BusyScreen() { Frame::Shutdown(); }
};

/// A whole frame of the busy screen while nothing changes: the step, and the drawing up to the driver, with nothing
/// rasterised.
void CanvasIdleFrame(benchmark::State& state)
{
    // These are destroyed in reverse order: the graphics go while the context still stands, and
    // the screen goes last.
    const BusyScreen screen;
    const OffscreenContext context;
    Graphics graphics;
    // The first frame is drawn in full and untimed, so one-off work does not count as part of an
    // idle frame.
    graphics.DrawFrame();
    // The flag outlives this function, so it is cleared after the loop; otherwise later benchmarks
    // in the same process would run with draws withheld.
    Gl::WithholdsDraws = true;
    for (auto _ : state)
    {
        Frame::Step(1.0 / 60);
        graphics.DrawFrame();
    }
    Gl::WithholdsDraws = false;
    state.counters["draw_calls"] = graphics.Counts().DrawCalls;
}

void CanvasLayoutAfterTextChange(benchmark::State& state)
{
    const BusyScreen screen;
    Text& label = *screen.Top.GetComponentInChildren<Text>();
    int count = 0;
    for (auto _ : state)
    {
        // Counting up gives a different text each round ("1", "2", "3"), so no round sets the text
        // that is already there.
        label.SetText(std::to_string(++count));
        Layout::Flush();
    }
}

void CanvasPaint(benchmark::State& state)
{
    const BusyScreen screen;
    // Kept outside the loop, so that rounds can reuse its storage.
    std::vector<ShownElement> shown;
    Painter painter;
    for (auto _ : state)
    {
        Canvas::CollectShown(shown);
        painter.PaintAll(shown);
    }
}

void CanvasHitTest(benchmark::State& state)
{
    const BusyScreen screen;
    // The point is the middle of the 540 by 960 screen.
    for (auto _ : state)
        benchmark::DoNotOptimize(Canvas::HitTest({270, 480}));
}

void CanvasNewGlyph(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Font::Render(U'観'));
}

}

BENCHMARK(CanvasIdleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(CanvasLayoutAfterTextChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(CanvasPaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(CanvasHitTest)->Unit(benchmark::kMicrosecond);
BENCHMARK(CanvasNewGlyph)->Unit(benchmark::kMicrosecond);
