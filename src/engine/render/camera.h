#pragma once

#include "engine/render/enabled_list.h"
#include "engine/scene/node.h"

namespace Engine
{

/// A perspective view along its node's z axis, filling the screen. A disabled camera draws nothing but still converts
/// points. Screen points are pixels from the bottom left, viewport points run from 0 to 1, and the z of either is the
/// distance in front of the camera.
class Camera : public Component, public EnabledList<Camera>
{
public:
    float FieldOfView = 25; // degrees, from the bottom of the screen to the top
    float NearClip = 10;
    float FarClip = 1000;
    /// Cameras draw in rising order of depth, each over the last.
    int Depth = 0;
    LayerMask CullingMask = Layers::Everything;
    Color Background{0.56f, 0.83f, 1};

    static void Describe(auto& fields, auto& self)
    {
        std::vector<std::string> layers;
        fields("fieldOfView", self.FieldOfView)("nearClip", self.NearClip)("farClip", self.FarClip);
        fields("depth", self.Depth)("layers", layers)("background", self.Background);
        self.ShowOnly(layers);
    }

    /// The enabled camera that draws last; null if there is none.
    static Camera* Main();

    bool Sees(const Node& node) const { return (CullingMask & Layers::MaskOf(node.Layer())) != 0; }

    Matrix4 View() const;
    Matrix4 Projection() const;
    Matrix4 ViewProjection() const { return Projection() * View(); }

    /// Rays start at the camera and have unit length.
    Ray ScreenPointToRay(Vector2 point) const;
    Ray ViewportPointToRay(Vector2 point) const;

    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 ViewportToScreenPoint(Vector3 point) const;

private:
    void WhenEnabled() override { JoinList(); }
    void WhenDisabled() override { LeaveList(); }

    void ShowOnly(const std::vector<std::string>& layers);
    /// Half the width and height of the view, one unit in front of the camera.
    Vector2 HalfView() const;
};

}
