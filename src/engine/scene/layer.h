#pragma once

#include <cstdint>
#include <string_view>

namespace Engine
{

/// One bit for each layer.
using LayerMask = uint32_t;

/// Nodes lie on numbered layers, by which cameras and touches tell them apart. A name gets its number on first use.
namespace Layers
{

constexpr int Default = 0;
constexpr int UI = 1;
constexpr LayerMask Everything = ~LayerMask{0};

int NumberOf(std::string_view name);

constexpr LayerMask MaskOf(int layer)
{
    return LayerMask{1} << layer;
}

inline LayerMask MaskOf(std::string_view name)
{
    return MaskOf(NumberOf(name));
}

}
}
