#pragma once

#include "engine/core/math.h"

#include <array>
#include <limits>
#include <optional>

namespace Engine
{

/// A box along the axes. It starts empty and grows round what is added.
struct Bounds
{
    Vector3 Min{std::numeric_limits<float>::max()};
    Vector3 Max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return Min.x > Max.x; }
    Vector3 Center() const { return (Min + Max) * 0.5f; }
    Vector3 Size() const { return Max - Min; }

    void Add(const Vector3& point);
    void Add(const Bounds& other);
    Bounds Transformed(const Matrix4& matrix) const;

    /// How far along the ray the box begins: 0 from inside it, nothing for a miss.
    std::optional<float> Intersect(const Ray& ray) const;

    bool operator==(const Bounds&) const = default;
};

/// The space that a projection shows.
class Frustum
{
public:
    explicit Frustum(const Matrix4& viewProjection);

    /// Never false for a box that shows; may be true for one just outside a corner.
    bool Touches(const Bounds& box) const;

private:
    std::array<Vector4, 6> planes;
};

}
