#pragma once

#include <optional>

#include "economy/ids/map_id.h"
#include "economy/ids/workstation_id.h"
#include "foundation/providers/date_time_provider.h"
#include "foundation/time/date_time.h"

#include <memory>
#include <string>
#include <vector>

namespace Fennowick
{
/// How far a boost reaches: every city, one city, or one venue (or the
/// entrance) of one city.
enum class TimedBoostType
{
    Global,
    Local,
    Workstation,
};
DESCRIBE_ENUM(TimedBoostType, Global, Local, Workstation)

/// One running boost, as it is saved. Taking it again lengthens it and never
/// moves its start.
struct TimedBoostActivation
{
    std::string Id;
    Fennowick::MapId MapId{};
    Fennowick::WorkstationId WorkstationId{};
    float Multiplier = 0;
    double Duration = 0; // seconds
    TimedBoostType BoostType = TimedBoostType::Global;
    DateTime StartDate;
    bool IsPermanent = false;
    /// How the clock's put-rights have moved the start; earliest first.
    std::vector<ClockSettlement> StartSettled;

    TimeSpan DurationSpan() const;
    DateTime EndDate() const;
    /// Negative once the boost has run out.
    TimeSpan TimeLeft() const;
    /// Seconds since the start, at most the duration.
    double TimeSpent() const;
    std::string FormattedDuration() const;
    void IncreaseDuration(double seconds) { Duration += seconds; }
    std::string ToString() const;

    /// Whether the boost counts for the city as a whole; a venue's own boost
    /// never does.
    bool AppliesTo(Fennowick::MapId map) const;
    bool AppliesTo(Fennowick::MapId map, Fennowick::WorkstationId workstation) const;

    /// Whether the two are the same boost: the same id over the same scope.
    bool SameAs(const TimedBoostActivation& other) const
    {
        return Id == other.Id && MapId == other.MapId && WorkstationId == other.WorkstationId &&
               BoostType == other.BoostType;
    }

    bool operator==(const TimedBoostActivation&) const = default;

    static void Describe(auto& fields, auto& self)
    {
        fields("id", self.Id)("mapId", self.MapId)("workstationId", self.WorkstationId);
        fields("multiplier", self.Multiplier)("duration", self.Duration)("boostType", self.BoostType);
        fields("startDate", self.StartDate)("isPermanent", self.IsPermanent)("startSettled", self.StartSettled);
    }
};

/// Boost records are shared, because listeners still read one after its store
/// has dropped it.
using SharedBoost = std::shared_ptr<TimedBoostActivation>;
using BoostList = std::vector<SharedBoost>;

/// The saved records of the four boost stores.
struct TimedBoostManagerData
{
    BoostList ActiveIncomeBoosts;
    BoostList ActiveGuestRateBoosts;
    BoostList ActiveRoundTimeBoosts;
    BoostList ActiveGuestMovespeedBoosts;
    /// Of each store, the boosts that ran out while the clock jumped over their end, one of each id and scope: they
    /// may have run out only because the clock ran ahead, and run on if it is put right before their end.
    BoostList LapsedIncomeBoosts;
    BoostList LapsedGuestRateBoosts;
    BoostList LapsedRoundTimeBoosts;
    BoostList LapsedGuestMovespeedBoosts;
    /// Of each store, how far the clock was behind when its boosts last followed it, and so how far back their dates
    /// lie; none in a save from before they kept it, where the clock's own count stands in.
    std::optional<TimeSpan> IncomeBehind, GuestRateBehind, RoundTimeBehind, GuestMovespeedBehind;

    static void Describe(auto& fields, auto& self)
    {
        fields("activeIncomeBoosts", self.ActiveIncomeBoosts)("activeGuestRateBoosts", self.ActiveGuestRateBoosts);
        fields("activeRoundTimeBoosts", self.ActiveRoundTimeBoosts);
        fields("activeGuestMovespeedBoosts", self.ActiveGuestMovespeedBoosts);
        fields("lapsedIncomeBoosts", self.LapsedIncomeBoosts)("lapsedGuestRateBoosts", self.LapsedGuestRateBoosts);
        fields("lapsedRoundTimeBoosts", self.LapsedRoundTimeBoosts);
        fields("lapsedGuestMovespeedBoosts", self.LapsedGuestMovespeedBoosts);
        fields("incomeBehind", self.IncomeBehind)("guestRateBehind", self.GuestRateBehind);
        fields("roundTimeBehind", self.RoundTimeBehind)("guestMovespeedBehind", self.GuestMovespeedBehind);
    }
};
} // namespace Fennowick
