/*
 * Times building a navigation mesh from a generated street grid, and finding one path across it.
 */
#include "engine/navigation/nav_mesh.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace
{

/// A town of 250 by 250 units with a street every 50, of the given width.
NavGeometry Streets(float width)
{
    NavGeometry geometry;
    for (int street = 0; street <= 5; ++street)
    {
        const float near = 50.0f * static_cast<float>(street);
        const float far = near + width;
        // Both strips list their corners in the same turning direction and overlap where streets
        // cross. At width 8, street 1 covers 50 to 58.
        geometry.Walkable.push_back({{near, 0, 0}, {near, 0, 250}, {far, 0, 250}, {far, 0, 0}});
        geometry.Walkable.push_back({{0, 0, near}, {0, 0, far}, {250, 0, far}, {250, 0, near}});
    }
    return geometry;
}

void Build(benchmark::State& state)
{
    const NavGeometry geometry = Streets(static_cast<float>(state.range(0)));
    for (auto _ : state)
        const NavMesh mesh(geometry);
}
BENCHMARK(Build)->Name("Navigation/Build")->ArgName("streetWidth")->Arg(8)->Arg(30)->Unit(benchmark::kMillisecond);

void CrossTown(benchmark::State& state)
{
    const NavMesh mesh(Streets(8));
    NavPath path;
    // The ends lie mid-street, in the streets at x 0 to 8 and 200 to 208, so the path must use a
    // cross street.
    for (auto _ : state)
        benchmark::DoNotOptimize(mesh.CalculatePath({4, 0, 20}, {204, 0, 230}, path));
}
BENCHMARK(CrossTown)->Name("Navigation/CrossTown")->Unit(benchmark::kMicrosecond);

}
