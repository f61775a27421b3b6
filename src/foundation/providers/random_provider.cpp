/*
 * Forwards scalar draws to the engine's Random, so callers of the one instance advance a shared
 * sequence; a vector takes three float draws through the virtual Range, one per component.
 */
#include "foundation/providers/random_provider.h"

#include "engine/core/random.h"

namespace Velmora
{
Vector3 IRandomProvider::Range(Vector3 a, Vector3 b)
{
    // Braces fix the order of the draws.
    return Vector3{Range(a.x, b.x), Range(a.y, b.y), Range(a.z, b.z)};
}

RandomProvider& RandomProvider::Instance()
{
    static RandomProvider instance;
    return instance;
}

float RandomProvider::Value()
{
    return Random::Value();
}

int RandomProvider::Range(int a, int b)
{
    return Random::Range(a, b);
}

float RandomProvider::Range(float a, float b)
{
    return Random::Range(a, b);
}
} // namespace Velmora
