#pragma once

#include <cstddef>
#include <vector>

namespace Engine
{

/// Keeps the list of a component type's enabled instances, so that drawing never walks the scene graph.
/// The type derives from this, and joins and leaves in its enable and disable hooks.
template <class T>
class EnabledList
{
public:
    /// In no particular order.
    static const std::vector<T*>& AllEnabled() { return List(); }

protected:
    void JoinList()
    {
        index = List().size();
        List().push_back(static_cast<T*>(this));
    }

    void LeaveList()
    {
        static_cast<EnabledList*>(List().back())->index = index;
        List()[index] = List().back();
        List().pop_back();
    }

private:
    static std::vector<T*>& List()
    {
        static std::vector<T*> list;
        return list;
    }

    std::size_t index = 0;
};

}
