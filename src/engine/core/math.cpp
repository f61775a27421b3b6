/*
 * Implements colour parsing and blending, rotation conversions and small vector helpers on top of
 * glm. Degenerate input gets a defined result instead of NaN: `Normalized` returns zero for a very
 * short vector, and `LookRotation` relies on that to detect missing directions.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine
{

std::optional<Color> Color::FromHex(std::string_view text)
{
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9))
        return std::nullopt;
    const size_t digits = text.size() == 4 ? 1 : 2;
    // Channels that the text leaves out stay 1, so a colour without alpha digits is opaque. "#f80"
    // gives 15/15, 8/15 and 0.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; 1 + i * digits < text.size(); ++i)
    {
        const char* first = text.data() + 1 + i * digits;
        unsigned level = 0;
        // `from_chars` stops at the first character that is not a hex digit, so comparing the end
        // also rejects "1g".
        if (std::from_chars(first, first + digits, level, 16).ptr != first + digits)
            return std::nullopt;
        channels[i] = static_cast<float>(level) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Color::Lerp(Color from, Color to, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return {std::lerp(from.R, to.R, t), std::lerp(from.G, to.G, t), std::lerp(from.B, to.B, t),
            std::lerp(from.A, to.A, t)};
}

Quaternion FromEuler(Vector3 degrees)
{
    const Vector3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vector3(0, 1, 0)) * glm::angleAxis(angles.x, Vector3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vector3(0, 0, 1));
}

Vector3 ToEuler(Quaternion rotation)
{
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    Vector3 angles(std::asin(std::clamp(-m[2].y, -1.0f, 1.0f)), 0, 0);
    // The matrix holds -sin(x) here. Near x = ±90° the y and z turns share one axis, so z stays 0
    // and y takes the whole turn.
    if (std::abs(m[2].y) < 0.99999f)
    {
        angles.y = std::atan2(m[2].x, m[2].z);
        angles.z = std::atan2(m[0].y, m[1].y);
    }
    else
        angles.y = std::atan2(-m[0].z, m[0].x);
    // Brings negative angles into range: -90 becomes 270.
    return glm::mod(glm::degrees(angles) + 360.0f, 360.0f);
}

Quaternion LookRotation(Vector3 forward, Vector3 up)
{
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0))
        return {1, 0, 0, 0};
    Vector3 x = Normalized(glm::cross(up, z));
    // `up` is parallel to `forward` or zero, so another axis stands in, chosen so that it is not
    // parallel to `forward` too.
    if (x == Vector3(0))
        x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? Vector3(0, 0, 1) : Vector3(0, 1, 0), z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Vector3 Normalized(Vector3 vector)
{
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector3(0);
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance)
{
    const float distance = glm::distance(from, to);
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) / distance * maxDistance;
}

Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns applies the scale along the object's own axes, before rotation and
    // translation.
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

}
