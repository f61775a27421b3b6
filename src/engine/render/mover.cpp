/*
 * Moves a node along a looping path and adds bobbing, swaying and spinning on top. The route and
 * the resting place are measured once on creation, and enabling restarts the clock. Update then
 * works out the whole transform from the elapsed time and that resting place rather than from the
 * last frame, so errors do not build up. PlaceAt turns a share of the route into a position and a
 * direction.
 */
#include "engine/render/mover.h"

#include "engine/core/clock.h"

#include <cmath>
#include <numbers>

namespace Engine
{
namespace
{

float Fraction(double number)
{
    return static_cast<float>(number - std::floor(number));
}

}

REGISTER_COMPONENT(Mover);

void Mover::WhenCreated()
{
    // Taken here and not on enabling, so that a node switched off midway starts again from its
    // first place.
    home = GetNode().LocalPosition();
    homeRotation = GetNode().LocalRotation();
    route = MeasuredLine(Polyline{path.Points, isClosed}.Rounded(round, 8));
    routeLength = route.Line().Length();
    // A speed overrides the period. A route of 30 at speed 5 takes 6 seconds, or 12 when it also
    // comes back.
    if (speed > 0 && routeLength > 0)
        period = routeLength / speed * (comesBack ? 2.0f : 1.0f);
}

void Mover::WhenEnabled()
{
    startedAt = Time::GameTime();
    Update();
}

Polyline::Place Mover::PlaceAt(float share) const
{
    if (hop.empty())
    {
        // Looking from a little behind to a little ahead turns it smoothly through the corners.
        constexpr float Glance = 0.8f;
        const float distance = share * routeLength;
        const auto at = [&](float where) {
            return route.At(isClosed ? Fraction(where / routeLength) * routeLength : where).Position;
        };
        return {at(distance), Normalized(at(distance + Glance) - at(distance - Glance))};
    }

    // Each leap takes the same time, so that a ball can be matched to the strokes of its players.
    const Polyline& line = route.Line();
    const float place = share * static_cast<float>(line.PieceCount());
    // A share of 1 occurs at the far end of a route that comes back. With 4 pieces the place is
    // then 4, and the clamp gives piece 3 with t 1, its end point.
    const std::size_t piece = std::min(static_cast<int>(place), line.PieceCount() - 1);
    const float t = place - static_cast<float>(piece);
    const Vector3& from = line.Points[piece];
    const Vector3& to = line.Points[(piece + 1) % line.Points.size()];
    // 4t(1 - t) is 0 at both ends of a piece and 1 in its middle, so the leap peaks at its hop
    // value. A hop list shorter than the path repeats.
    return {glm::mix(from, to, t) + Vector3(0, 4 * t * (1 - t) * hop[piece % hop.size()], 0), Normalized(to - from)};
}

void Mover::Update()
{
    const double seconds = Time::GameTime() - startedAt;
    Vector3 position = home;
    Quaternion heading(1, 0, 0, 0);
    if (routeLength > 0)
    {
        const float lap = Fraction(seconds / period + phase);
        const bool isReturning = comesBack && lap > 0.5f;
        // Folds the lap into out and back: laps 0.25 and 0.75 both give 0.5, and the second one
        // faces the other way. Without hops, smoothstep eases the turn at either end.
        const float outward = comesBack ? 1 - std::abs(1 - 2 * lap) : lap;
        const Polyline::Place place =
            PlaceAt(comesBack && hop.empty() ? glm::smoothstep(0.0f, 1.0f, outward) : outward);
        position += place.Position;
        if (faces)
            heading = LookRotation(isReturning ? -place.Direction : place.Direction);
    }

    // Bob follows the sine and sway the cosine of this angle, so they peak a quarter of a beat
    // apart. Phase shifts them as well as the lap.
    const float angle = Fraction(seconds / beat + phase) * 2 * std::numbers::pi_v<float>;
    if (bob != 0)
        position.y += bob * std::sin(angle);
    Quaternion rotation = heading * homeRotation;
    // Most movers neither spin nor sway, and a turn by nothing is no turn.
    if (spin != Vector3(0) || sway != Vector3(0))
        rotation *= FromEuler(Vector3(glm::mod(glm::dvec3(spin) * seconds, 360.0)) + sway * std::cos(angle));
    GetNode().SetLocalPosition(position);
    GetNode().SetLocalRotation(rotation);
}

}
