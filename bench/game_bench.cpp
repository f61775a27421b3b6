#include "app/city/map_manager.h"
#include "app/save/game_save_data.h"
#include "app/session/game_context.h"
#include "app/session/game_session.h"
#include "app/session/launch.h"
#include "city/entrance/entrance.h"
#include "city/guests/guest_generator_model.h"
#include "city/map/map_model.h"
#include "city/venues/attraction.h"
#include "cityview/camera/camera_manager.h"
#include "economy/balance/game_balance.h"
#include "economy/balance/map_balance.h"
#include "economy/balance/workstation_balance_model.h"
#include "economy/ids/tutorial_step_id.h"
#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/offscreen_context.h"
#include "platform/files.h"
#include "platform/phone/application.h"
#include "support/taught_save.h"
#include "support/test_phone.h"
#include "usage.h"

#include <benchmark/benchmark.h>

using namespace Fennowick;

namespace
{

constexpr double FrameSeconds = 1.0 / 60;

/// The whole game on a phone of its own, past the tutorial, without a window.
class RunningGame
{
public:
    RunningGame()
    {
        Screen::Resize(540, 960);
        Random::Seed(1);
        Testing::WriteTaughtSave(Platform::DataFolder::Path() / "GameSaves/ActiveSave.json", false);
        LaunchGame();
        AwaitCity();
    }

    ~RunningGame()
    {
        Platform::Application::OnQuitting.Raise();
        Frame::Shutdown();
    }

    static MapModel& City() { return *GameContext::Current()->MapManager->ActiveMap; }

    static void Open(MapId map)
    {
        GameSession::Current()->ChangeGameContext(map);
        AwaitCity();
    }

    static void Play(double seconds)
    {
        for (; seconds > 0; seconds -= FrameSeconds)
            Frame::Step(FrameSeconds);
    }

    /// Opens that city at its last levels, grown from its balance before it is first shown.
    static void OpenFullyGrown(MapId map)
    {
        GameSession& session = *GameSession::Current();
        IMapBalance& balance = session.Balance->GetMap(map);
        GameContextData& record = session.ReachCity(map);
        record.Entrance.QueueLevel = balance.Entrance().MaxQueueLevel();
        record.Entrance.RoundTimeLevel = balance.Entrance().MaxRoundTimeLevel();
        for (MapAttractionData& venue : record.Attractions)
        {
            const IWorkstationBalanceModel& model =
                **std::ranges::find(balance.Workstations(), venue.Id, &IWorkstationBalanceModel::Id);
            venue.IncomeLevel = model.MaxLevel();
            venue.CapacityLevel = model.MaxCapacityLevel();
            venue.QueueLevel = model.MaxQueueLevel();
        }
        Open(map);
    }

    static void FillWithGuests()
    {
        while (City().GuestGenerator().TrySpawnGuest(GuestInitializeState::RandomLocation, Vector3(0)))
        {
        }
    }

private:
    static void AwaitCity()
    {
        while (!GameContext::Current() || !GameContext::Current()->Initialized)
        {
            Threads::WaitForIdleWorkers();
            Frame::Step(FrameSeconds);
        }
    }

    Testing::TestPhone phone;
};

/// The last city at its last levels and its guest cap, at a zoom from 50 (farthest) to 100 (nearest), looking at the
/// first venue, with its panel open. When `drawn`, the frame is rasterised and read back; otherwise nothing reaches the
/// rasterizer, and it is the main thread's work up to the driver. Besides the time, it counts per frame the main
/// thread's CPU, the whole process's CPU (with the rasterizer's threads), and the heap allocations of the step and of
/// the drawing.
void BusiestFrame(benchmark::State& state, bool drawn)
{
    const RunningGame game;
    game.OpenFullyGrown(MapId::Map5);
    game.Play(60);
    game.City().Attractions().front()->Interact();
    game.Play(1);
    CameraDrag& camera = *GameSession::Current()->CameraManager->ActiveCamera;
    camera.SetZoom(static_cast<float>(state.range(0)), true);
    camera.SetPosition(game.City().Attractions().front()->Position() * Vector3(0, 0, 1), true);

    const OffscreenContext context;
    Graphics graphics;
    graphics.DrawFrame();
    graphics.Screenshot();
    Gl::WithholdsDraws = !drawn;
    Gl::DrawCounts most;
    std::uint64_t stepAllocations = 0;
    std::uint64_t drawAllocations = 0;
    const CpuTime start = CpuTime::Now();
    for (auto _ : state)
    {
        const std::uint64_t beforeStep = HeapAllocations();
        game.FillWithGuests();
        Frame::Step(FrameSeconds);
        const std::uint64_t beforeDrawing = HeapAllocations();
        graphics.DrawFrame();
        stepAllocations += beforeDrawing - beforeStep;
        drawAllocations += HeapAllocations() - beforeDrawing;
        if (drawn)
            benchmark::DoNotOptimize(graphics.Screenshot());
        most = {std::max(most.DrawCalls, graphics.Counts().DrawCalls),
                std::max(most.Triangles, graphics.Counts().Triangles)};
    }
    const CpuTime end = CpuTime::Now();
    Gl::WithholdsDraws = false;
    const auto perFrame = [&](double value) { return benchmark::Counter(value, benchmark::Counter::kAvgIterations); };
    state.counters["main_cpu_ms"] = perFrame((end.Thread - start.Thread) * 1e3);
    state.counters["process_cpu_ms"] = perFrame((end.Process - start.Process) * 1e3);
    state.counters["step_allocations"] = perFrame(static_cast<double>(stepAllocations));
    state.counters["draw_allocations"] = perFrame(static_cast<double>(drawAllocations));
    state.counters["draw_calls"] = most.DrawCalls;
    state.counters["triangles"] = most.Triangles;
    state.counters["guests"] = static_cast<double>(game.City().GuestGenerator().Guests().size());
}

/// One change of city, to the first drawn frame of a fully grown city that this process has not shown before.
void CityChange(benchmark::State& state)
{
    const RunningGame game;
    const OffscreenContext context;
    Graphics graphics;
    graphics.DrawFrame();
    for (int map = 1; [[maybe_unused]] auto _ : state)
    {
        game.OpenFullyGrown(static_cast<MapId>(map++));
        graphics.DrawFrame();
        benchmark::DoNotOptimize(graphics.Screenshot());
    }
}

BENCHMARK(CityChange)->Name("City/Change")->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BusiestFrame, , false)
    ->Name("Frame/Busiest")
    ->ArgName("zoom")
    ->Arg(50)
    ->Arg(75)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BusiestFrame, , true)
    ->Name("Frame/Drawn")
    ->ArgName("zoom")
    ->Arg(50)
    ->Arg(75)
    ->Arg(100)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}
