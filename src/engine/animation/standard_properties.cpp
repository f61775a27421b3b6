// The properties of the engine's own components that clips can drive.

#include "engine/animation/animated_property.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace Engine
{
namespace
{

// Registers a plain data member: the member pointer itself is the getter, and a lambda that
// captures it is the setter. T is deduced from the pointer, so a member declared in a base class
// would be registered for that base.
template <class T, class Held>
void RegisterField(const char* name, Held T::*field)
{
    AnimatedProperty::Register<T>(name, field, [field](T& owner, Held value) { owner.*field = value; });
}

// For components with a public Tint. "opacity" writes only the alpha and leaves the other channels
// alone, though a clip that also drives "color" writes the same alpha through the whole tint.
template <class T>
void RegisterTint()
{
    RegisterField("color", &T::Tint);
    AnimatedProperty::Register<T>(
        "opacity", [](const T& owner) { return owner.Tint.A; }, [](T& owner, float alpha) { owner.Tint.A = alpha; });
}

/// Reading a rectangle brings it up to date first, which is why this needs a mutable one.
Vector2 AnchoredPositionOf(const RectTransform& rect)
{
    return RectTransform::Of(rect).AnchoredPosition();
}

// The lambda runs while the program's static objects are initialised, so the properties are
// registered as a side effect; the bool exists only to give it something to initialise.
[[maybe_unused]] const bool registered = [] {
    // Two names for one property, with the same getter and setter.
    for (const char* name : {"position", "anchoredPosition"})
        AnimatedProperty::Register<RectTransform>(name, &AnchoredPositionOf, &RectTransform::SetAnchoredPosition);
    AnimatedProperty::Register<RectTransform>("size", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
    AnimatedProperty::Register<RectTransform>("pivot", &RectTransform::Pivot, &RectTransform::SetPivot);
    RegisterField("opacity", &CanvasGroup::Alpha);
    AnimatedProperty::Register<Graphic>("color", &Graphic::Tint, &Graphic::SetTint);
    AnimatedProperty::Register<Graphic>(
        "opacity", [](const Graphic& graphic) { return graphic.Tint().A; }, &Graphic::SetAlpha);
    AnimatedProperty::Register<Image>("fill", &Image::FillAmount, &Image::SetFillAmount);
    RegisterTint<SpriteRenderer>();
    RegisterTint<MeshRenderer>();
    RegisterField("textureOffset", &MeshRenderer::TextureOffset);
    RegisterField("fieldOfView", &Camera::FieldOfView);
    return true;
}();

}
}
