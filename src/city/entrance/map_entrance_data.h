#pragma once

#include "foundation/prelude.h"

namespace Fennowick
{

/// The saved levels of a city's entrance.
struct MapEntranceData
{
    int RoundTimeLevel = 1;
    /// Also the number of open queues.
    int QueueLevel = 1;

    void ResetToDefault() { *this = {}; }

    bool operator==(const MapEntranceData&) const = default;

    static void Describe(auto& fields, auto& self)
    {
        fields("roundTimeLevel", self.RoundTimeLevel)("queueLevel", self.QueueLevel);
    }

    /// The balance has no row for a level below the first, so a lower one would keep the city from ever opening.
    static void Mend(auto& mending, MapEntranceData& self)
    {
        mending.AtLeast("roundTimeLevel", self.RoundTimeLevel, 1).AtLeast("queueLevel", self.QueueLevel, 1);
    }
};

}
