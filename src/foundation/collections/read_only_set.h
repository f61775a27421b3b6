/*
 * Answers reads and set comparisons through a pointer to a set, and throws from each member that
 * would change it. Comparisons accept any sequence of elements: it is first copied into a Set, so
 * that duplicates count once, and the subset and superset tests then compare the number of shared
 * elements with the size of either side.
 */
#pragma once

#include "foundation/errors.h"

#include <algorithm>
#include <memory>
#include <set>
#include <span>

namespace Velmora::Collections::Generic
{
/// A view of a set that shows its owner's later changes and refuses any of its
/// own. It must not outlive the set, unless it was made by FromHashSet, which
/// keeps a copy.
template <class T, class Set = std::set<T>>
class ReadOnlySet
{
public:
    static constexpr const char* MODIFY_EXCEPTION = "Collection is read-only";

    explicit ReadOnlySet(const Set& set) : set(&set) {}
    // A temporary would be gone after the full expression and leave the pointer dangling.
    explicit ReadOnlySet(Set&&) = delete;

    static ReadOnlySet FromHashSet(const auto& collection)
    {
        auto copy = std::make_shared<const Set>(Copy(collection));
        ReadOnlySet view(*copy);
        // Moving the shared_ptr does not move the set, so the view's pointer stays valid. Copies
        // of the view share this one set.
        view.ownCopy = std::move(copy);
        return view;
    }

    auto begin() const { return set->begin(); }
    auto end() const { return set->end(); }
    int Count() const { return static_cast<int>(set->size()); }
    bool IsReadOnly() const { return true; }
    bool Contains(const T& item) const { return set->contains(item); }

    void CopyTo(std::span<T> array, int arrayIndex) const
    {
        // The difference is signed, so an index past the end gives a negative room and is refused.
        // Three elements at index 3 of an array of 5 have room for 2 and throw before anything is
        // written.
        if (arrayIndex < 0 || std::ssize(array) - arrayIndex < Count())
            throw OutOfRangeError("arrayIndex");
        std::ranges::copy(*set, array.begin() + arrayIndex);
    }

    // For {1, 2} against 1, 2, 2, 3 the shared count is 2: equal to this size, so a subset, but
    // below the 3 distinct others, so no superset.
    bool IsSubsetOf(const auto& other) const { return SharedWith(other) == set->size(); }
    bool IsSupersetOf(const auto& other) const { return SharedWith(other) == Copy(other).size(); }
    bool IsProperSubsetOf(const auto& other) const { return IsSubsetOf(other) && !IsSupersetOf(other); }
    bool IsProperSupersetOf(const auto& other) const { return IsSupersetOf(other) && !IsSubsetOf(other); }
    bool Overlaps(const auto& other) const { return SharedWith(other) > 0; }
    bool SetEquals(const auto& other) const { return *set == Copy(other); }

    bool Add(const T&) const { Refuse(); }
    bool Remove(const T&) const { Refuse(); }
    void Clear() const { Refuse(); }
    void ExceptWith(const auto&) const { Refuse(); }
    void IntersectWith(const auto&) const { Refuse(); }
    void UnionWith(const auto&) const { Refuse(); }
    void SymmetricExceptWith(const auto&) const { Refuse(); }

private:
    [[noreturn]] static void Refuse() { throw NotSupportedError(MODIFY_EXCEPTION); }
    static Set Copy(const auto& items) { return Set(std::begin(items), std::end(items)); }

    std::size_t SharedWith(const auto& other) const
    {
        return std::ranges::count_if(Copy(other), [this](const T& item) { return Contains(item); });
    }

    const Set* set;
    std::shared_ptr<const Set> ownCopy;
};
} // namespace Velmora::Collections::Generic

namespace Velmora
{
using Collections::Generic::ReadOnlySet;
}
