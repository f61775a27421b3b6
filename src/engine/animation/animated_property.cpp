/*
 * Holds one program-wide table of animated properties by name. Registration fills it, and a lookup
 * takes the first entry under the name that fits the component.
 */
#include "engine/animation/animated_property.h"

#include <map>

namespace Engine
{
namespace
{

std::multimap<std::string, AnimatedProperty, std::less<>>& Properties()
{
    // Built at first use, so registrations made during static initialisation find it ready.
    static std::multimap<std::string, AnimatedProperty, std::less<>> properties;
    return properties;
}

} // namespace

bool AnimatedProperty::Add(std::string name, AnimatedProperty property)
{
    Properties().emplace(std::move(name), std::move(property));
    return true;
}

const AnimatedProperty* AnimatedProperty::Find(std::string_view name, const Component& component)
{
    for (auto [entry, end] = Properties().equal_range(name); entry != end; ++entry)
    {
        if (entry->second.Fits(component))
            return &entry->second;
    }
    return nullptr;
}

bool AnimatedProperty::IsKnown(std::string_view name)
{
    return Properties().contains(name);
}

} // namespace Engine
