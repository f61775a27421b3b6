#pragma once

#include "foundation/collections/enumerable_extensions.h"

/// Helpers over lists that may be changed. An index outside the list throws
/// std::out_of_range and changes nothing.
namespace Velmora::IListExtensions
{
using EnumerableExtensions::FindLastIndex;

/// Moves the last element into the gap, so the order is not kept.
template <class List>
void SwapRemove(List& list, int index)
{
    auto& gap = list.at(index);
    if (&gap != &list.back())
        gap = std::move(list.back());
    list.pop_back();
}

template <class List>
typename List::value_type Pop(List& list)
{
    auto last = std::move(list.at(list.size() - 1));
    list.pop_back();
    return last;
}

template <class List>
typename List::value_type Random(const List& items, IRandomProvider& random = RandomProvider::Instance())
{
    return EnumerableExtensions::Detail::Draw(items, random, "List needs at least one entry to call Random()");
}

using EnumerableExtensions::RandomOrDefault;

template <class List>
typename List::value_type RemoveRandom(List& list, IRandomProvider& random = RandomProvider::Instance())
{
    const int index = random.Range(0, static_cast<int>(list.size()));
    auto removed = std::move(list.at(index));
    SwapRemove(list, index);
    return removed;
}

template <class List>
typename List::value_type RemoveRandomKeepOrder(List& list, IRandomProvider& random = RandomProvider::Instance())
{
    const int index = random.Range(0, static_cast<int>(list.size()));
    auto removed = std::move(list.at(index));
    list.erase(list.begin() + index);
    return removed;
}

template <class List>
void Shuffle(List& list, IRandomProvider& random = RandomProvider::Instance())
{
    for (auto count = static_cast<int>(list.size()); count > 1; --count)
        std::ranges::swap(list.at(random.Range(0, count)), list.at(count - 1));
}
} // namespace Velmora::IListExtensions

namespace Velmora::IReadonlyListExtensions
{
/// -1 when no element matches.
template <class List, class Predicate>
int FindIndex(const List& items, Predicate predicate)
{
    EnumerableExtensions::Detail::RequireFunction(predicate, "predicate");
    const auto found = std::ranges::find_if(items, predicate);
    return found == std::ranges::end(items) ? -1 : static_cast<int>(found - std::ranges::begin(items));
}

template <class List, class Item>
int IndexOf(const List& items, const Item& item)
{
    return FindIndex(items, [&item](const auto& candidate) { return candidate == item; });
}

template <class List, class Item>
bool Contains(const List& items, const Item& item)
{
    return IndexOf(items, item) != -1;
}

/// Elements that the action appends are not visited.
template <class List, class Action>
void ForEach(const List& items, Action action)
{
    for (std::size_t index = 0, count = items.size(); index < count; ++index)
        std::invoke(action, items.at(index));
}
} // namespace Velmora::IReadonlyListExtensions

namespace Velmora::ListExtensions
{
/// Merges `second` into `source`: an element replaces its first equal among
/// those that were there before, or is appended. Null pointers equal each other
/// and are never handed to the comparer.
template <class List, class Items, class Comparer>
void Replace(List& source, const Items& second, const Comparer& comparer)
{
    const auto equal = [&comparer](const auto& held, const auto& item) {
        if constexpr (requires { item == nullptr, *item; })
            if (held == nullptr || item == nullptr)
                return held == item;
        return static_cast<bool>(comparer(held, item));
    };
    const auto countBefore = std::ssize(source);
    for (const auto& item : second)
    {
        const auto end = source.begin() + countBefore;
        const auto match = std::find_if(source.begin(), end, [&](const auto& held) { return equal(held, item); });
        if (match != end)
            *match = item;
        else
            source.push_back(item);
    }
}
} // namespace Velmora::ListExtensions
