#pragma once

#include "economy/balance/balance_data.h"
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

    /// The balance has no row for a level below the first, so a lower one would keep the city from ever opening. No
    /// balance opens more queues than the gate has lanes, and the city counts its throughput from this level in an int.
    /// A round-time level is read only through its table, which reads one past its end as its last.
    static void Mend(auto& mending, MapEntranceData& self)
    {
        mending.AtLeast("roundTimeLevel", self.RoundTimeLevel, 1);
        mending.Within("queueLevel", self.QueueLevel, 1, EntranceBalanceData::Lanes);
    }
};

}
