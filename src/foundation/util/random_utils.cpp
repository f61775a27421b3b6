/*
 * Searches sorted numbers, rolls chances and picks random vectors, drawing on a random provider or
 * the engine's generator.
 */
#include "foundation/util/random_utils.h"

#include "engine/core/random.h"

namespace Velmora
{
// Needs ascending order in the first `length` items. With duplicates, the index of any match may
// come back.
int RandomUtils::BinarySearch(std::span<const float> array, int length, float value)
{
    if (length > std::ssize(array))
        throw OutOfRangeError("length");
    int low = 0;
    for (int high = length - 1; low <= high;)
    {
        const int middle = low + (high - low) / 2;
        if (array[middle] == value)
            return middle;
        if (array[middle] < value)
            low = middle + 1;
        else
            high = middle - 1;
    }
    // The complement is negative, so it cannot be mistaken for an index. Searching 1, 3, 5 for 4
    // ends with low = 2 and gives -3; ~(-3) is the insertion point 2.
    return ~low;
}

bool RandomUtils::Chance(float chance, IRandomProvider& randomProvider)
{
    // A roll lies in [0, 1], both ends included, so a roll of 0 must not make a chance of 0 come true.
    const float roll = randomProvider.Value();
    return chance > 0 && roll <= chance;
}

Vector3 RandomUtils::Range(Vector3 min, Vector3 max)
{
    return RandomProvider::Instance().Range(min, max);
}

Vector2 VectorExtensions::RandomRange(Vector2 min, Vector2 max)
{
    return Vector2{Random::Range(min.x, max.x), Random::Range(min.y, max.y)};
}

Vector3 VectorExtensions::RandomRange(Vector3 min, Vector3 max)
{
    return RandomUtils::Range(min, max);
}
} // namespace Velmora
