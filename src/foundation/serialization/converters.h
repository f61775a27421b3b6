#pragma once

#include "foundation/number/number.h"
#include "foundation/versions/semantic_version.h"

// A converter has the two functions of a `Codec`. Those that are a type's own codec apply wherever the type is read or
// written; the other two are for a caller to use by name.
namespace Velmora::Serialization
{
using NumberConverter = Codec<Number>;
using SemanticVersionConverter = Codec<SemanticVersion>;
template <class Vector>
using VectorConverter = Codec<Vector>;
using ColorConverter = Codec<Color>;

/// An object with "x", "y", "z", "w" and "eulerAngles" in degrees. Reading takes whichever are present, the angles
/// last.
struct QuaternionConverter
{
    static Value Write(const Quaternion& rotation, const WriteOptions& options = {});
    static void Read(const Value& value, Quaternion& rotation, const ReadOptions& options = {});
};

struct Resolution
{
    int Width = 0;
    int Height = 0;
    int RefreshRate = 0;

    bool operator==(const Resolution&) const = default;

    static void Describe(auto& fields, auto& self)
    {
        fields.Always("width", self.Width).Always("height", self.Height).Always("refreshRate", self.RefreshRate);
    }
};
using ResolutionConverter = Codec<Resolution>;
} // namespace Velmora::Serialization
