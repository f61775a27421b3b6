#pragma once

#include "economy/ids/map_id.h"
#include "foundation/prelude.h"
#include "foundation/providers/date_time_provider.h"
#include "foundation/time/date_time.h"

#include <cmath>
#include <memory>
#include <optional>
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

    /// No city reaches this far from its origin along any axis: the widest ends a few hundred units out, where its
    /// ground stops 200 beyond the bounds of its camera. He hides where the camera shows him to be tapped, which is
    /// nearer still.
    static constexpr float Reach = 1000;

    /// A place that cannot be read, or that lies outside every city, was drawn for no city: he is given one of the
    /// hiding places of the city in play.
    static void Mend(auto& mending, TobbinData& self)
    {
        for (int axis = 0; axis < 3 && !mending.Mended("position"); ++axis)
            if (!(std::abs(self.Position[axis]) <= Reach))
            {
                mending.Report(fmt::format("position.{}", "xyz"[axis]),
                               fmt::format("was {}, outside every city, and he is drawn a hiding place in the city in "
                                           "play",
                                           self.Position[axis]));
                self.Position = Vector3(0);
                self.MapId = Fennowick::MapId::Invalid;
            }
        if (mending.Mended("position"))
            self.MapId = Fennowick::MapId::Invalid;
    }
};

/// One cycle of the mascot hunt.
struct TobbinCycleData
{
    int SpawnedTobbinsInCycle = 0;
    int FoundTobbinsInCycle = 0;
    DateTime CycleStartTimerUTC;
    /// How the clock's put-rights have moved the cycle's start, and the mascot's wait with it; earliest first.
    std::vector<ClockSettlement> CycleSettled;
    /// The mascot that is due or in sight; null when there is none. His model keeps the record after he is found.
    std::shared_ptr<Fennowick::TobbinData> TobbinData;
    /// How far the clock was behind, set back into time already seen, when it was begun: its moments are then
    /// readings of that clock, which stand for as much later. None when they stand for themselves: begun while the
    /// clock was not behind, or where one begun so ran out as the clock ran over its end. Not known in an older save.
    std::optional<TimeSpan> BegunBehindBy;

    static void Describe(auto& fields, auto& self)
    {
        fields("spawnedTobbinsInCycle", self.SpawnedTobbinsInCycle);
        fields("foundTobbinsInCycle", self.FoundTobbinsInCycle);
        fields("cycleStartTimerUTC", self.CycleStartTimerUTC);
        fields("tobbinData", self.TobbinData);
        fields("cycleSettled", self.CycleSettled);
        fields("begunBehindBy", self.BegunBehindBy);
    }

    /// A cycle began at a reading of the clock; the mascot's time is drawn ahead of one.
    static void Mend(auto& mending, TobbinCycleData& self)
    {
        Velmora::ClockLedger::MendReading(mending, "cycleStartTimerUTC", self.CycleStartTimerUTC);
        Velmora::ClockLedger::MendBehindBy(mending, "begunBehindBy", self.BegunBehindBy);
        mending.NotNegative("spawnedTobbinsInCycle", self.SpawnedTobbinsInCycle);
        mending.NotNegative("foundTobbinsInCycle", self.FoundTobbinsInCycle);
    }
};

/// A cycle that gave way because the clock jumped over its end: it may have ended only because the clock ran ahead,
/// and comes back, with its finds, if the clock is put right before its end.
struct LapsedTobbinCycle : Velmora::ClockLapse
{
    TobbinCycleData Cycle;

    static void Describe(auto& fields, auto& self)
    {
        fields("cycle", self.Cycle);
        ClockLapse::Describe(fields, self);
    }

    static void Mend(auto& mending, LapsedTobbinCycle& self) { ClockLapse::Mend(mending, self); }
};

/// The running cycle of the mascot hunt, and those that gave way to it as the clock jumped over their ends.
struct FindTobbinSpawnerData : TobbinCycleData
{
    /// Earliest first; none in a save from before they were kept.
    std::vector<LapsedTobbinCycle> LapsedCycles;
    /// The cycle begun while the clock ran ahead that gave way to one brought back as the clock was put right. It
    /// runs on, with what has been found since, once the clock shows again what it showed ahead.
    std::optional<TobbinCycleData> PutAsideCycle;
    /// How far the clock was behind when the cycles' moments last followed it (`IDateTimeProvider::FollowBehind`):
    /// they move back with a clock that is set back, and forward again as it comes back. Not known in an older save,
    /// whose cycle was read as the clock stood when it began.
    std::optional<TimeSpan> FollowedBehind;

    static void Describe(auto& fields, auto& self)
    {
        TobbinCycleData::Describe(fields, self);
        fields("lapsedCycles", self.LapsedCycles)("putAsideCycle", self.PutAsideCycle)("followedBehind",
                                                                                       self.FollowedBehind);
    }

    static void Mend(auto& mending, FindTobbinSpawnerData& self)
    {
        TobbinCycleData::Mend(mending, self);
        Velmora::ClockLedger::MendBehindBy(mending, "followedBehind", self.FollowedBehind);
    }
};

}
