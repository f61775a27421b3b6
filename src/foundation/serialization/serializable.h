/*
 * Gives a dictionary and a date their stored shapes by specialising the engine's Codec for each.
 * The dictionary passes through a helper record of two lists, in which equal positions form a
 * pair; the date passes through a single integer. Reading rebuilds the pairs by index, so the
 * order of both lists matters.
 */
#pragma once

#include "foundation/errors.h"
#include "foundation/time/date_time.h"

#include <vector>

// Two values in the shapes in which an asset stores them.
namespace Velmora::Serialization
{
namespace Collections::Generic
{
/// A dictionary that is stored as the two parallel lists "keys" and "values".
template <class TKey, class TValue>
class SerializableDictionary : public OrderedMap<TKey, TValue>
{
public:
    using OrderedMap<TKey, TValue>::OrderedMap;
};
}
using Collections::Generic::SerializableDictionary;

/// A date that is stored as its binary form, in the member "value".
struct SerializableDateTime
{
    DateTime Value;

    // Left implicit so that a plain DateTime converts wherever this wrapper is expected.
    SerializableDateTime(DateTime value = {}) : Value(value) {} // NOLINT(google-explicit-constructor)
    bool operator==(const SerializableDateTime&) const = default;
};
} // namespace Velmora::Serialization

namespace Engine
{
template <class TKey, class TValue>
struct Codec<Velmora::Serialization::SerializableDictionary<TKey, TValue>>
{
    using Subject = Velmora::Serialization::SerializableDictionary<TKey, TValue>;

    // Exists only during a read or write; its member names are the stored format.
    struct Stored
    {
        std::vector<TKey> Keys;
        std::vector<TValue> Values;

        static void Describe(auto& fields, auto& self) { fields("keys", self.Keys)("values", self.Values); }
    };

    static Value Write(const Subject& dictionary, const WriteOptions& options)
    {
        Stored stored;
        // One pass fills both lists, which keeps each key and its value at the same index.
        for (const auto& [key, mapped] : dictionary)
        {
            stored.Keys.push_back(key);
            stored.Values.push_back(mapped);
        }
        return WriteValue(stored, options);
    }

    static void Read(const Value& value, Subject& dictionary, const ReadOptions& options)
    {
        auto stored = ReadValue<Stored>(value, options);
        // Guards the indexing below, which needs a value for every key. Surplus values are
        // ignored: keys [a, b] with values [1, 2, 3] read as a=1, b=2.
        if (stored.Values.size() < stored.Keys.size())
            value.Fail("there are fewer values than keys");
        dictionary.clear();
        for (std::size_t i = 0; i < stored.Keys.size(); ++i)
        {
            // Without this test the assignment below would overwrite the value read for the
            // earlier key.
            if (dictionary.contains(stored.Keys[i]))
                value.Fail("a key is listed twice");
            dictionary[stored.Keys[i]] = std::move(stored.Values[i]);
        }
    }
};

template <>
struct Codec<Velmora::Serialization::SerializableDateTime>
{
    using Subject = Velmora::Serialization::SerializableDateTime;

    static Value Write(const Subject& date, const WriteOptions&)
    {
        return Value::Object({{"value", date.Value.ToBinary()}});
    }

    static void Read(const Value& value, Subject& date, const ReadOptions&)
    {
        // Must mirror Write: the same "value" key, and FromBinary to undo ToBinary.
        date = Velmora::DateTime::FromBinary(value["value"].AsInteger());
    }
};
} // namespace Engine
