#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <functional>
#include <string>
#include <string_view>

namespace Engine
{

/// Something of a component that clips can drive by name, as up to four
/// numbers. A track drives the first component of its node that offers the
/// name.
struct AnimatedProperty
{
    std::function<bool(const Component&)> Fits;
    std::function<Vector4(const Component&)> Get;
    std::function<void(Component&, Vector4)> Set;

    /// Call it while the program starts, as `REGISTER_COMPONENT` does. `get`
    /// gives a float, a vector or a colour, and `set` takes the same; both may be
    /// member functions.
    template <class T, class Getter, class Setter>
    static bool Register(std::string name, Getter get, Setter set)
    {
        using Held = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        return Add(std::move(name),
                   {[](const Component& owner) { return dynamic_cast<const T*>(&owner) != nullptr; },
                    [get](const Component& owner) { return Widen(std::invoke(get, static_cast<const T&>(owner))); },
                    [set](Component& owner, Vector4 value) {
                        std::invoke(set, static_cast<T&>(owner), Narrow<Held>(value));
                    }});
    }

    /// Null if that component has no such property.
    static const AnimatedProperty* Find(std::string_view name, const Component& component);
    static bool IsKnown(std::string_view name);

private:
    static bool Add(std::string name, AnimatedProperty property);

    static Vector4 Widen(float value) { return Vector4(value); }
    static Vector4 Widen(Vector2 value) { return {value, 0, 0}; }
    static Vector4 Widen(Vector3 value) { return {value, 0}; }
    static Vector4 Widen(Color value) { return {value.R, value.G, value.B, value.A}; }

    template <class Held>
    static Held Narrow(Vector4 value)
    {
        if constexpr (std::same_as<Held, float>)
            return value.x;
        else if constexpr (std::same_as<Held, Color>)
            return {value.x, value.y, value.z, value.w};
        else
            return Held(value);
    }
};

} // namespace Engine
