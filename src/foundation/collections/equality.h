#pragma once

#include "foundation/errors.h"

#include <algorithm>
#include <functional>
#include <ranges>

namespace Velmora
{
/// Compares values by a key derived from them. It serves a hashed container as
/// both its hash and its equality.
template <class T, class TValue>
class EqualityComparer
{
public:
    using Selector = std::function<TValue(const T&)>;

    explicit EqualityComparer(Selector selector) : selector(std::move(selector)) {}

    static EqualityComparer Create(Selector selector)
    {
        if (!selector)
            throw ArgumentNullError("selector");
        return EqualityComparer(std::move(selector));
    }

    bool Equals(const T& x, const T& y) const { return selector(x) == selector(y); }
    std::size_t GetHashCode(const T& value) const { return std::hash<TValue>()(selector(value)); }

    bool operator()(const T& x, const T& y) const { return Equals(x, y); }
    std::size_t operator()(const T& value) const { return GetHashCode(value); }

private:
    Selector selector;
};

namespace IEquatableUtils
{
/// Equality by value that looks through pointers and sequences. Null equals
/// only null.
template <class T>
bool AreEqual(const T& a, const T& b)
{
    if constexpr (std::ranges::range<T>)
        return std::ranges::equal(a, b, [](const auto& x, const auto& y) { return AreEqual(x, y); });
    else if constexpr (requires { a == nullptr, *a; })
        return a == b || (a != nullptr && b != nullptr && AreEqual(*a, *b));
    else
        return a == b;
}
} // namespace IEquatableUtils
} // namespace Velmora
