#pragma once

#include "foundation/prelude.h"

namespace Fennowick
{
/// The levels of epic upgrades bought in one city, by upgrade id.
struct EpicUpgradeProgressData
{
    OrderedMap<int, int> Upgrades;

    static void Describe(auto& fields, auto& self) { fields("upgrades", self.Upgrades); }

    static void Mend(auto& mending, EpicUpgradeProgressData& self)
    {
        for (auto& [id, level] : self.Upgrades)
            mending.NotNegative("upgrades[" + std::to_string(id) + "]", level);
    }
};
} // namespace Fennowick
