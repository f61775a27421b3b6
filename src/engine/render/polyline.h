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

}
