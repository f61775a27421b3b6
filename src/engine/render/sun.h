#pragma once

#include "engine/render/enabled_list.h"
#include "engine/scene/node.h"

namespace Engine
{

/// How a scene is lit. Level ground shows its own colour where the sun's colour and the sky's add up to white.
struct Daylight
{
    float Bearing = 222; // degrees clockwise from +z, where the sun stands
    float Height = 48;   // degrees above the horizon
    Color Sunlight{0.43f, 0.33f, 0.13f};
    /// What reaches the shade from above, and from below.
    Color Sky{0.59f, 0.68f, 0.86f};
    Color Bounce{0.70f, 0.67f, 0.72f};
    /// The ground on which shadows fall: its middle, and its size along x and z.
    Vector2 ShadowCenter{-20, 75};
    Vector2 ShadowSize{380, 500};

    Vector3 ToSun() const;
};

/// A scene's light. Without one a scene has a clear afternoon.
class Sun : public Component, public EnabledList<Sun>, public Daylight
{
public:
    static void Describe(auto& fields, auto& self)
    {
        fields("bearing", self.Bearing)("height", self.Height)("color", self.Sunlight)("sky", self.Sky);
        fields("bounce", self.Bounce)("shadowCenter", self.ShadowCenter)("shadowSize", self.ShadowSize);
    }

    static Daylight Current();

private:
    void WhenEnabled() override { JoinList(); }
    void WhenDisabled() override { LeaveList(); }
};

}
