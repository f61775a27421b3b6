#pragma once

#include "engine/animation/easing.h"
#include "engine/core/math.h"

#include <string>
#include <vector>

namespace Engine
{

/// A value that a track passes through. `Ease` and `Arc` shape the way to it
/// from the key before.
struct Keyframe
{
    float Time = 0; ///< seconds
    Vector4 Value{0};
    Easing Ease = Easing::Linear;
    float Arc = 0; ///< height above the straight line, half way
};

/// Whether a node that a track moves also turns to look where it goes.
enum class Facing
{
    None,
    Level,
    Slope,
};

/// One step from a node down to those that a track drives.
struct TargetStep
{
    std::string Names;     ///< ".", "Ball", "Player/Arm", "Runner*" or several of
                           ///< them with commas between
    float Stagger = 0;     ///< share of the period by which each further node lags
    bool Optional = false; ///< finding no node is no mistake
};

/// How one property of one or more nodes changes over a clip. Every value is
/// held as four numbers.
struct Track
{
    std::vector<TargetStep> Target; ///< more than one step when a clip plays inside another
    std::string Property;
    int Axis = -1;         ///< the one number that is driven, or -1 for all
    bool Relative = false; ///< on top of the authored value

    std::vector<Keyframe> Keys; ///< in time order; at least one
    Vector4 Swing{0};           ///< a sine of this size over each period is added
    bool Spline = false;
    Facing Face = Facing::None;

    float Period = 0; ///< seconds
    bool Repeats = false;
    float Phase = 0; ///< share of the period
    float Delay = 0; ///< seconds

    /// The value at `time` seconds into the clip, for a node that lags by that
    /// share of the period.
    Vector4 Sample(double time, float lag = 0) const;
};

} // namespace Engine
