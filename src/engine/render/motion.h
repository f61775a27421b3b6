#pragma once

#include "engine/core/record.h"

#include <string>
#include <vector>

namespace Engine
{

/// How a figure stands at one moment. Pairs are left and right; the table Models/Motions explains each angle.
struct Pose
{
    Vector2 Arms{0}, Spread{0}, Legs{0};
    float Nod = 0, Look = 0, Lean = 0, Twist = 0, Tilt = 0, Lift = 0;

    static void Describe(auto& fields, auto& self)
    {
        fields("arms", self.Arms)("spread", self.Spread)("legs", self.Legs)("nod", self.Nod)("look", self.Look);
        fields("lean", self.Lean)("twist", self.Twist)("tilt", self.Tilt)("lift", self.Lift);
    }

    void Add(const Pose& other, float weight);
};

/// A loop of poses.
struct Motion
{
    float Length = 1; // seconds
    bool IsAirborne = false;
    std::vector<Pose> Poses;

    static void Describe(auto& fields, auto& self)
    {
        fields("length", self.Length)("airborne", self.IsAirborne)("poses", self.Poses);
    }

    /// From the table Models/Motions; null if it has none of that name.
    static const Motion* Find(const std::string& name);

    Pose At(double seconds) const;
};

}
