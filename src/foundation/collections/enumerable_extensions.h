#pragma once

#include "foundation/errors.h"
#include "foundation/providers/random_provider.h"
#include "foundation/util/mathp.h"

#include <algorithm>
#include <functional>
#include <ranges>
#include <unordered_set>
#include <vector>

/// Helpers over anything that can be walked more than once. Elements come back
/// as copies, and the first of equal keys wins every tie.
namespace Velmora::EnumerableExtensions
{
template <class Items>
using Element = std::ranges::range_value_t<Items>;

namespace Detail
{
template <class Items>
void RequireElement(Items& items)
{
    if (std::ranges::empty(items))
        throw InvalidOperationError("The source sequence is empty.");
}

/// Only what can be empty, such as a std::function or a function pointer, is
/// checked.
template <class Function>
void RequireFunction(const Function& function, const char* name)
{
    if constexpr (std::is_constructible_v<Function, std::nullptr_t>)
        if (!function)
            throw ArgumentNullError(name);
}

/// Asks for each key once, which the standard algorithms do not promise.
template <class Items, class Selector, class Better>
int BestIndex(Items& items, Selector& selector, Better better)
{
    auto item = std::ranges::begin(items);
    if (item == std::ranges::end(items))
        return -1;
    auto bestKey = std::invoke(selector, *item);
    int best = 0;
    for (int index = 1; ++item != std::ranges::end(items); ++index)
    {
        auto key = std::invoke(selector, *item);
        if (better(key, bestKey))
        {
            bestKey = std::move(key);
            best = index;
        }
    }
    return best;
}

template <class Items>
Element<Items> At(Items& items, std::ptrdiff_t index)
{
    return *std::ranges::next(std::ranges::begin(items), index);
}

/// A single candidate costs no draw, so it leaves a seeded sequence as it was.
template <class Items>
Element<Items> Draw(Items& items, IRandomProvider& random, const char* whenEmpty)
{
    const auto count = static_cast<int>(std::ranges::distance(items));
    if (count == 0)
        throw IndexOutOfRangeError(whenEmpty);
    return At(items, count == 1 ? 0 : random.Range(0, count));
}
} // namespace Detail

/// -1 when there are no items.
template <class Items, class Selector>
int MinIndexBy(Items&& items, Selector selector)
{
    return Detail::BestIndex(items, selector, std::less<>());
}

template <class Items, class Selector>
int MaxIndexBy(Items&& items, Selector selector)
{
    return Detail::BestIndex(items, selector, std::greater<>());
}

template <class Items, class Selector>
Element<Items> MinBy(Items&& items, Selector selector)
{
    Detail::RequireElement(items);
    return Detail::At(items, MinIndexBy(items, selector));
}

template <class Items, class Selector>
Element<Items> MaxBy(Items&& items, Selector selector)
{
    Detail::RequireElement(items);
    return Detail::At(items, MaxIndexBy(items, selector));
}

template <class Items, class Selector>
Element<Items> MinByOrDefault(Items&& items, Selector selector)
{
    return std::ranges::empty(items) ? Element<Items>{} : MinBy(items, selector);
}

template <class Items, class Selector>
Element<Items> MaxByOrDefault(Items&& items, Selector selector)
{
    return std::ranges::empty(items) ? Element<Items>{} : MaxBy(items, selector);
}

template <class Items>
Element<Items> MinOrDefault(Items&& items)
{
    return MinByOrDefault(items, std::identity());
}

template <class Items>
Element<Items> MaxOrDefault(Items&& items)
{
    return MaxByOrDefault(items, std::identity());
}

/// An index past the end gives the last element.
template <class Items>
Element<Items> ElementAtOrLast(Items&& source, int index)
{
    if (index < 0)
        throw OutOfRangeError("index");
    Detail::RequireElement(source);
    return Detail::At(source, std::min<std::ptrdiff_t>(index, std::ranges::distance(source) - 1));
}

/// Tests every element from first to last; -1 when none matches.
template <class Items, class Predicate>
int FindLastIndex(Items&& source, Predicate predicate)
{
    Detail::RequireFunction(predicate, "predicate");
    int last = -1;
    int index = 0;
    for (auto&& item : source)
    {
        if (std::invoke(predicate, item))
            last = index;
        ++index;
    }
    return last;
}

/// The first element of each key, in the order in which the keys appear. Meant
/// for short lists.
template <class Items, class Property>
std::vector<Element<Items>> DistinctBy(Items&& items, Property property)
{
    std::vector<Element<Items>> distinct;
    std::vector<std::remove_cvref_t<std::invoke_result_t<Property&, std::ranges::range_reference_t<Items>>>> keys;
    for (auto&& item : items)
    {
        auto key = std::invoke(property, item);
        if (std::find(keys.begin(), keys.end(), key) != keys.end())
            continue;
        keys.push_back(std::move(key));
        distinct.push_back(item);
    }
    return distinct;
}

template <class Items, class Wanted>
bool ContainsAll(Items&& items, Wanted&& wanted)
{
    return std::ranges::all_of(
        wanted, [&](const auto& one) { return std::ranges::find(items, one) != std::ranges::end(items); });
}

template <class Items>
std::unordered_set<Element<Items>> ToHashSet(Items&& items)
{
    std::unordered_set<Element<Items>> set;
    for (auto&& item : items)
        set.insert(item);
    return set;
}

/// A view of the last `count` elements.
template <class Items>
auto TakeLast(Items&& source, int count)
{
    const auto skipped = std::max<std::ptrdiff_t>(0, std::ranges::distance(source) - std::max(count, 0));
    return std::views::drop(std::forward<Items>(source), skipped);
}

/// Combines the elements' multipliers by the rule of Mathp::SumMultipliers.
template <class Items, class Multiplier>
float SumMultipliers(Items&& source, Multiplier predicate)
{
    Detail::RequireFunction(predicate, "predicate");
    float result = 1;
    for (auto&& item : source)
        result = Mathp::SumMultipliers(result, std::invoke(predicate, item));
    return result;
}

template <class Items>
float Multiply(Items&& factors)
{
    float product = 1;
    for (const float factor : factors)
        product *= factor;
    return product;
}

template <class Items>
Element<Items> Random(Items&& items, IRandomProvider& random = RandomProvider::Instance())
{
    return Detail::Draw(items, random, "Collection needs at least one entry to call Random()");
}

/// One of the elements that `selector` accepts.
template <class Items, std::predicate<std::ranges::range_reference_t<Items>> Selector>
Element<Items> Random(Items&& items, Selector selector, IRandomProvider& random = RandomProvider::Instance())
{
    return EnumerableExtensions::Random(std::views::filter(items, selector), random);
}

template <class Items>
Element<Items> RandomOrDefault(Items&& items, IRandomProvider& random = RandomProvider::Instance())
{
    return std::ranges::empty(items) ? Element<Items>{} : EnumerableExtensions::Random(items, random);
}

/// Up to `maxUniqueElements` different elements, in the order drawn.
template <class Items>
std::vector<Element<Items>> TakeRandomUnique(Items&& items, int maxUniqueElements)
{
    if (maxUniqueElements < 0)
        throw OutOfRangeError("maxUniqueElements");
    auto left = DistinctBy(items, std::identity());
    std::vector<Element<Items>> drawn;
    while (!left.empty() && std::ssize(drawn) < maxUniqueElements)
    {
        drawn.push_back(EnumerableExtensions::Random(left));
        std::erase(left, drawn.back());
    }
    return drawn;
}
} // namespace Velmora::EnumerableExtensions
