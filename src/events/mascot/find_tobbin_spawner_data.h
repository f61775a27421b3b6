#pragma once

#include "economy/ids/map_id.h"
#include "foundation/prelude.h"
#include "foundation/providers/date_time_provider.h"
#include "foundation/time/date_time.h"

#include <memory>
#include <vector>

namespace Fennowick
{

/// One appearance of the mascot: where he will stand, and from when.
struct TobbinData
{
    /// The city for which the position was drawn.
    Fennowick::MapId MapId = Fennowick::MapId::Map0;
    Vector3 Position{0};
    /// Never set by the hunt, and so never written.
    Vector4 Rotation{0};
    DateTime SpawnTimeUTC;

    static void Describe(auto& fields, auto& self)
    {
        fields("mapId", self.MapId);
        fields("position", self.Position);
        fields("rotation", self.Rotation);
        fields("spawnTimeUTC", self.SpawnTimeUTC);
    }

    /// A place that cannot be read was drawn for no city: he is given one of the hiding places of the city in play.
    static void Mend(auto& mending, TobbinData& self)
    {
        if (mending.Mended("position"))
            self.MapId = Fennowick::MapId::Invalid;
    }
};

/// The running cycle of the mascot hunt.
struct FindTobbinSpawnerData
{
    int SpawnedTobbinsInCycle = 0;
    int FoundTobbinsInCycle = 0;
    DateTime CycleStartTimerUTC;
    /// How the clock's put-rights have moved the cycle's start, and the mascot's wait with it; earliest first.
    std::vector<ClockSettlement> CycleSettled;
    /// The mascot that is due or in sight; null when there is none. His model keeps the record after he is found.
    std::shared_ptr<Fennowick::TobbinData> TobbinData;

    static void Describe(auto& fields, auto& self)
    {
        fields("spawnedTobbinsInCycle", self.SpawnedTobbinsInCycle);
        fields("foundTobbinsInCycle", self.FoundTobbinsInCycle);
        fields("cycleStartTimerUTC", self.CycleStartTimerUTC);
        fields("tobbinData", self.TobbinData);
        fields("cycleSettled", self.CycleSettled);
    }

    static void Mend(auto& mending, FindTobbinSpawnerData& self)
    {
        mending.NotNegative("spawnedTobbinsInCycle", self.SpawnedTobbinsInCycle);
        mending.NotNegative("foundTobbinsInCycle", self.FoundTobbinsInCycle);
    }
};

}
