#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>
#include <string_view>

// Space is left-handed: x right, y up, z forward. Angles are in degrees.
namespace Engine
{

using Vector2 = glm::vec2;
using Vector2Int = glm::ivec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

/// Red, green, blue as they appear on screen, and opacity; each from 0 to 1.
struct Color
{
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// Reads "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> FromHex(std::string_view text);
    /// `t` is clamped to [0, 1].
    static Color Lerp(Color from, Color to, float t);

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    bool operator==(const Color&) const = default;
};

/// An upright rectangle; `X` and `Y` are its bottom left corner.
struct Rect
{
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    static Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {X, Y}; }
    Vector2 Max() const { return {X + Width, Y + Height}; }
    Vector2 Size() const { return {Width, Height}; }
    Vector2 Center() const { return {X + Width / 2, Y + Height / 2}; }
    bool Contains(Vector2 p) const { return p.x >= X && p.x < X + Width && p.y >= Y && p.y < Y + Height; }
    bool operator==(const Rect&) const = default;
};

struct Ray
{
    Vector3 Origin;
    Vector3 Direction{0, 0, 1};

    Vector3 GetPoint(float distance) const { return Origin + Direction * distance; }
};

/// Turns about z, then x, then y. A positive x looks down, a positive y looks right.
Quaternion FromEuler(Vector3 degrees);
/// The inverse of `FromEuler`; each angle in [0, 360).
Vector3 ToEuler(Quaternion rotation);

/// The rotation whose z axis points along `forward`; no rotation for a zero vector.
Quaternion LookRotation(Vector3 forward, Vector3 up = {0, 1, 0});

/// The unit vector, or zero for a vector too short to have a direction.
Vector3 Normalized(Vector3 vector);
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance);

Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale);

inline float SquaredLength(Vector3 vector)
{
    return vector.x * vector.x + vector.y * vector.y + vector.z * vector.z;
}

}
