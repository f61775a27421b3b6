/*
 * Turns versions into dotted text and back. The codec uses the same text form as direct callers,
 * so both share the constructor's parsing and its errors.
 */
#include "foundation/versions/semantic_version.h"

#include "foundation/errors.h"
#include "foundation/text/number_text.h"
#include "foundation/text/string_extensions.h"

#include <fmt/core.h>

namespace Velmora
{
SemanticVersion::SemanticVersion(std::string_view version)
{
    if (version.empty())
        return;
    const std::vector<std::string> pieces = StringExtensions::Split(version, '.');
    // A missing piece and one that is not a number fail alike: "1.2" throws at index 2.
    const auto numberAt = [&](std::size_t index) {
        if (const auto number = index < pieces.size() ? TryParseInt(pieces[index]) : std::nullopt)
            return *number;
        throw FormatError(fmt::format("Invalid version format. {}", version));
    };
    major = numberAt(0);
    minor = numberAt(1);
    patch = numberAt(2);
}

std::string SemanticVersion::ToString() const
{
    return fmt::format("{}.{}.{}", major, minor, patch);
}
} // namespace Velmora

namespace Engine
{
Value Codec<Velmora::SemanticVersion>::Write(const Subject& object, const WriteOptions&)
{
    return object.ToString();
}

void Codec<Velmora::SemanticVersion>::Read(const Value& value, Subject& object, const ReadOptions&)
{
    // The new version is complete before it is assigned, so text that fails to parse leaves the
    // object as it was.
    object = value.IsNull() ? Subject::ZeroVersion : Subject(value.AsString());
}
} // namespace Engine
