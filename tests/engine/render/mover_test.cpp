/*
 * Steps the engine frame by frame and compares a moving node with a pose worked out independently
 * from the elapsed time. One test sends movers along closed and open routes, the other lets them
 * turn and bob in place. Each case is written twice, as YAML for the mover and as numbers for the
 * expected pose, and the two must be kept in step. Nothing is carried from one frame's expectation
 * to the next, so drift in the mover would show.
 */
#include "engine/core/clock.h"
#include "engine/render/polyline.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

#include <cmath>
#include <numbers>

using namespace Engine;

namespace
{

// Fields is what the mover reads, and the members after it say the same for Expected. Where the
// YAML gives neither period nor speed, Period's 4 stands for the mover's own default.
struct Loop
{
    const char* Name;
    const char* Fields;
    Polyline Path;
    float Round = 0;
    bool ComesBack = false;
    float Period = 4;
};

// Rounding down wraps negative numbers too: -0.25 gives 0.75. The whole part is taken off in
// double, before the result is narrowed to float.
float Fraction(double number)
{
    return static_cast<float>(number - std::floor(number));
}

/// Where a mover with these fields stands after that many seconds, worked out from its route alone.
std::pair<Vector3, Quaternion> Expected(const Loop& loop, Vector3 home, double seconds)
{
    const Polyline route = loop.Path.Rounded(loop.Round, 8);
    const float length = route.Length();
    const float lap = Fraction(seconds / loop.Period);
    // Out and back, the share of the route rises to 1 at half the lap and falls again, eased at
    // both ends: a lap of 0.125 gives 0.25, which smoothstep turns into about 0.156.
    const float outward = loop.ComesBack ? glm::smoothstep(0.0f, 1.0f, 1 - std::abs(1 - 2 * lap)) : lap;
    // Polyline::At clamps and does not wrap, so a closed route needs wrapping here: on a length of
    // 24, -0.8 becomes 23.2.
    const auto at = [&](float where) {
        return route.At(loop.Path.IsClosed ? Fraction(where / length) * length : where).Position;
    };
    const float distance = outward * length;
    // Facing follows the chord from 0.8 behind to 0.8 ahead, which spreads a turn over the corner.
    // At an open end one point is clamped, and the other still gives a direction.
    const Vector3 direction = Normalized(at(distance + 0.8f) - at(distance - 0.8f));
    return {home + at(distance), LookRotation(loop.ComesBack && lap > 0.5f ? -direction : direction)};
}

class MoverTest : public EngineTest
{
};

}

TEST_F(MoverTest, AMoverFollowsItsRouteFromWhereItStood)
{
    const Polyline square{{{0, 0, 0}, {0, 0, 6}, {6, 0, 6}, {6, 0, 0}}, true};
    const Polyline zigzag{{{0, 0, 0}, {0, 0, 3}, {2, 0, 3}, {2, 0, 9}, {-4, 0, 9}}};
    // The square is 24 round, so a speed of 3 takes 8 seconds a lap.
    const std::vector<Loop> loops = {
        {"a closed loop", "path: [[0, 0], [0, 6], [6, 6], [6, 0]], closed: true", square},
        {"a rounded loop", "path: [[0, 0], [0, 6], [6, 6], [6, 0]], closed: true, round: 1.5", square, 1.5f},
        {"a loop at a speed", "path: [[0, 0], [0, 6], [6, 6], [6, 0]], closed: true, speed: 3", square, 0, false, 8},
        {"out and back", "path: [[0, 0], [0, 3], [2, 3], [2, 9], [-4, 9]], back: true, round: 1, period: 5", zigzag, 1,
         true, 5},
    };
    for (const Loop& loop : loops)
    {
        SCOPED_TRACE(loop.Name);
        const std::string name = "Test/Boat" + std::to_string(&loop - loops.data());
        Resources::Provide("templates/" + name + ".yaml",
                           std::string("position: [1, 0, 2]\nMover: {") + loop.Fields + "}");
        Node& boat = Template(name).Instantiate();
        const double start = Time::GameTime();
        for (int frame = 0; frame < 700; ++frame)
        {
            StepFrames();
            const auto [position, rotation] = Expected(loop, {1, 0, 2}, Time::GameTime() - start);
            ASSERT_LT(glm::distance(boat.LocalPosition(), position), 1e-4f) << frame;
            // A quaternion and its negative are the same rotation, hence the absolute value.
            ASSERT_GT(std::abs(glm::dot(boat.LocalRotation(), rotation)), 1 - 1e-5f) << frame;
        }
        boat.Destroy();
    }
}

TEST_F(MoverTest, AMoverInPlaceSpinsSwaysAndBobsAboutItsHome)
{
    struct Turn
    {
        const char* Fields;
        Vector3 Spin{0}, Sway{0};
        float Bob = 0;
    };
    // Cases with a sway or bob but no beat rely on the mover's default being 3, the beat used
    // below. The last case has a beat and nothing to move, and must stay at home.
    const std::vector<Turn> turns = {
        {"spin: [0, 90, 0]", {0, 90, 0}},
        {"sway: [8, 0, 24], beat: 3", {}, {8, 0, 24}},
        {"bob: 0.7, beat: 3", {}, {}, 0.7f},
        {"spin: [10, 0, 0], sway: [0, 5, 0], bob: 0.2", {10, 0, 0}, {0, 5, 0}, 0.2f},
        {"beat: 3", {}},
    };
    for (const Turn& turn : turns)
    {
        SCOPED_TRACE(turn.Fields);
        const std::string name = "Test/Buoy" + std::to_string(&turn - turns.data());
        Resources::Provide("templates/" + name + ".yaml",
                           std::string("position: [1, 2, 3]\nrotation: [0, 30, 0]\nMover: {") + turn.Fields + "}");
        Node& buoy = Template(name).Instantiate();
        const Quaternion home = FromEuler({0, 30, 0});
        const double start = Time::GameTime();
        for (int frame = 0; frame < 400; ++frame)
        {
            StepFrames();
            const double seconds = Time::GameTime() - start;
            const float angle = Fraction(seconds / 3) * 2 * std::numbers::pi_v<float>;
            // Wrapped in double before narrowing, so that the angle stays exact as time grows: 90
            // degrees a second for 10 seconds is 900, which becomes 180.
            const Vector3 spun(glm::mod(glm::dvec3(turn.Spin) * seconds, 360.0));
            // Spin and sway are added as angles, then applied in the home rotation's own axes.
            // Sway starts at its full angle and bob at zero; a quarter beat later the sway is zero
            // and the bob at its top.
            const Quaternion rotation = home * FromEuler(spun + turn.Sway * std::cos(angle));
            ASSERT_LT(glm::distance(buoy.LocalPosition(), {1, 2 + turn.Bob * std::sin(angle), 3}), 1e-5f) << frame;
            ASSERT_GT(std::abs(glm::dot(buoy.LocalRotation(), rotation)), 1 - 1e-6f) << frame;
        }
        buoy.Destroy();
    }
}
