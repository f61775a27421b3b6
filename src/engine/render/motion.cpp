/*
 * Finds a looping motion by name and blends its key poses into the pose for one moment. At wraps
 * the time into a place in the loop, then sums the four poses around it through Pose::Add,
 * starting from an all-zero pose. At needs at least one pose, which is why Find returns null for a
 * motion without any.
 */
#include "engine/render/motion.h"

#include "engine/resources/content_check.h"

#include <cmath>
#include <map>

namespace Engine
{

using Motions = std::map<std::string, Motion>;
REGISTER_TABLE(Motions, "Models/Motions");

void Pose::Add(const Pose& other, float weight)
{
    Arms += other.Arms * weight;
    Spread += other.Spread * weight;
    Legs += other.Legs * weight;
    Nod += other.Nod * weight;
    Look += other.Look * weight;
    Lean += other.Lean * weight;
    Twist += other.Twist * weight;
    Tilt += other.Tilt * weight;
    Lift += other.Lift * weight;
}

const Motion* Motion::Find(const std::string& name)
{
    const Motions& motions = *Resources::LoadTable<Motions>("Models/Motions");
    const auto motion = motions.find(name);
    return motion == motions.end() || motion->second.Poses.empty() ? nullptr : &motion->second;
}

Pose Motion::At(double seconds) const
{
    // Floor wraps times past the end, and negative ones, into one lap. With Length 2 and 4 poses,
    // 2.75 seconds is 1.375 laps and place 1.5, so index 1 and t 0.5.
    const double laps = seconds / Length;
    const double place = (laps - std::floor(laps)) * static_cast<double>(Poses.size());
    const auto index = static_cast<std::size_t>(place);
    const auto t = static_cast<float>(place - static_cast<double>(index));

    // A Catmull-Rom curve passes through every pose without stopping at it.
    const std::array weights = {((2 - t) * t - 1) * t / 2, ((3 * t - 5) * t * t + 2) / 2, ((4 - 3 * t) * t + 1) * t / 2,
                                (t - 1) * t * t / 2};
    Pose pose;
    // Adding the size before taking 1 away keeps the unsigned index from wrapping below zero: at
    // index 0 of 4, the first weight goes to pose 3.
    for (std::size_t i = 0; i < weights.size(); ++i)
        pose.Add(Poses[(index + Poses.size() + i - 1) % Poses.size()], weights[i]);
    return pose;
}

}
