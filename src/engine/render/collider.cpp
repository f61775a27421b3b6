/*
 * Finds the nearest enabled collider that a ray hits, by testing them one after another. The ray
 * is moved into the collider's own space, where the shape is a plain box or sphere, so rotation
 * and scale need no separate handling.
 */
#include "engine/render/collider.h"

namespace Engine
{

REGISTER_COMPONENT(Collider);

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, LayerMask layers)
{
    std::optional<RaycastHit> nearest;
    for (Collider* collider : AllEnabled())
    {
        if (!(layers & Layers::MaskOf(collider->GetNode().Layer())))
            continue;
        const std::optional<float> distance = collider->Intersect(ray);
        // The strict comparison keeps the earlier collider when two are equally near.
        if (distance && (!nearest || *distance < nearest->Distance))
            nearest = RaycastHit{collider, ray.GetPoint(*distance), *distance};
    }
    return nearest;
}

Bounds Collider::LocalBounds() const
{
    const Vector3 half = Radius > 0 ? Vector3(Radius) : Size / 2.0f;
    return {Center - half, Center + half};
}

Bounds Collider::WorldBounds() const
{
    return LocalBounds().Transformed(GetNode().WorldMatrix());
}

std::optional<float> Collider::Intersect(const Ray& ray) const
{
    const Matrix4& placement = GetNode().WorldMatrix();
    // A node flattened to zero scale has no inverse, so it cannot be hit.
    if (glm::determinant(placement) == 0)
        return std::nullopt;

    // The direction keeps its scale, so that distances along the local ray are those of the world.
    const Matrix4 toLocal = glm::inverse(placement);
    const Ray local{Vector3(toLocal * Vector4(ray.Origin, 1)), Vector3(toLocal * Vector4(ray.Direction, 0))};
    if (Radius <= 0)
        return LocalBounds().Intersect(local);

    // The local direction need not have unit length, hence the division by its squared length.
    const float closest = glm::dot(Center - local.Origin, local.Direction) / SquaredLength(local.Direction);
    const float inside = Radius * Radius - SquaredLength(local.GetPoint(closest) - Center);
    if (inside < 0)
        return std::nullopt;
    const float halfChord = std::sqrt(inside / SquaredLength(local.Direction));
    // With radius 1 and the centre 5 ahead on a unit ray, the hit is at 4. From inside, the
    // negative entry becomes 0; a sphere wholly behind is a miss.
    return closest + halfChord < 0 ? std::nullopt : std::optional(std::max(closest - halfChord, 0.0f));
}

}
