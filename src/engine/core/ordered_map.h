#pragma once

#include "engine/core/errors.h"

#include <algorithm>
#include <initializer_list>
#include <list>
#include <utility>

namespace Engine
{

/// A small dictionary that keeps the order of insertion, and whose values keep their addresses until they are erased.
/// Look-ups are linear. It has the standard containers' names, so that it can stand in for a `std::map`.
template <class Key, class T>
class OrderedMap
{
public:
    using key_type = Key;
    using mapped_type = T;
    using value_type = std::pair<Key, T>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) : entries(entries) {}

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }

    auto find(const Key& key) { return std::ranges::find(entries, key, &value_type::first); }
    auto find(const Key& key) const { return std::ranges::find(entries, key, &value_type::first); }
    bool contains(const Key& key) const { return find(key) != end(); }

    /// The value, or null.
    T* Find(const Key& key) { return const_cast<T*>(std::as_const(*this).Find(key)); }

    const T* Find(const Key& key) const
    {
        const auto found = find(key);
        return found == end() ? nullptr : &found->second;
    }

    T& at(const Key& key) { return const_cast<T&>(std::as_const(*this).at(key)); }

    const T& at(const Key& key) const
    {
        if (const T* found = Find(key))
            return *found;
        throw KeyNotFoundError("The given key was not present in the dictionary.");
    }

    T& operator[](const Key& key)
    {
        T* found = Find(key);
        return found ? *found : entries.emplace_back(key, T()).second;
    }

    size_t erase(const Key& key)
    {
        return entries.remove_if([&](const value_type& entry) { return entry.first == key; });
    }

    auto erase(typename std::list<value_type>::const_iterator position) { return entries.erase(position); }

    /// Equal when they hold the same entries, in whatever order.
    bool operator==(const OrderedMap& other) const
    {
        return size() == other.size() && std::ranges::all_of(entries, [&](const value_type& entry) {
                   const T* found = other.Find(entry.first);
                   return found && *found == entry.second;
               });
    }

private:
    std::list<value_type> entries;
};

}
