#pragma once

#include "engine/render/mesh.h"
#include "engine/render/polyline.h"

#include <span>

namespace Engine
{

struct Paint
{
    Vector4 Color{1};
    ColorSlot Slot = ColorSlot::None;
};

/// Adds flat-shaded shapes to a geometry, at one place and in one set of paints.
class ShapeWriter
{
public:
    explicit ShapeWriter(Geometry& geometry) : geometry(geometry) {}

    Matrix4 Placement{1};
    /// The sides of a prism or a lathe, and the strips of a sweep, take these in turn.
    std::vector<Paint> Paints{Paint{}};
    /// For the faces that look upwards.
    std::optional<Paint> TopPaint;
    Joint Limb = Joint::Body;
    float Glow = 0;

    /// An outline on the ground, convex or not, raised to a height; flat when the height is 0.
    /// The top is the outline scaled by the taper in x and z, then moved by the shift in z.
    void Prism(std::vector<Vector3> outline, float height, Vector2 taper = Vector2(1), float shift = 0);

    /// A profile of (radius, height) points, from the bottom up, turned round the y axis between two angles.
    void Lathe(std::span<const Vector2> profile, int sides, float from, float to);

    /// A section of (right, up) points, from left to right, drawn along a line. u runs from 0 to 1 along it, v across.
    void Sweep(const Polyline& line, std::span<const Vector2> section);

    /// A rod between two points.
    void Beam(const Vector3& from, const Vector3& to, float width, int sides);

private:
    void Face(std::span<const Vector3> corners, std::size_t stripe, std::span<const Vector2> uvs = {});
    void Face(std::initializer_list<Vector3> corners, std::size_t stripe);

    Geometry& geometry;
};

}
