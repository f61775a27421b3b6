/*
 * Builds flat-shaded solids out of single faces. Prism, Lathe and Sweep work out corners in local
 * space and pass them to Face, which places them, finds the normal, picks the paint, cuts the face
 * into triangles and appends them to the geometry; Beam is a prism under a temporary placement.
 * The order of the corners decides which way a face looks, so each shape takes care to list them
 * clockwise as seen from outside.
 */
#include "engine/render/shapes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Engine
{
namespace
{

constexpr float Tiny = 1e-7f;
constexpr Vector3 Up{0, 1, 0};

/// Points out of the side from which the corners run clockwise; its length is twice the area.
Vector3 AreaNormal(std::span<const Vector3> corners)
{
    // A fan from the first corner. In a hollow outline the parts that lie outside count negative
    // and cancel out. Fewer than three corners give zero.
    Vector3 sum(0);
    for (std::size_t i = 2; i < corners.size(); ++i)
        sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return sum;
}

/// Cuts a flat polygon, convex or not, into triangles by clipping its ears.
std::vector<std::uint32_t> Triangulate(std::span<const Vector3> corners, const Vector3& normal)
{
    // Twice the signed area of a triangle: positive where the outline bulges outwards, negative at
    // a hollow corner.
    const auto turn = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        return glm::dot(glm::cross(corners[b] - corners[a], corners[c] - corners[a]), normal);
    };

    std::vector<std::uint32_t> left(corners.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::uint32_t> triangles;
    for (std::size_t at = 0, failures = 0; left.size() >= 3; ++at)
    {
        at %= left.size();
        const std::uint32_t a = left[(at + left.size() - 1) % left.size()];
        const std::uint32_t b = left[at];
        const std::uint32_t c = left[(at + 1) % left.size()];
        const auto isInside = [&](std::uint32_t p) {
            return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
        };
        const float area = turn(a, b, c);
        // A corner on a straight line counts as an ear, but is removed without leaving a triangle.
        const bool isEar = area > -Tiny && (area < Tiny || std::ranges::none_of(left, isInside));
        // An outline that crosses itself has no ear left in the end, and is finished anyhow.
        if (!isEar && ++failures <= left.size())
            continue;
        if (area > Tiny)
            triangles.insert(triangles.end(), {a, b, c});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
        failures = 0;
    }
    return triangles;
}

Vector3 RightOf(const Vector3& from, const Vector3& to)
{
    const Vector3 right = glm::cross(Up, to - from);
    // Zero for a vertical or empty piece, which has no sideways direction.
    return glm::dot(right, right) > Tiny ? glm::normalize(right) : Vector3(0);
}

/// The way across a line at one of its points, lengthened at a corner so that both pieces keep their width.
Vector3 Across(const Polyline& line, std::size_t i)
{
    const std::size_t count = line.Points.size();
    const Vector3 before =
        i > 0 || line.IsClosed ? RightOf(line.Points[(i + count - 1) % count], line.Points[i]) : Vector3(0);
    const Vector3 after =
        i + 1 < count || line.IsClosed ? RightOf(line.Points[i], line.Points[(i + 1) % count]) : Vector3(0);
    // At a right angle the sum is 1.41 long and the divisor 1, just what a mitred corner needs; on
    // a straight run it is 2 over 2. At an open end one side is zero and the other is used alone.
    // The floor of 0.4 keeps hairpins from shooting out, at no more than about 2.24 times the
    // width.
    return (before + after) / std::max(1 + glm::dot(before, after), 0.4f);
}

}

void ShapeWriter::Face(std::initializer_list<Vector3> corners, std::size_t stripe)
{
    Face(std::span(corners.begin(), corners.size()), stripe);
}

// Vertices are not shared between faces, so that each face keeps its own normal and paint.
void ShapeWriter::Face(std::span<const Vector3> corners, std::size_t stripe, std::span<const Vector2> uvs)
{
    // A mirroring placement reverses the turn of the corners. Reading them backwards makes the
    // normal point outwards again, and the texture coordinates follow the same order.
    const bool isMirrored = glm::determinant(glm::mat3(Placement)) < 0;
    const auto source = [&](std::size_t i) { return isMirrored ? corners.size() - 1 - i : i; };
    std::vector<Vector3> placed(corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i)
        placed[i] = Vector3(Placement * Vector4(corners[source(i)], 1));
    const Vector3 area = AreaNormal(placed);
    // Faces without area have no normal to compute, so callers may pass collapsed ones.
    if (glm::length(area) < Tiny * 10)
        return;

    const Vector3 normal = glm::normalize(area);
    // 0.45 takes in faces tilted up to about 63 degrees from level. Paints must hold at least one
    // entry.
    const Paint& paint = TopPaint && normal.y > 0.45f ? *TopPaint : Paints[stripe % Paints.size()];
    MeshVertex vertex;
    vertex.Normal = glm::i8vec4(glm::round(normal * 127.0f), 0);
    vertex.Color = glm::u8vec4(glm::clamp(paint.Color, 0.0f, 1.0f) * 255.0f + 0.5f);
    vertex.Limb = Limb;
    vertex.Slot = paint.Slot;
    vertex.Glow = static_cast<std::uint8_t>(std::clamp(Glow, 0.0f, 1.0f) * 255);

    const auto first = static_cast<std::uint32_t>(geometry.Vertices.size());
    for (std::size_t i = 0; i < placed.size(); ++i)
    {
        vertex.Position = placed[i];
        // Without texture coordinates of its own, a face takes one tile of texture for each unit of ground.
        vertex.Uv = uvs.empty() ? Vector2(placed[i].x, -placed[i].z) : uvs[source(i)];
        geometry.Vertices.push_back(vertex);
    }
    // Triangulate counts from the face's own first corner, hence the offset.
    for (const std::uint32_t index : Triangulate(placed, normal))
        geometry.Indices.push_back(first + index);
}

void ShapeWriter::Prism(std::vector<Vector3> outline, float height, Vector2 taper, float shift)
{
    // Makes the outline run clockwise from above, whichever way it was given, so the top looks up
    // and the sides look out.
    if (AreaNormal(outline).y < 0)
        std::ranges::reverse(outline);
    std::vector<Vector3> top = outline;
    for (Vector3& point : top)
        point = {point.x * taper.x, point.y + height, point.z * taper.y + shift};
    Face(top, 0);
    // A flat shape is a single sheet, with neither sides nor underside.
    if (height == 0)
        return;

    for (std::size_t i = 0; i < outline.size(); ++i)
    {
        const std::size_t next = (i + 1) % outline.size();
        Face({outline[i], outline[next], top[next], top[i]}, i);
    }
    // Reversed, the same outline looks down and closes the bottom.
    std::ranges::reverse(outline);
    Face(outline, 0);
}

void ShapeWriter::Lathe(std::span<const Vector2> profile, int sides, float from, float to)
{
    const Polyline circle = Polyline::Arc(1, from, to, sides);
    const auto point = [&](std::size_t side, const Vector2& level) {
        // On a whole turn the last side wraps to the first point; an open arc has a point of its
        // own there.
        return circle.Points[side % circle.Points.size()] * level.x + Up * level.y;
    };

    for (std::size_t level = 0; level + 1 < profile.size(); ++level)
    {
        const Vector2& low = profile[level];
        const Vector2& high = profile[level + 1];
        // Only with a single paint, as several would have to alternate from side to side.
        if (low.y == high.y && low.x * high.x == 0 && circle.IsClosed && Paints.size() == 1)
        {
            // A lid takes fewer triangles as one face than as a fan.
            std::vector<Vector3> lid;
            for (int side = 0; side < sides; ++side)
                lid.push_back(low.x == 0 ? point(sides - side, high) : point(side, low));
            Face(lid, 0);
            continue;
        }
        // Where a radius is 0, two corners coincide and the face comes out as one triangle.
        for (int side = 0; side < sides; ++side)
            Face({point(side, low), point(side + 1, low), point(side + 1, high), point(side, high)}, side);
    }
}

void ShapeWriter::Sweep(const Polyline& line, std::span<const Vector2> section)
{
    if (line.PieceCount() == 0)
        return;
    // The section as it stands at one point of the line. Neighbouring pieces use the same cut, so
    // they meet without a gap.
    const auto cut = [&](std::size_t i) {
        const Vector3 across = Across(line, i);
        std::vector<Vector3> points;
        for (const Vector2& point : section)
            points.push_back(line.Points[i] + across * point.x + Up * point.y);
        return points;
    };

    const float length = line.Length();
    const auto strips = static_cast<float>(section.size() - 1);
    float u = 0;
    std::vector<Vector3> near = cut(0);
    if (!line.IsClosed)
        Face(near, 0);
    for (int piece = 0; piece < line.PieceCount(); ++piece)
    {
        const std::size_t next = (piece + 1) % line.Points.size();
        // Pieces 3 and 1 long give u = 0, 0.75 and 1, so a texture isn't stretched more on short
        // pieces.
        const float nextU = u + glm::distance(line.Points[piece], line.Points[next]) / length;
        std::vector<Vector3> far = cut(next);
        for (std::size_t strip = 0; strip + 1 < section.size(); ++strip)
        {
            const float v = static_cast<float>(strip) / strips;
            const std::array corners = {near[strip], far[strip], far[strip + 1], near[strip + 1]};
            const std::array<Vector2, 4> uvs = {{{u, v}, {nextU, v}, {nextU, v + 1 / strips}, {u, v + 1 / strips}}};
            Face(corners, strip, uvs);
        }
        near = std::move(far);
        u = nextU;
    }
    // The end has to look the other way from the start. A closed line has no ends to cover.
    std::ranges::reverse(near);
    if (!line.IsClosed)
        Face(near, 0);
}

void ShapeWriter::Beam(const Vector3& from, const Vector3& to, float width, int sides)
{
    const float length = glm::distance(from, to);
    if (length < Tiny)
        return;
    const Vector3 along = (to - from) / length;
    // Close to vertical, a cross product with Up would almost vanish, so +z stands in for it.
    const Vector3 x = glm::normalize(glm::cross(along, std::abs(along.y) > 0.99f ? Vector3(0, 0, 1) : Up));
    const Matrix4 outer = Placement;
    // The prism's own y axis now runs along the rod. The axes form a right-handed set, so nothing
    // is mirrored.
    Placement *= Matrix4(Vector4(x, 0), Vector4(along, 0), Vector4(glm::cross(x, along), 0), Vector4(from, 1));
    const float half = 180.0f / static_cast<float>(sides);
    // Half a side of turn and the larger radius make the width count between flat sides, not
    // corners. Four sides of width 1 get radius 0.707 and corners at 0.5 both ways: a square rod.
    Prism(Polyline::Arc(width / 2 / std::cos(glm::radians(half)), half, half + 360, sides).Points, length);
    // Later shapes must find the caller's placement again.
    Placement = outer;
}

}
