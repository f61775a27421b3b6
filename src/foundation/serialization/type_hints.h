#pragma once

#include "foundation/prelude.h"

#include <memory>
#include <string_view>
#include <typeinfo>

// A member that is declared with an interface or a base type names the record
// that it holds in a first member "$type". Reading builds only the records that
// are listed for that place, so a save cannot ask for any other class:
//
//     template <> struct Engine::Codec<std::shared_ptr<IShape>> :
//     Velmora::Serialization::HintedCodec<IShape, Circle, Square> {};
namespace Velmora::Serialization
{
/// The record with "$type": "<full name>, Harbourdale" in front.
Value WithTypeHint(Value record, const std::type_info& type);
/// Only the type's own name counts: older saves spell its namespace and module
/// differently.
bool HintNames(const Value& hint, const std::type_info& type);

/// `Declared` may itself be among the `Records`. It then needs no hint, and is
/// what an object without one reads as.
template <class Declared, class... Records>
struct HintedCodec
{
    static Value Write(const std::shared_ptr<Declared>& holder, const WriteOptions& options)
    {
        Value written;
        if (holder && !(WriteAs<Records>(*holder, options, written) || ...))
            throw NotSupportedError("A member of type " + ShortTypeName(typeid(Declared)) +
                                    " holds a record that is not listed for it.");
        return written;
    }

    static void Read(const Value& value, std::shared_ptr<Declared>& holder, const ReadOptions& options)
    {
        holder.reset();
        if (!value.IsNull() && !(ReadAs<Records>(value, options, holder) || ...))
            value.Fail("\"$type\" must name a kind of " + ShortTypeName(typeid(Declared)));
    }

private:
    template <class Record>
    static bool WriteAs(const Declared& held, const WriteOptions& options, Value& written)
    {
        if (typeid(held) != typeid(Record))
            return false;
        written = WriteValue(static_cast<const Record&>(held), options);
        if constexpr (!std::is_same_v<Record, Declared>)
            written = WithTypeHint(std::move(written), typeid(Record));
        return true;
    }

    template <class Record>
    static bool ReadAs(const Value& value, const ReadOptions& options, std::shared_ptr<Declared>& holder)
    {
        const Value* hint = value.Find("$type");
        if (hint ? !HintNames(*hint, typeid(Record)) : !std::is_same_v<Record, Declared>)
            return false;
        holder = std::make_shared<Record>(ReadValue<Record>(value, options));
        return true;
    }
};
} // namespace Velmora::Serialization
