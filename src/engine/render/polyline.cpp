/*
 * Measures, cuts and rounds lines made of straight pieces. Piece i runs from point i to the next,
 * and the index wraps by the point count, so a closed line gets its last piece without repeating
 * its first point. Looking up a place walks the pieces and uses up the distance; cutting out a
 * part rests on that lookup. The measured form stores the running distances once and then finds
 * the piece by binary search, with the same results.
 */
#include "engine/render/polyline.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{

constexpr float Tiny = 1e-3f; // world units

// Drops a point that lies within Tiny of the last one, so that lines built with it gain no pieces
// without a direction.
void Append(std::vector<Vector3>& points, const Vector3& point)
{
    if (points.empty() || glm::distance(points.back(), point) > Tiny)
        points.push_back(point);
}

}

Polyline Polyline::Rectangle(float width, float depth)
{
    const float x = width / 2;
    const float z = depth / 2;
    return {{{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}}, true};
}

Polyline Polyline::Arc(float radius, float from, float to, int pieces)
{
    Polyline arc{{}, std::abs(to - from) >= 360};
    // An open arc needs one point more than it has pieces: 0 to 90 in 3 pieces gives 0, 30, 60 and
    // 90. A closed one leaves the last out, since its final piece leads back to the first point.
    for (int i = 0; i < pieces + (arc.IsClosed ? 0 : 1); ++i)
    {
        const float angle = glm::radians(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(pieces)));
        arc.Points.emplace_back(std::sin(angle) * radius, 0, std::cos(angle) * radius);
    }
    return arc;
}

int Polyline::PieceCount() const
{
    return Points.size() < 2 ? 0 : static_cast<int>(Points.size()) - (IsClosed ? 0 : 1);
}

float Polyline::Length() const
{
    float length = 0;
    for (int i = 0; i < PieceCount(); ++i)
        length += glm::distance(Points[i], Points[(i + 1) % Points.size()]);
    return length;
}

Polyline::Place Polyline::At(float distance) const
{
    Place place{Points.empty() ? Vector3(0) : Points.front()};
    for (int i = 0; i < PieceCount(); ++i)
    {
        const Vector3 piece = Points[(i + 1) % Points.size()] - Points[i];
        const float length = glm::length(piece);
        if (length < Tiny)
            continue;
        // The clamp holds a negative distance at the start and one past the end at the last point.
        // With points at 0, 10 and 20, distance 13 fills the first piece, leaves 3, and stops at
        // 0.3 of the second. Exactly on a corner the walk goes on, so the direction is that of the
        // piece ahead.
        place = {Points[i] + piece * std::clamp(distance / length, 0.0f, 1.0f), piece / length};
        distance -= length;
        if (distance < 0)
            break;
    }
    return place;
}

Polyline Polyline::Between(float from, float to) const
{
    Polyline part{{At(from).Position}};
    float distance = 0;
    for (int i = 0; i < PieceCount(); ++i)
    {
        const Vector3& end = Points[(i + 1) % Points.size()];
        distance += glm::distance(Points[i], end);
        // Strictly between the two, because the ends are added on their own: from 4 to 15 on
        // points 0, 10, 20 gives 4, 10, 15. The part is open, even when cut from a closed line.
        if (distance > from && distance < to)
            Append(part.Points, end);
    }
    Append(part.Points, At(to).Position);
    return part;
}

Polyline Polyline::Rounded(float reach, int piecesPerCorner) const
{
    const std::size_t count = Points.size();
    if (reach <= 0 || count < 3)
        return *this;

    Polyline rounded{{}, IsClosed};
    for (std::size_t i = 0; i < count; ++i)
    {
        const Vector3& corner = Points[i];
        const Vector3 back = Points[(i + count - 1) % count] - corner;
        const Vector3 ahead = Points[(i + 1) % count] - corner;
        // At most half of either neighbouring piece, so that the curves at its two ends can't
        // overlap.
        const float cut = std::min({reach, glm::length(back) / 2, glm::length(ahead) / 2});
        // The ends of an open line stay where they are. A tiny cut also means a neighbour may
        // coincide with the corner, and then it could not be normalized below.
        if ((!IsClosed && (i == 0 || i == count - 1)) || cut < Tiny)
        {
            Append(rounded.Points, corner);
            continue;
        }
        // With this weight on the corner, the curve is an arc of a circle.
        const float weight = std::sqrt(std::max(0.0f, 1 - glm::dot(glm::normalize(back), glm::normalize(ahead))) / 2);
        for (int step = 0; step <= piecesPerCorner; ++step)
        {
            const float t = static_cast<float>(step) / static_cast<float>(piecesPerCorner);
            const float before = (1 - t) * (1 - t);
            const float after = t * t;
            const Vector3 offset = (glm::normalize(back) * before + glm::normalize(ahead) * after) * cut;
            // Offsets are measured from the corner, so the middle control point is zero and its
            // weight shows up in the divisor alone. For a right angle with cut 2, the middle step
            // lies 0.586 along both sides, on a circle of radius 2.
            Append(rounded.Points, corner + offset / (before + after + 2 * t * (1 - t) * weight));
        }
    }
    // When the first and last curves meet halfway along the piece they share, the last point
    // repeats the first.
    if (IsClosed && glm::distance(rounded.Points.front(), rounded.Points.back()) <= Tiny)
        rounded.Points.pop_back();
    return rounded;
}

MeasuredLine::MeasuredLine(Polyline measured) : line(std::move(measured))
{
    float distance = 0;
    for (int i = 0; i < line.PieceCount(); ++i)
    {
        const float length = glm::length(line.Points[(i + 1) % line.Points.size()] - line.Points[i]);
        // Skipped just as in the walking lookup, which keeps the two in step and keeps the divisor
        // in At away from zero.
        if (length < Tiny)
            continue;
        distance += length;
        pieces.push_back(i);
        ends.push_back(distance);
    }
}

Polyline::Place MeasuredLine::At(float distance) const
{
    if (pieces.empty())
        return {line.Points.empty() ? Vector3(0) : line.Points.front()};
    // The first piece that ends beyond the distance; past the end, the last one.
    const auto end = std::ranges::upper_bound(ends, distance);
    const std::size_t k = std::min<std::size_t>(end - ends.begin(), ends.size() - 1);
    const int i = pieces[k];
    const Vector3 piece = line.Points[(i + 1) % line.Points.size()] - line.Points[i];
    const float length = glm::length(piece);
    const float start = k == 0 ? 0 : ends[k - 1];
    return {line.Points[i] + piece * std::clamp((distance - start) / length, 0.0f, 1.0f), piece / length};
}

}
