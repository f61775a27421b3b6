#pragma once

#include "foundation/errors.h"
#include "foundation/providers/random_provider.h"

#include <functional>
#include <span>
#include <vector>

namespace Velmora::RandomUtils
{
/// The index of `value` among the first `length` ascending elements, or the
/// complement of where it would go.
int BinarySearch(std::span<const float> array, int length, float value);

/// One element, with a chance in proportion to its weight. Draws exactly one
/// value.
template <class List, class Weight>
auto WeightedRandom(const List& nodes, Weight selector, IRandomProvider& randomProvider)
{
    const auto count = static_cast<int>(std::size(nodes));
    if (count == 0)
        throw IndexOutOfRangeError("There is nothing to choose from.");
    std::vector<float> sums(count + 1);
    for (int i = 0; i < count; ++i)
        sums[i + 1] = sums[i] + std::invoke(selector, nodes[i]);
    const int found = BinarySearch(sums, count, randomProvider.Value() * sums.back());
    // Only negative weights put the target before the first sum.
    return nodes[found >= 0 ? found : std::max(~found - 1, 0)];
}

/// A point in the box between two corners, from the engine's random sequence.
Vector3 Range(Vector3 min, Vector3 max);
} // namespace Velmora::RandomUtils

namespace Velmora::VectorExtensions
{
Vector2 RandomRange(Vector2 min, Vector2 max);
Vector3 RandomRange(Vector3 min, Vector3 max);
} // namespace Velmora::VectorExtensions
