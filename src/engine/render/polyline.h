#pragma once

#include "engine/core/math.h"

#include <vector>

namespace Engine
{

/// Points joined by straight pieces: a road, an outline, a route.
struct Polyline
{
    struct Place
    {
        Vector3 Position{0};
        Vector3 Direction{0, 0, 1};
    };

    std::vector<Vector3> Points;
    bool IsClosed = false;

    static Polyline Rectangle(float width, float depth);
    /// Angles are in degrees, clockwise from +z as seen from above. A whole turn gives a closed line.
    static Polyline Arc(float radius, float from, float to, int pieces);

    int PieceCount() const;
    float Length() const;
    Place At(float distance) const;
    Polyline Between(float from, float to) const;

    /// Every corner becomes a curve that begins up to the given distance before it.
    Polyline Rounded(float reach, int piecesPerCorner) const;
};

/// A line measured once, so that a place along it is found without walking it from the start: for a route that is
/// looked up every frame.
class MeasuredLine
{
public:
    MeasuredLine() = default;
    explicit MeasuredLine(Polyline line);

    const Polyline& Line() const { return line; }
    /// The same place as `Polyline::At`.
    Polyline::Place At(float distance) const;

private:
    Polyline line;
    std::vector<int> pieces; // the pieces long enough to count
    std::vector<float> ends; // how far along the line each of them ends
};

}
