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

/// The movement step's own turning: the turn about the vertical that faces a step on the ground.
Quaternion Facing(float x, float z)
{
    const float length = std::sqrt(x * x + z * z);
    const float w = length + z;
    if (w <= length * 1e-6f)
        return {0, 0, 1, 0};
    const float scale = 1 / std::sqrt(w * w + x * x);
    return {w * scale, 0, x * scale, 0};
}

Quaternion TurnTowards(Quaternion from, Quaternion to, float share)
{
    const float closeness = glm::dot(from, to);
    if (std::abs(closeness) < 0.9995f)
        return glm::normalize(glm::slerp(from, to, share));
    return glm::normalize(from * (1 - share) + to * std::copysign(share, closeness));
}

/// The yardstick: a plain array of points that walk and turn with the movement step's own arithmetic, as it stands in
/// the updater, without its slots, pauses, callbacks and nodes.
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
    const float share = std::min(FrameSeconds * Speed, 1.0f);
    for (auto _ : state)
    {
        for (Point& point : points)
        {
            const Vector3 way = point.Target - point.Position;
            const float groundDistanceSquared = way.x * way.x + way.z * way.z;
            if (groundDistanceSquared <= 0.001f)
                continue;
            const float step = Speed * FrameSeconds;
            const float distance = std::sqrt(groundDistanceSquared + way.y * way.y);
            point.Position = step >= distance ? point.Target : point.Position + way * (step / distance);
            point.Rotation = TurnTowards(point.Rotation, Facing(way.x, way.z), share);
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
