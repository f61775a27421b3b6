/*
 * Computes the value of a track at a moment of its clip. Sample turns clip time into the track's
 * own time, Between finds the two keys around it and blends them, and SlopeAt supplies the
 * tangents when the track is a spline. The sine swing is added last, on top of the keyed value.
 */
#include "engine/animation/track.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine
{
namespace
{

/// The change per second at a key, from its two neighbours. A curve that ends
/// where it began goes on across the seam.
Vector4 SlopeAt(const std::vector<Keyframe>& keys, size_t index)
{
    const size_t last = keys.size() - 1;
    // The seam joins the last interval to the first: keys at 0, 1, 3 and 4 seconds with values 0,
    // 6, 2 and 0 give (6 - 2) / (1 + 1) = 2 at both ends.
    if ((index == 0 || index == last) && keys.front().Value == keys.back().Value)
        return (keys[1].Value - keys[last - 1].Value) /
               (keys[1].Time - keys[0].Time + keys[last].Time - keys[last - 1].Time);

    // At an open end the key stands in for its missing neighbour, which leaves the slope of the
    // one interval there.
    const Keyframe& before = keys[index == 0 ? 0 : index - 1];
    const Keyframe& after = keys[std::min(index + 1, last)];
    return (after.Value - before.Value) / (after.Time - before.Time);
}

Vector4 Between(const std::vector<Keyframe>& keys, float time, bool spline)
{
    // The first key strictly later than `time`, so the span below is above zero even when keys
    // share a time; of those, the last one counts.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Keyframe::Time);
    if (to == keys.begin())
        return keys.front().Value;
    if (to == keys.end())
        return keys.back().Value;

    const Keyframe& from = *(to - 1);
    const float span = to->Time - from.Time;
    const float share = Ease(to->Ease, (time - from.Time) / span);
    const Vector4 way = to->Value - from.Value;
    Vector4 value = from.Value + way * share;
    // Equal neighbours skip the spline, so a held value stays still instead of bulging.
    if (spline && way != Vector4(0))
    {
        const auto index = static_cast<size_t>(to - keys.begin());
        // Both terms say how far a tangent departs from the straight line. The factor share * (1 -
        // share) removes them at the keys, so the curve still passes through each one.
        const Vector4 leaving = SlopeAt(keys, index - 1) * span - way;
        const Vector4 arriving = way - SlopeAt(keys, index) * span;
        value += share * (1 - share) * ((1 - share) * leaving + share * arriving);
    }
    // The factor 4 makes the peak exactly Arc, at a share of one half: 4 * 0.5 * 0.5 = 1.
    value.y += 4 * to->Arc * share * (1 - share);
    return value;
}

} // namespace

Vector4 Track::Sample(double time, float lag) const
{
    time += (Phase - lag) * Period - Delay;
    // Rounding down also wraps times before the start: -0.5 with a period of 2 becomes 1.5. This
    // is done in double, before narrowing, to keep precision late in a long run.
    if (Repeats && Period > 0)
        time -= Period * std::floor(time / Period);

    const auto local = static_cast<float>(time);
    Vector4 value = Between(Keys, local, Spline);
    // The clamp lets a track that does not repeat swing through one period and then rest, as the
    // sine is back at about zero.
    if (Swing != Vector4(0) && Period > 0)
        value += Swing * std::sin(2 * std::numbers::pi_v<float> * std::clamp(local / Period, 0.0f, 1.0f));
    return value;
}

} // namespace Engine
