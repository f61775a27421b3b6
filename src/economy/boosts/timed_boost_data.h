#pragma once

#include <optional>

#include "economy/ids/map_id.h"
#include "economy/ids/workstation_id.h"
#include "foundation/providers/date_time_provider.h"
#include "foundation/time/date_time.h"

#include <fmt/format.h>

#include <algorithm>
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

/// Where the seconds of a boost lie in another of its id that took it in: its seconds from `From` on are the other's
/// from `At` on; those before were spent. A boost is known by when it was begun.
struct BoostPart
{
    DateTime Begun;
    double From = 0;
    double At = 0;

    bool operator==(const BoostPart&) const = default;

    static void Describe(auto& fields, auto& self) { fields("begun", self.Begun)("from", self.From)("at", self.At); }

    /// Counts of seconds.
    static void Mend(auto& mending, BoostPart& self)
    {
        mending.NotNegative("from", self.From).NotNegative("at", self.At);
    }
};

/// Seconds of a boost, counted from its start: from `From` up to `To`.
struct BoostSeconds
{
    double From = 0;
    double To = 0;

    bool operator==(const BoostSeconds&) const = default;

    static void Describe(auto& fields, auto& self) { fields("from", self.From)("to", self.To); }

    /// Counts of seconds, which end where they begin or later.
    static void Mend(auto& mending, BoostSeconds& self)
    {
        mending.NotNegative("from", self.From);
        mending.Unless(self.To >= self.From, "to", self.To, "lies before where they begin", self.From);
    }
};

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
    /// When the record was begun, as the clock showed it then: no move of the clock changes it, so that it tells the
    /// record apart from one of its id begun later. Nothing in a record from before it was kept.
    std::optional<DateTime> Begun;
    /// Once it has taken in a boost of its id that ran on after the clock was put right, where the seconds of each of
    /// them lie in it, its own as well; none before, or in a record from before it was kept.
    std::vector<BoostPart> Parts;
    /// Seconds taken back while it waited to run on: those of them that the time until it runs on has not spent come
    /// off it then.
    std::vector<BoostSeconds> TakenBack;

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

    /// Where the seconds of the boost begun at `begun` lie in this one, which began it or took it in; for a record or
    /// a note from before beginnings were kept, those of the boost that started at `start`. None when it holds none.
    std::optional<BoostPart> Holding(const std::optional<DateTime>& begun, DateTime start) const;
    /// Takes `other`, a boost of its id that runs on as the clock is put right, in: what is left of it runs first, as
    /// it would have run had the clock been right, and this one's own seconds still to run after it.
    void TakeIn(const TimedBoostActivation& other);
    /// Takes off the seconds from `from` up to `to` that are still to run, as many of them as it has.
    void TakeOff(double from, double to);
    /// Of the seconds that it waits to have taken back, those from `from` on.
    double TakenBackFrom(double from) const;

    bool operator==(const TimedBoostActivation&) const = default;

    static void Describe(auto& fields, auto& self)
    {
        fields("id", self.Id)("mapId", self.MapId)("workstationId", self.WorkstationId);
        fields("multiplier", self.Multiplier)("duration", self.Duration)("boostType", self.BoostType);
        fields("startDate", self.StartDate)("isPermanent", self.IsPermanent)("startSettled", self.StartSettled);
        fields("begun", self.Begun)("parts", self.Parts)("takenBack", self.TakenBack);
    }

    /// A length is never negative, a boost reaches as one of its kinds does, and it began at a reading of the clock.
    static void Mend(auto& mending, TimedBoostActivation& self)
    {
        mending.Unless(ParseEnum<TimedBoostType>(EnumName(self.BoostType)).has_value(), "boostType", self.BoostType,
                       "is no kind of boost");
        // A city's boost whose city cannot be read, or a venue's whose venue cannot be read, would boost another one,
        // or none; a multiplier that would stop the income or turn it into debt is none. Either way it is no boost,
        // and the store's list leaves it out.
        const bool inCity = self.BoostType != TimedBoostType::Global && mending.Mended("mapId");
        const bool atVenue = self.BoostType == TimedBoostType::Workstation && mending.Mended("workstationId");
        if (inCity || atVenue)
        {
            mending.Report(inCity ? "mapId" : "workstationId",
                           "names no place that the boost can reach, and its boost is left out");
            self.Multiplier = 0;
            return;
        }
        // One that could not be read has been reported as such.
        if (!(self.Multiplier > 0) && !mending.Mended("multiplier"))
            mending.Report("multiplier", "is no multiplier, and its boost is left out");
        mending.NotNegative("duration", self.Duration);
        // Seconds counted from its start lie within its length as it is kept, also one that was mended: none past it
        // were ever the boost's to take back, or to hold another's, and kept past it they would be mended again at
        // every start.
        for (size_t index = 0; index < self.TakenBack.size(); ++index)
        {
            BoostSeconds& each = self.TakenBack[index];
            const std::string entry = mending.Entry("takenBack", index);
            mending.Unless(each.To <= self.Duration, entry + ".to", each.To, "lies past the boost's length",
                           self.Duration);
            mending.Unless(each.From <= each.To, entry + ".from", each.From, "lies past the boost's length", each.To);
        }
        for (size_t index = 0; index < self.Parts.size(); ++index)
            mending.Unless(self.Parts[index].At <= self.Duration, mending.Entry("parts", index) + ".at",
                           self.Parts[index].At, "lies past the boost's length", self.Duration);
        Velmora::ClockLedger::MendReading(mending, "startDate", self.StartDate);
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

    /// A boost's multiplier stands in for the income while it runs: one that cannot be read, or that would stop the
    /// income or turn it into debt, is no boost, and is left out, as is one whose city or venue cannot be read. A store
    /// holds a boost once, and lengthens it when it is taken again: one held twice would count twice, and is kept once,
    /// as the one of them that ends later.
    static void Mend(auto& mending, TimedBoostManagerData& self)
    {
        const auto mend = [&](std::string_view name, BoostList& list) {
            BoostList kept;
            for (size_t index = 0; index < list.size(); ++index)
            {
                const SharedBoost& boost = list[index];
                const std::string key = mending.Entry(name, index);
                // Reported as its own record was read: the list may have left out entries before it.
                if (!(boost->Multiplier > 0))
                    continue;
                const auto same =
                    std::ranges::find_if(kept, [&](const SharedBoost& each) { return each->SameAs(*boost); });
                if (same == kept.end())
                {
                    kept.push_back(boost);
                    continue;
                }
                mending.Report(key, "is a boost held before it, and is kept once, as the one that ends later");
                if ((*same)->EndDate() < boost->EndDate())
                    *same = boost;
            }
            list = std::move(kept);
        };
        mend("activeIncomeBoosts", self.ActiveIncomeBoosts);
        mend("activeGuestRateBoosts", self.ActiveGuestRateBoosts);
        mend("activeRoundTimeBoosts", self.ActiveRoundTimeBoosts);
        mend("activeGuestMovespeedBoosts", self.ActiveGuestMovespeedBoosts);
        mend("lapsedIncomeBoosts", self.LapsedIncomeBoosts);
        mend("lapsedGuestRateBoosts", self.LapsedGuestRateBoosts);
        mend("lapsedRoundTimeBoosts", self.LapsedRoundTimeBoosts);
        mend("lapsedGuestMovespeedBoosts", self.LapsedGuestMovespeedBoosts);
    }
};
} // namespace Fennowick
