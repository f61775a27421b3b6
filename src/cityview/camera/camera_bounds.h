#pragma once

#include "engine/scene/node.h"
#include "foundation/prelude.h"

namespace Fennowick
{

/// The box that the camera rig stays in.
class CameraBounds
{
public:
    bool IsCircle = false;

    void SetMinMax(Vector3 newMin, Vector3 newMax);
    Vector3 Center() const { return (min + max) / 2.0f; }
    Vector3 Size() const { return max - min; }

    Vector3 Clamp(Vector3 point) const { return glm::clamp(point, min, max); }
    /// Height does not count.
    bool Contains(Vector3 point) const;
    std::string ToString() const;

private:
    Vector3 min{0};
    Vector3 max{0};
};

/// A city's safe area, between two markers of its scene. The bottom marker is the lower and nearer one.
class CameraBoundsManager : public Component
{
public:
    static void Describe(auto& fields, auto& self) { fields("safeBottom", self.safeBottom)("safeTop", self.safeTop); }

    const CameraBounds& SafeArea() const { return safeArea; }
    void SetSafeBottom(Node* marker);
    void SetSafeTop(Node* marker);
    /// Does nothing while a marker is missing.
    void RefreshBounds();

    /// Puts the two corners' x in order.
    static void GetCorners(Vector3& bottomLeft, Vector3& topRight);

private:
    Handle<Node> safeBottom;
    Handle<Node> safeTop;
    CameraBounds safeArea;
};

}
