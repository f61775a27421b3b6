#pragma once

#include "foundation/prelude.h"

#include <compare>
#include <functional>
#include <string>
#include <string_view>

namespace Velmora
{
/// The version of the app, of a save and of a migration: three numbers, ordered
/// as numbers (1.9.0 < 1.10.0).
class SemanticVersion
{
public:
    static const SemanticVersion ZeroVersion;

    constexpr SemanticVersion() = default;
    constexpr SemanticVersion(int major, int minor, int patch) : major(major), minor(minor), patch(patch) {}
    /// The empty text is 0.0.0, and pieces after the third are ignored. Throws
    /// FormatError.
    explicit SemanticVersion(std::string_view version);

    constexpr int Major() const { return major; }
    constexpr int Minor() const { return minor; }
    constexpr int Patch() const { return patch; }

    constexpr auto operator<=>(const SemanticVersion&) const = default;
    constexpr int CompareTo(const SemanticVersion& other) const { return (*this > other) - (*this < other); }

    std::string ToString() const;

private:
    int major = 0;
    int minor = 0;
    int patch = 0;
};

inline constexpr SemanticVersion SemanticVersion::ZeroVersion{};
} // namespace Velmora

template <>
struct std::hash<Velmora::SemanticVersion>
{
    std::size_t operator()(const Velmora::SemanticVersion& version) const
    {
        const std::hash<int> of;
        return (of(version.Major()) * 397 + of(version.Minor())) * 397 + of(version.Patch());
    }
};

namespace Engine
{
/// Written as its text; null reads as 0.0.0.
DECLARE_CODEC(Velmora::SemanticVersion);
} // namespace Engine
