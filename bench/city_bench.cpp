#include "city/movement/agent_mover.h"
#include "city/movement/agent_updater.h"
#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "foundation/timers/coroutine_runner.h"
#include "support/fixture_city.h"

#include <benchmark/benchmark.h>

using namespace Fennowick;

namespace
{

constexpr float FrameSeconds = 1.0f / 60;
constexpr float Speed = 8;

/// So far off that nobody arrives.
Vector3 FarTarget()
{
    return FromEuler({0, Random::Range(0.0f, 360.0f), 0}) * Vector3(0, 0, 1e7f);
}

/// One frame of the real movement step, which also writes every guest's node.
void MoveGuests(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    Random::Seed(1);
    {
        const auto updater =
            MakeOwned<AgentUpdater>(MapGuestSettingsData{.MaxGuests = count}, CoroutineRunner::Instance());
        std::vector<Owned<AgentMover>> movers;
        for (int i = 0; i < count; ++i)
        {
            AgentMover& mover = *movers.emplace_back(MakeOwned<AgentMover>(Speed, Speed, *updater));
            const Vector3 target = FarTarget();
            mover.SetTransform(Node::Create("Guest"));
            mover.Setup(AgentPath({&target, 1}), {});
            mover.Enable();
        }
        for (auto _ : state)
            updater->Step(FrameSeconds);
        state.SetItemsProcessed(state.iterations() * count);
    }
    Frame::Shutdown();
}
BENCHMARK(MoveGuests)->Name("Guests/Move")->Arg(300)->Arg(10'000)->Unit(benchmark::kMicrosecond);

/// The yardstick: a plain array of points that only move and turn.
void BareLoop(benchmark::State& state)
{
    struct Point
    {
        Vector3 Position{0};
        Vector3 Target = FarTarget();
        Quaternion Rotation{1, 0, 0, 0};
    };

    Random::Seed(1);
    std::vector<Point> points(state.range(0));
    for (auto _ : state)
    {
        for (Point& point : points)
        {
            const Vector3 direction = glm::normalize(point.Target - point.Position);
            point.Position += direction * (Speed * FrameSeconds);
            const Quaternion look = glm::angleAxis(std::atan2(direction.x, direction.z), Vector3(0, 1, 0));
            point.Rotation = glm::normalize(glm::slerp(point.Rotation, look, Speed * FrameSeconds));
        }
        benchmark::DoNotOptimize(points.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BareLoop)->Name("Guests/BareLoop")->Arg(300)->Arg(10'000)->Unit(benchmark::kMicrosecond);

/// One frame of a fully grown city that is kept at 300 guests: walking, path finding, queues, rounds and payments.
void StepCity(benchmark::State& state)
{
    Random::Seed(1);
    {
        GameBalanceData balance = SmallBalance();
        balance.Maps[0].GeneralSettings.GuestSettings.MaxGuests = 300;
        FixtureSave save(balance);
        GameContextData& record = save.Record(MapId::Map0);
        record.Entrance = {.RoundTimeLevel = 3, .QueueLevel = 4};
        for (MapAttractionData& venue : record.Attractions)
            venue.IncomeLevel = venue.CapacityLevel = venue.QueueLevel = 12;

        const auto city = MakeOwned<FixtureCity>(save, MapId::Map0);
        city->StartGuests();
        const auto step = [&] {
            while (city->Guests().TrySpawnGuest(GuestInitializeState::RandomLocation, {}))
                ;
            Frame::Step(FrameSeconds);
        };
        for (int frame = 0; frame < 3600; ++frame)
            step();
        for (auto _ : state)
            step();
        state.counters["guests"] = city->GuestsAlive;
    }
    Frame::Shutdown();
}
BENCHMARK(StepCity)->Name("City/Step")->Unit(benchmark::kMicrosecond);

}
