#pragma once

namespace Velmora
{
/// Two bounds, whose order is not checked.
template <class T>
struct Range
{
    T Min{};
    T Max{};

    bool operator==(const Range&) const = default;

    static void Describe(auto& fields, auto& self) { fields("min", self.Min)("max", self.Max); }
};
} // namespace Velmora
