/*
 * Gives each layer name its place in a growing list as its number.
 */
#include "engine/scene/layer.h"

#include "engine/core/errors.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace Engine
{

int Layers::NumberOf(std::string_view name)
{
    // The first two match `Default` and `UI`.
    static std::vector<std::string> names{"Default", "UI"};
    const auto number = static_cast<int>(std::ranges::find(names, name) - names.begin());
    // A mask has 32 bits, so a 33rd name fails.
    if (number == std::numeric_limits<LayerMask>::digits)
        throw InvalidOperationError("There are too many layers.");
    if (number == std::ssize(names))
        names.emplace_back(name);
    return number;
}

}
