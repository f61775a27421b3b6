#pragma once

#include "engine/render/bounds.h"
#include "engine/render/enabled_list.h"
#include "engine/scene/node.h"

namespace Engine
{

class Collider;

struct RaycastHit
{
    Collider* Target = nullptr;
    Vector3 Point{0};
    float Distance = 0;
};

/// Something in the world that a ray, and so a touch, can hit: a box of `size`, or a sphere if it has a `radius`.
/// It follows its node's position, rotation and scale.
class Collider : public Component, public EnabledList<Collider>
{
public:
    Vector3 Center{0};
    Vector3 Size{1};
    float Radius = 0;

    static void Describe(auto& fields, auto& self)
    {
        fields("center", self.Center)("size", self.Size)("radius", self.Radius);
    }

    /// The nearest enabled collider on one of these layers.
    static std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask layers = Layers::Everything);

    Bounds WorldBounds() const;

private:
    void WhenEnabled() override { JoinList(); }
    void WhenDisabled() override { LeaveList(); }

    Bounds LocalBounds() const;
    std::optional<float> Intersect(const Ray& ray) const;
};

}
