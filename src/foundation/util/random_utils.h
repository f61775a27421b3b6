#pragma once

#include "foundation/errors.h"
#include "foundation/providers/random_provider.h"

#include <algorithm>
#include <functional>
#include <span>
#include <vector>

namespace Velmora::RandomUtils
{
/// The index of `value` among the first `length` ascending elements, or the
/// complement of where it would go.
int BinarySearch(std::span<const float> array, int length, float value);

/// Whether something whose chance is `chance` comes about, on one roll: never at a chance of 0 or less, always at
/// 1 or more, whatever the roll. Draws exactly one value.
bool Chance(float chance, IRandomProvider& randomProvider);

/// One element, with a chance in proportion to its weight: one whose weight is 0 or less is never chosen while
/// another weighs more. A roll on the boundary of two goes to the later one. Draws exactly one value.
template <class List, class Weight>
auto WeightedRandom(const List& nodes, Weight selector, IRandomProvider& randomProvider)
{
    const auto count = static_cast<int>(std::size(nodes));
    if (count == 0)
        throw IndexOutOfRangeError("There is nothing to choose from.");
    // What lies below the end of each element; an element that weighs nothing ends where it begins.
    std::vector<float> ends(count);
    float total = 0;
    int lastWeighed = -1;
    for (int i = 0; i < count; ++i)
    {
        const float weight = std::invoke(selector, nodes[i]);
        if (weight > 0)
        {
            total += weight;
            lastWeighed = i;
        }
        ends[i] = total;
    }
    const float target = randomProvider.Value() * total;
    const auto found = std::upper_bound(ends.begin(), ends.end(), target);
    if (lastWeighed < 0)
        return nodes[0];
    return nodes[found == ends.end() ? lastWeighed : static_cast<int>(found - ends.begin())];
}

/// A point in the box between two corners, from the engine's random sequence.
Vector3 Range(Vector3 min, Vector3 max);
} // namespace Velmora::RandomUtils

namespace Velmora::VectorExtensions
{
Vector2 RandomRange(Vector2 min, Vector2 max);
Vector3 RandomRange(Vector3 min, Vector3 max);
} // namespace Velmora::VectorExtensions
