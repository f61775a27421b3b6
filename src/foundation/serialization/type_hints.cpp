/*
 * Writes and matches the "$type" hints by which HintedCodec picks a record type.
 */
#include "foundation/serialization/type_hints.h"

#include "foundation/text/string_extensions.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Velmora::Serialization
{
Value WithTypeHint(Value record, const std::type_info& type)
{
    // The demangled name is a malloc buffer, hence free; on failure it is null and the raw name
    // serves.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    const std::string hint = StringExtensions::Replace(name ? name.get() : type.name(), "::", ".") + ", Harbourdale";
    record.Members().insert(record.Members().begin(), {"$type", hint});
    return record;
}

bool HintNames(const Value& hint, const std::type_info& type)
{
    const std::string_view text = hint.AsString();
    const std::string_view fullName = StringExtensions::Trim(text.substr(0, text.find(',')));
    // "A.B.Circle, C" yields "Circle". With no dot, npos + 1 wraps to 0 and keeps the whole name.
    return fullName.substr(fullName.rfind('.') + 1) == ShortTypeName(type);
}
} // namespace Velmora::Serialization
