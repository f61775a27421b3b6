/*
 * Box arithmetic for culling and picking: growing, transforming, ray hits and a frustum test. An
 * empty box has its limits inside out, so growing needs no special case, while transforming and
 * the frustum test check for it first.
 */
#include "engine/render/bounds.h"

#include <algorithm>

namespace Engine
{

void Bounds::Add(const Vector3& point)
{
    Min = glm::min(Min, point);
    Max = glm::max(Max, point);
}

void Bounds::Add(const Bounds& other)
{
    Min = glm::min(Min, other.Min);
    Max = glm::max(Max, other.Max);
}

Bounds Bounds::Transformed(const Matrix4& matrix) const
{
    if (IsEmpty())
        return {};
    const Vector3 center(matrix * Vector4(Center(), 1));
    const Vector3 half = Size() * 0.5f;
    // Absolute values give the furthest reach along the world's axes: a quarter turn about y takes
    // half sizes (2, 1, 1) to (1, 1, 2).
    const Vector3 reach = glm::abs(Vector3(matrix[0])) * half.x + glm::abs(Vector3(matrix[1])) * half.y +
                          glm::abs(Vector3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

std::optional<float> Bounds::Intersect(const Ray& ray) const
{
    // Starting at zero rules out boxes behind the origin.
    float enter = 0;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis)
    {
        // A parallel ray never crosses these two faces, so it must already lie between them;
        // dividing would give infinities or NaN.
        if (ray.Direction[axis] == 0)
        {
            if (ray.Origin[axis] < Min[axis] || ray.Origin[axis] > Max[axis])
                return std::nullopt;
            continue;
        }
        const float toMin = (Min[axis] - ray.Origin[axis]) / ray.Direction[axis];
        const float toMax = (Max[axis] - ray.Origin[axis]) / ray.Direction[axis];
        // Keeps the latest entry and the earliest exit: from 0 along x, a box from 2 to 5 gives 2
        // and 5.
        enter = std::max(enter, std::min(toMin, toMax));
        leave = std::min(leave, std::max(toMin, toMax));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

Frustum::Frustum(const Matrix4& viewProjection)
{
    // GLM stores columns, so transposing makes the rows easy to reach. Each plane states one clip
    // limit, such as w + x >= 0.
    const Matrix4 rows = glm::transpose(viewProjection);
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& box) const
{
    if (box.IsEmpty())
        return false;
    for (const Vector4& plane : planes)
    {
        // Picks the corner furthest along the plane's normal; if that is outside, so is the whole
        // box.
        const float x = plane.x > 0 ? box.Max.x : box.Min.x;
        const float y = plane.y > 0 ? box.Max.y : box.Min.y;
        const float z = plane.z > 0 ? box.Max.z : box.Min.z;
        if (plane.x * x + plane.y * y + plane.z * z + plane.w < 0)
            return false;
    }
    return true;
}

}
