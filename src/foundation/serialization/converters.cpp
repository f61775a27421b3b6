/*
 * Stores a rotation twice, as quaternion components and as Euler angles, and lets the angles win
 * on reading.
 */
#include "foundation/serialization/converters.h"

namespace Velmora::Serialization
{
Value QuaternionConverter::Write(const Quaternion& rotation, const WriteOptions& options)
{
    Value object = WriteValue(Vector4(rotation.x, rotation.y, rotation.z, rotation.w), options);
    object.Set("eulerAngles", WriteValue(ToEuler(rotation), options));
    return object;
}

void QuaternionConverter::Read(const Value& value, Quaternion& rotation, const ReadOptions& options)
{
    if (!value.IsObject())
        value.Fail("a rotation must be an object");
    // An absent component keeps the value that the caller passed in.
    const auto read = [&value](std::string_view key, float& component) {
        if (const Value* member = value.FindIgnoringCase(key))
            component = member->AsFloat();
    };
    read("x", rotation.x);
    read("y", rotation.y);
    read("z", rotation.z);
    read("w", rotation.w);
    // Angles replace all four components, so a changed "x" has no effect while "eulerAngles" is
    // still present.
    if (const Value* angles = value.FindIgnoringCase("eulerAngles"))
        rotation = FromEuler(ReadValue<Vector3>(*angles, options));
}
}
