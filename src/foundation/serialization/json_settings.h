#pragma once

#include "foundation/prelude.h"

namespace Velmora::Serialization
{
/// The two ways in which the game writes JSON; engine/core/record.h tells what
/// they share. The default one is built into `ToJson` and `FromJson`, so
/// nothing has to be installed at launch, and reading accepts both.
struct JsonSerializationSettings
{
    static constexpr WriteOptions DefaultSettings{};
    /// As in old saves: a dictionary is an array of objects with "key" and
    /// "value".
    static constexpr WriteOptions LegacySettings{.DictionariesAsArrays = true};
};
} // namespace Velmora::Serialization
