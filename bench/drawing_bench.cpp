/*
 * Times whole drawn frames of a landscape with 0, 300 or 1000 walking figures, including the step
 * and the reading back of the picture.
 */
#include "engine/core/frame.h"
#include "engine/core/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/offscreen_context.h"
#include "engine/resources/resources.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

using namespace Engine;

namespace
{

/// The first city's landscape from the farthest zoom, with a crowd of walking figures. Reading the picture back makes
/// the renderer finish the frame.
void DrawTownWithCrowd(benchmark::State& state)
{
    Screen::Resize(540, 960);
    // The crowd size is part of the path, so each argument provides a template of its own.
    const std::string path = fmt::format("Bench/Crowd{}", state.range(0));
    // Doubled braces come out of the formatting as single ones. Figures stand in rows of 25:
    // number 299 gets x = 24 * 2.5 - 30 = 30 and z = 11 * 2.5 - 40 = -12.5.
    Resources::Provide("templates/" + path + ".yaml", fmt::format(R"(
children:
  - use: Cities/Map0/Landscape
  - {{rotation: [48, -25, 0], children: [{{position: [0, 0, -450], Camera: {{fieldOfView: 28}}}}]}}
  - repeat: {}
    position: [$i % 25 * 2.5 - 30, 0, floor($i / 25) * 2.5 - 40]
    Figure: {{motion: walk, phase: rand($i)}}
)",
                                                                  state.range(0)));
    Node& town = Template(path).Instantiate();
    const OffscreenContext context;
    Graphics graphics;
    graphics.DrawFrame();
    for (auto _ : state)
    {
        Frame::Step(1.0 / 60);
        graphics.DrawFrame();
        benchmark::DoNotOptimize(graphics.Screenshot());
    }
    state.counters["draw calls"] = graphics.Counts().DrawCalls;
    state.counters["triangles"] = graphics.Counts().Triangles;
    // The reference does not own the town, so it is destroyed by hand before the next crowd size
    // runs.
    town.Destroy();
}

BENCHMARK(DrawTownWithCrowd)->Arg(0)->Arg(300)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

}
