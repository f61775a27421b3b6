#pragma once

#include "foundation/time/clock_ledger.h"
#include "foundation/time/date_time.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Velmora
{
/// A move that settling made, kept beside what it moved. It holds while the clock stays below `Until` (UTC), the top
/// of the time that the clock had jumped over and was put right into, and for good once the clock runs up there as
/// time passes. A clock that jumps back up there shows again what it showed ahead: what was stored then counts as it
/// stood, and the move is taken back, until the clock comes back below, when it holds again.
struct ClockSettlement
{
    TimeSpan Shift;
    DateTime Until = DateTime::MaxValue;
    /// The moment as it was stored (UTC): it is taken back only once the clock shows that moment again, and never
    /// lies ahead of the clock.
    DateTime Stored = DateTime::MaxValue;
    /// Taken back, while the clock shows again what it showed ahead.
    bool Undone = false;
    /// Held for good: the time that the clock stands for, behind, ran on up to `Until` as time does.
    bool Held = false;

    bool operator==(const ClockSettlement&) const = default;
    static void Describe(auto& fields, auto& self)
    {
        fields("shift", self.Shift)("until", self.Until)("stored", self.Stored)("undone", self.Undone)("held",
                                                                                                       self.Held);
    }
    /// A put-right moves a moment back, never forward.
    static void Mend(auto& mending, ClockSettlement& self)
    {
        mending.Unless(self.Shift <= TimeSpan{}, "shift", self.Shift, "moves a moment forward", TimeSpan{});
    }
};

/// The calendar clock, as models receive it. May be read from any thread.
class IDateTimeProvider
{
public:
    virtual ~IDateTimeProvider() = default;

    virtual DateTime UtcNow() const = 0;
    virtual DateTime Now() const = 0;
    /// The local date at midnight.
    virtual DateTime Today() const = 0;
    /// The one rule by which every schedule follows the clock; a clock that keeps no count of what it showed answers
    /// as if it were always right. Main thread only.
    ///
    /// `stored`, a moment read from this clock earlier (UTC or local), as it counts now: one that lies ahead because
    /// the clock ran ahead and has since been put right counts as now. `asRead`, when `stored` is known not to have
    /// been settled since it was read, as what keeps the moves made to it knows: a moment settled already may lie
    /// where the clock also read, and then counts as it stands.
    virtual DateTime Settled(DateTime stored, bool /*asRead*/ = false) const { return stored; }
    /// Settles `anchor`, a moment when something happened, and moves the moments reckoned from it by as much, so
    /// that what was begun while the clock ran ahead begins now once it is put right. Gives how far they moved.
    TimeSpan Settle(DateTime& anchor, std::span<DateTime* const> reckoned = {}, bool asRead = false) const
    {
        const TimeSpan shift = Settled(anchor, asRead) - anchor;
        if (shift != TimeSpan{})
        {
            anchor += shift;
            for (DateTime* each : reckoned)
                *each += shift;
        }
        return shift;
    }
    /// Settles as above, and notes the move in `made`, where what keeps `anchor` keeps the moves made to it: first,
    /// the moves there that the clock has since jumped back over are taken back (see `Unsettle`). Gives how far
    /// `anchor` moved in all.
    /// `shown`, where a move is taken back from once the clock shows it again, when not `anchor` itself (a claim
    /// counts for its whole day, say). `followsBehind`, for what moves back with a clock that is set back, as a boost
    /// does: a move taken back is made again only when the clock is put right, not when it is set back. What neither
    /// follows it so nor is kept apart from where its move is taken back from (`shown`, as for what counts days by the
    /// time that the clock stands for) settles as far further back as the clock came to be behind as it was put right
    /// (`BehindOnPutRight`).
    TimeSpan Settle(DateTime& anchor, std::vector<ClockSettlement>& made, std::span<DateTime* const> reckoned = {},
                    std::optional<DateTime> shown = {}, bool followsBehind = false) const;
    /// Takes back the moves in `made` that the clock has since jumped back over, makes again those taken back that it
    /// has come back below, and lets go of those that hold for good; gives how far what they moved is to move for
    /// that. Main thread only.
    TimeSpan Unsettle(std::vector<ClockSettlement>& made, bool followsBehind = false) const;
    /// Notes in `made` that what was stored at `stored` moved by `shift`, when the clock counts `stored` ahead; `shown`
    /// as for `Settle`. For what moves by a measure of its own, as the days of a calendar do.
    void NoteSettled(std::vector<ClockSettlement>& made, DateTime stored, TimeSpan shift, DateTime shown,
                     bool asRead = false) const;
    /// Where `stored`, a moment that `Settled` counts ahead, was shown ahead from (UTC): see `ClockSettlement`.
    virtual DateTime AheadFrom(DateTime /*stored*/, bool /*asRead*/ = false) const { return DateTime::MaxValue; }
    /// Of what the clock is behind, what it came to be behind as it was put right from showing `stored` ahead, as a
    /// clock put right by hand may come a little below where it should (`ClockLedger::BehindOnPutRight`). What counts
    /// from the clock's readings as they come, neither moving back with the clock nor counting by the time that it
    /// stands for, settles as much further back: it was put right to where the clock shows time now.
    virtual TimeSpan BehindOnPutRight(DateTime /*stored*/, bool /*asRead*/ = false) const { return {}; }
    /// Whether the clock has jumped back up to `until`, the top of a stretch that it was put right into.
    virtual bool JumpedBackUpTo(DateTime) const { return false; }
    /// Whether the clock, having jumped back up past `until` so, has since been put right into that jump to `until` or
    /// above (`ClockLedger::PutRightPast`): what it shows above there has passed.
    virtual bool PutRightPast(DateTime) const { return false; }
    /// How far the clock has been set back into time already seen, and has not come forward again since. What runs
    /// for a length moves back with it, and forward again as it comes back, so that it has neither more time nor less.
    virtual TimeSpan Behind() const { return {}; }
    /// Moves `moments`, read from this clock while it was `followed` behind (see `Behind`), back with it by as much as
    /// it has been set back further since, and forward again by as much as it has come forward, and notes in `followed`
    /// how far it is behind now: what runs for a length then has neither more time nor less. What follows the clock so
    /// keeps `followed` with its moments. Gives how far they moved. Main thread only.
    TimeSpan FollowBehind(TimeSpan& followed, std::span<DateTime* const> moments) const;
    /// The local time that the clock stands for: what it would show now had it not been set back since. What counts
    /// days by the clock counts none again for a set-back, nor for coming forward again from one. Main thread only.
    DateTime StandsFor() const
    {
        const DateTime now = Now();
        const TimeSpan behind = Behind();
        return behind < DateTime::MaxValue - now ? now + behind : DateTime::MaxValue;
    }
    /// `shown`, time that the clock stands for, as a moment that stands for itself rather than moving back with the
    /// clock reads it: a jump that first made up for what the clock was behind began where the clock read then, below
    /// the time that it stood for. Main thread only.
    virtual DateTime AsRead(DateTime shown) const { return shown; }
    /// Whether the clock jumped over `time`, a moment as the clock shows it now, unseen: in front of the player, in the
    /// background or between runs. What ran out then may have run out only because the clock ran ahead, and comes
    /// back if the clock is put right before it: a stretch that the clock is put right over did not pass.
    virtual bool Unseen(DateTime) const { return false; }
    /// Whether what was begun at `begun` and ran out at `end`, moments as the clock shows them now, may have run out
    /// only because the clock ran ahead: the clock jumped over `end` unseen, or ran over it in play while it showed
    /// time ahead of a jump since `begun`, in front of the player or while they were away, which it has not been put
    /// right over since
    /// (`ClockLedger::RanOutAhead`). What ran out so comes back if the clock is put right before its end, as for
    /// `Unseen`. Main thread only.
    virtual bool RanOutAhead(DateTime /*begun*/, DateTime end) const { return Unseen(end); }
    /// Whether the clock shows time that it jumped over unseen, and so has been put right.
    virtual bool IsPutRight() const { return false; }
    /// Whether the clock, put right over several jumps into time seen between them, has yet to come up to the later
    /// ones (`ClockLedger::IsPutRightBelowJumps`). Main thread only.
    virtual bool IsPutRightBelowJumps() const { return false; }
    /// The stretches from `from` to `to` (UTC) that the clock jumped over unseen, in time order and cut to that span:
    /// time that nobody played, whether or not it passed for real. One that took in time seen, joined beyond the most
    /// kept apart, comes as much shorter at its end. Main thread only.
    virtual std::vector<ClockLedger::Stretch> Jumped(DateTime, DateTime) const { return {}; }
    /// The stretches from `from` to `to` (UTC) that the clock skipped, jumping forward over time seen before while it
    /// was behind, in time order and cut to that span, as `Jumped` gives them. Main thread only.
    virtual std::vector<ClockLedger::Stretch> Skipped(DateTime, DateTime) const { return {}; }
    /// Whether the clock jumped over `moment`, as it stands, rather than ran over it: unseen, or forward over time
    /// seen before while it was set back. A moment that stands for itself, rather than moving back with the clock,
    /// passed there only as the clock jumped, and comes back when the clock shows such time again. Main thread only.
    virtual bool JumpedOver(DateTime moment) const { return !Jumped(moment, moment + TimeSpan::FromTicks(1)).empty(); }
    /// Whether the clock jumped over all the time from `from` up to `to`, as `JumpedOver` tells it of each moment:
    /// a moment there came in the same jump as the other. Main thread only.
    virtual bool JumpedOverAll(DateTime from, DateTime to) const { return JumpedOver(from) && JumpedOver(to); }
    /// Where the jump over `moment` began: the earliest time from which the clock has jumped over all the time up to
    /// `moment`, as `JumpedOverAll` tells it; the end of time when it has not jumped over `moment`. A jump made later
    /// that meets this one from below, or takes it in, reaches further down. Main thread only.
    virtual DateTime JumpedFrom(DateTime moment) const
    {
        return JumpedOver(moment) ? DateTime::MinValue : DateTime::MaxValue;
    }
    /// Where the jumps that brought the clock up to where the jump over `moment` began reach down to: on down from
    /// there, as `JumpedFrom` goes, through what it jumped over, unseen or skipped, for as long as what it ran between
    /// them adds up to less than a jump. The end of time when it has not jumped over `moment`. Main thread only.
    virtual DateTime JumpsFrom(DateTime moment) const { return JumpedFrom(moment); }
    /// Where the time that nobody saw, holding `moment`, began: down through what the clock jumped over unseen, from
    /// below what it has run over since it came there (less than a jump), but not through time seen before that a
    /// clock behind jumped over. `moment` itself when that is not unseen. Main thread only.
    virtual DateTime UnseenFrom(DateTime moment) const { return moment; }
    /// Where the clock last came down to, put right or set back: it has only gone forward since, as it ran or jumped.
    /// The end of time when that is not known. Main thread only.
    virtual DateTime RanOnFrom() const { return DateTime::MaxValue; }
    /// The real time that the clock has been seen to run, in all; none from a clock that keeps no count. Main thread
    /// only.
    virtual std::optional<TimeSpan> Lived() const { return {}; }
    /// The latest reading up to which the clock, not behind and not in time that it jumped over, has run on as time
    /// does from where it was first read so, and what it had lived by then, as `Lived` counts it: a clock that is no
    /// further behind shows at least as much time since. None when that is not known. Main thread only.
    virtual std::optional<std::pair<DateTime, TimeSpan>> RightAt() const { return {}; }
    /// When `end`, the end of something begun at `begun` before the clock was set back, passed as the game ran while
    /// the clock was behind, standing for that time, which a jump forward has since made up for: how far the game
    /// played on from there as time passed, up to where the clock next jumped or the player was away, or up to now.
    /// What ends there ran out in its time, not as the clock jumped over its end. None otherwise, and for what was
    /// begun while the clock was behind, whose moments are readings of that clock: `begunBehindBy` tells how far the
    /// clock was behind then, none once its moments stand for themselves, when that is known. Main thread only.
    virtual std::optional<DateTime> PlayedThrough(DateTime /*begun*/, DateTime /*end*/,
                                                  std::optional<TimeSpan> /*begunBehindBy*/) const
    {
        return {};
    }
    /// Where what follows an end begins, and how far the clock was behind there (`begunBehindBy`).
    struct NextCycle
    {
        DateTime From;
        std::optional<TimeSpan> BegunBehindBy;
    };
    /// Where what follows `end` begins, now that it is due: the end of something begun at `begun`, when the clock was
    /// behind by `begunBehindBy`, that runs in cycles of `cycle`, each begun as the one before ends while the game
    /// runs. One that the clock has just run over as it ran begins now, at that end, and reads as the one before did,
    /// however far the clock is behind now. When `end` passed as the game ran while the clock stood for that time
    /// (`PlayedThrough`), where the last of those begun up to where the game played on from there began, had the
    /// clock never moved, a moment that stands for itself: one whose end the clock then jumped over or the player was
    /// away over is due as well, and gives way to the next as any other does. Otherwise now, as when the player was
    /// away over `end` or the clock jumped over it, at a reading of the clock as it is. Main thread only.
    NextCycle NextCycleAfter(DateTime begun, DateTime end, TimeSpan cycle, std::optional<TimeSpan> begunBehindBy) const
    {
        const DateTime now = UtcNow();
        if (end > now || cycle <= TimeSpan{})
            return {now, Behind()};
        if (now - end <= ClockLedger::Jump && !JumpedOver(end))
            return {now, begunBehindBy};
        const std::optional<DateTime> played = PlayedThrough(begun, end, begunBehindBy);
        if (!played)
            return {now, Behind()};
        const DateTime upTo = std::clamp(*played, end, now);
        return {end + TimeSpan::FromTicks((upTo - end).Ticks() / cycle.Ticks() * cycle.Ticks()), TimeSpan{}};
    }
};

/// What a record that gave way because the clock jumped over its end keeps of the clock: it may have ended only
/// because the clock ran ahead, and comes back if the clock is put right into that jump before its end.
struct ClockLapse
{
    /// The clock's reading when it gave way. Once the clock, put right since, comes back up to it, the stretch that
    /// the clock jumped over lies behind, and the record is over.
    DateTime ReplacedAt;
    bool SeenPutRight = false;
    /// Where the jump that its end was lost in began, as the clock counted it when it gave way: only a clock that
    /// comes back into that jump shows again the time that it lost. A jump made later, over time that it had already
    /// given way in, passed nothing of its own. The start of time in a save from before it was kept: any jump; so too
    /// for one that ran out in play (`RanOut`), whose end was lost in no jump.
    DateTime JumpedFrom = DateTime::MinValue;
    /// Where the jumps that brought the clock up to where that jump began reached down to when it gave way: what it
    /// jumped over below there, with less than a jump of time that it ran between them in all. Time seen before that
    /// it skipped there while it was behind it skipped on its way up, in the same run forward, before the end was
    /// lost, and did not run over as time does: a jump made later over the same time does not count so. The end of
    /// time in a save from before it was kept: none.
    DateTime SkippedFrom = DateTime::MaxValue;
    /// Where the clock had gone only forward from when it gave way: what it jumped over unseen from there it jumped
    /// over in the time since it read there. It may lie above where the jump began, when the clock came down into what
    /// it had jumped over and jumped on from there. The end of time in a save from before it was kept.
    DateTime RanOnFrom = DateTime::MaxValue;
    /// How long the clock had been seen to run, in all, when it gave way: what it has run since came after the jump
    /// over the end, as real time does. None in a save from before it was kept.
    std::optional<TimeSpan> Lived;
    /// The clock's `RightAt` when it gave way, and what it had lived there: the reading from which a clock that is not
    /// behind shows at least as much time as it has lived since. The end of time in a save from before it was kept.
    DateTime RightAt = DateTime::MaxValue;
    TimeSpan LivedAtRight;
    /// It ran out in play, rather than as the clock jumped over its end, begun at or past the end of the one before it,
    /// which gave way: begun ahead, it may have run out only because it began early (`FollowOn`). False in a save from
    /// before it was kept.
    bool RanOut = false;
    /// Its end passed in play while the clock showed time ahead of a jump, made in front of the player or while they
    /// were away (`RanOutAhead`), not
    /// as the clock jumped over it: it ran out early by that jump, and comes back if the clock is put right over the
    /// jump before its end, as what it ran out at then counts earlier (`PutRightOver`). False in a save from before it
    /// was kept.
    bool RanOutAhead = false;

    /// One giving way now, as the clock jumped over `end`, or ran over it in play (`RanOut`). Main thread only.
    static ClockLapse Now(const IDateTimeProvider& clock, DateTime end)
    {
        const auto right = clock.RightAt();
        ClockLapse lapse{clock.UtcNow(),
                         false,
                         clock.JumpedFrom(end),
                         clock.JumpsFrom(end),
                         clock.RanOnFrom(),
                         clock.Lived(),
                         right ? right->first : DateTime::MaxValue,
                         right ? right->second : TimeSpan{}};
        // An end that the clock ran over was lost in no jump, and the clock tells where one began as the end of time,
        // past its reading, which no save holds: any jump, as in a save from before it was kept. One that ran out in
        // play is not asked where its jump began.
        if (lapse.JumpedFrom > lapse.ReplacedAt)
            lapse.JumpedFrom = DateTime::MinValue;
        return lapse;
    }

    /// What something begun at `begun` that ends at `end` keeps of the clock as it gives way now, when its end is due
    /// and the clock jumped over it: it may have ended only because the clock ran ahead. None when the end is not
    /// due, or passed as time did: one that ran out in play (`PlayedThrough`, asked when `begun` is given) ran out in
    /// its time, however the clock showed it, and is over. Main thread only.
    static std::optional<ClockLapse> GivingWay(const IDateTimeProvider& clock, std::optional<DateTime> begun,
                                               DateTime end, std::optional<TimeSpan> begunBehindBy = {})
    {
        const DateTime now = clock.UtcNow();
        if (end > now || (begun && clock.PlayedThrough(*begun, end, begunBehindBy)))
            return {};
        // At the clock's reading, the end is seen, not jumped over.
        if (end < now && clock.JumpedOver(end))
            return Now(clock, end);
        // Run over in play above a jump since it began, the end came early by that jump, unless the jump was time away
        // that passed: kept, it comes back only once the clock is put right over the jump, which shows that it did
        // not pass. One
        // at the clock's reading lies where the time that nobody saw begins: it is asked as the moment just before,
        // which the clock ran over. Not so for a clock behind, nor for one brought forward since it last came down
        // over time seen before: what it shows then past the time that it stood for is not known to be ahead.
        if (!begun || clock.Behind() > TimeSpan{} || !clock.Skipped(clock.RanOnFrom(), end).empty() ||
            !clock.RanOutAhead(*begun, end < now ? end : end - TimeSpan::FromTicks(1)))
            return {};
        ClockLapse ranOutAhead = Now(clock, end);
        ranOutAhead.RanOutAhead = true;
        return ranOutAhead;
    }
    /// As above, for a record that follows `lapsed`, those of its kind that gave way before it, whose ends `endOf`
    /// tells. One that ran out in play, begun at or past the end of the latest of them, followed on from it, and is
    /// kept as well (`RanOut`): begun ahead, it may have run out only because it began early. Main thread only.
    template <typename Record, typename End>
    static std::optional<ClockLapse> GivingWay(const IDateTimeProvider& clock, DateTime begun, DateTime end,
                                               std::optional<TimeSpan> begunBehindBy, const std::vector<Record>& lapsed,
                                               End endOf)
    {
        if (std::optional<ClockLapse> lapse = GivingWay(clock, begun, end, begunBehindBy))
            return lapse;
        const DateTime now = clock.UtcNow();
        if (lapsed.empty() || end > now || (end < now && clock.JumpedOver(end)) || begun < endOf(lapsed.back()) ||
            clock.PlayedThrough(begun, end, begunBehindBy))
            return {};
        ClockLapse ranOut = Now(clock, end);
        ranOut.RanOut = true;
        return ranOut;
    }

    /// Keeps `record`, which gave way, among the `lapsed` records of its kind: enough for any path of the clock that a
    /// player takes. The oldest stays, as the one that a clock put right in one step brings back; of the others, the
    /// latest.
    template <typename Record>
    static void Keep(std::vector<Record>& lapsed, Record record)
    {
        constexpr size_t most = 8;
        lapsed.push_back(std::move(record));
        if (lapsed.size() > most)
            lapsed.erase(std::next(lapsed.begin()));
    }

    /// How much time `stretches` cover, where they overlap once.
    static TimeSpan Covered(std::vector<ClockLedger::Stretch> stretches)
    {
        std::ranges::sort(stretches, {}, &ClockLedger::Stretch::From);
        TimeSpan covered;
        DateTime reached = DateTime::MinValue;
        for (const ClockLedger::Stretch& each : stretches)
        {
            const DateTime from = std::max(each.From, reached);
            if (from < each.To)
            {
                covered += each.To - from;
                reached = each.To;
            }
        }
        return covered;
    }

    /// Whether the clock at `now`, put right or set back into time that it jumped over (`putRight`, as
    /// `JumpedOver(now)` tells it), is back in the jump that the end was lost in. It is, when what the clock has run
    /// since the record gave way, and below where that jump began what it ran over from here up to the jump, as time
    /// does, fits in the time since the clock jumped into the time nobody saw that it is in now (or into that jump),
    /// or in all that it jumped over unseen from where it had gone only forward from up to now, within a jump: that
    /// was real time, which a clock put right here has lived through since, and the jumps are one read in pieces, as
    /// when the clock is moved on in small steps and then jumps. Otherwise it shows time that it did not lose the end
    /// in: a jump made later over the same time, one below real time that the record ran through or that has passed
    /// since, or time seen before that a clock behind jumped over, and it is set back, not put right. Nor is it behind
    /// when it shows at least as much time since it was last right, as `RightAt` tells it, as it has lived since and
    /// jumped over below here while the player was away, however it came there: put right part of the way and then
    /// further, it comes back as well.
    bool IntoItsJump(const IDateTimeProvider& clock, bool putRight, DateTime now) const
    {
        if (!putRight)
            return false;
        // What the clock ran after it gave way, up to now, came after the jump over the end, as real time does.
        TimeSpan ran;
        if (const std::optional<TimeSpan> lived = clock.Lived(); lived && Lived && *lived > *Lived)
            ran = *lived - *Lived;
        TimeSpan since;
        if (now >= JumpedFrom)
            since = now - std::min(JumpedFrom, clock.UnseenFrom(now));
        else
        {
            // So did what it ran from here up to that jump: not what it jumped over unseen, nor what it skipped on its
            // way up to that jump, before the end was lost.
            std::vector<ClockLedger::Stretch> jumped = clock.Jumped(now, JumpedFrom);
            if (SkippedFrom < JumpedFrom)
            {
                const std::vector<ClockLedger::Stretch> skipped = clock.Skipped(std::max(now, SkippedFrom), JumpedFrom);
                jumped.insert(jumped.end(), skipped.begin(), skipped.end());
            }
            ran += JumpedFrom - now - Covered(std::move(jumped));
            since = now - clock.UnseenFrom(now);
        }
        // Gone only forward from where it last came down, the clock jumped over all that it jumped over unseen from
        // there up to now after it read there: a clock put right here has lived through that since, and through what
        // it played on the way. Jumps set apart by seconds of play are read so. Not time away, which may have passed
        // for real, and may be what the player lived through.
        if (RanOnFrom < now)
        {
            TimeSpan unseen;
            for (const ClockLedger::Stretch& each : clock.Jumped(RanOnFrom, now))
                if (!each.Away)
                    unseen += each.To - each.From;
            since = std::max(since, unseen);
        }
        if (ran <= since + ClockLedger::Jump)
            return true;
        // Or the clock shows at least as much time since it was last right as it has lived since, and as it jumped
        // over below here while the player was away, which may have passed: it is not behind, whatever it did between.
        const std::optional<TimeSpan> lived = clock.Lived();
        if (RightAt == DateTime::MaxValue || !lived || *lived + ClockLedger::Reading < LivedAtRight || now < RightAt)
            return false;
        TimeSpan away;
        for (const ClockLedger::Stretch& each : clock.Jumped(RightAt, now))
            if (each.Away)
                away += each.To - each.From - each.SeenWithin(each.From, each.To);
        return now - RightAt + ClockLedger::Jump >= *lived - LivedAtRight + away;
    }

    /// Of `lapsed`, the records of one kind that gave way, the one that the clock brings back as it is now: the
    /// earliest that it has been put right before the end of, `end(record)`, into the jump that the end was lost in and
    /// with all from now, or from where that jump began when it is back in it from below, up to the end jumped over.
    /// Those after it were made in time that did not pass, and go with it, as the caller lets go of them; those before
    /// it stay, as the clock may yet be put right further, before their ends. `settle(record)` first reads each by the
    /// clock as it is. When none comes back, those that are over are let go, and the end of `lapsed` comes back. Main
    /// thread only.
    template <typename Record, typename End, typename Settle>
    static auto ComingBack(const IDateTimeProvider& clock, std::vector<Record>& lapsed, End end, Settle settle)
    {
        DateTime latest;
        return ComingBack(
            clock, lapsed, end, settle, [](const Record&) { return DateTime::MinValue; }, [](Record&, TimeSpan) {},
            latest);
    }
    /// The same, where a record that ran out in play after the one before it (`RanOut`) follows on from where that one
    /// ends, as `FollowOn` moves it by `begun(record)`, its start, and `move(record, by)`. Moved there, it comes back
    /// once it has yet to end: it ran out only because it began early. Gives in `latestEnd` where the latest of
    /// `lapsed` ends, as it reads now, when none comes back: the one that runs now follows on from there.
    template <typename Record, typename End, typename Settle, typename Begun, typename Move>
    static auto ComingBack(const IDateTimeProvider& clock, std::vector<Record>& lapsed, End end, Settle settle,
                           Begun begun, Move move, DateTime& latestEnd)
    {
        // Put right, or set back into a stretch that it jumped over while it was behind: either way it shows again
        // time that it had only jumped over. Put right past what it jumped over and set back from there, it stands for
        // time in that jump, and is asked there, as the record's moments read it: they stand for themselves, and a
        // jump that made up for what the clock was behind began below the time that it stood for.
        const DateTime reading = clock.UtcNow();
        const TimeSpan behind = clock.Behind();
        const DateTime now = behind > TimeSpan{} && !clock.JumpedOver(reading) && clock.IsPutRight()
                                 ? clock.AsRead(reading + behind)
                                 : reading;
        // Put right over several jumps into time seen between them, it is put right into the later ones as well.
        const bool putRight = clock.JumpedOver(now) || (now == reading && clock.IsPutRightBelowJumps());
        latestEnd = DateTime::MinValue;
        for (auto each = lapsed.begin(); each != lapsed.end(); ++each)
        {
            if (each->RanOut)
            {
                const TimeSpan late = each == lapsed.begin() ? (settle(*each), TimeSpan{})
                                                             : FollowOn(latestEnd, *each, begun, settle, move);
                latestEnd = end(*each);
                if (late > TimeSpan{} && latestEnd > now)
                    return each;
                continue;
            }
            // One that ran out ahead after the one before it began where the clock then read, as early as that one
            // ran out: it follows on from where that one ends, as one that ran out in play does.
            if (each->RanOutAhead && each != lapsed.begin())
                FollowOn(latestEnd, *each, begun, settle, move);
            else
                settle(*each);
            const DateTime until = end(*each);
            latestEnd = until;
            if (each->RanOutAhead)
            {
                if (until > now && each->PutRightOver(clock))
                    return each;
                continue;
            }
            const bool intoItsJump = each->IntoItsJump(clock, putRight || each->PutRightOver(clock), now);
            if (intoItsJump && until > now && clock.JumpedOverAll(std::max(now, each->JumpedFrom), until))
                return each;
            each->SeenPutRight = each->SeenPutRight || intoItsJump;
        }
        // One that ran out after the one before it is over with that one.
        bool kept = false;
        std::vector<Record> staying;
        for (Record& each : lapsed)
        {
            kept = each.RanOut ? kept : !each.IsOver(clock, end(each), putRight, now);
            if (kept)
                staying.push_back(std::move(each));
        }
        lapsed = std::move(staying);
        return lapsed.end();
    }

    /// How much later than it now reads the one that followed a record that gave way began, when none came back:
    /// begun ahead, once the clock had jumped over the record's `end`, it began where the clock then was. A put-right
    /// that has just moved its start from `was`, at or past that end, to `settled`, below it, shows that the record
    /// ran on up to its end, in play, and the one that followed began there. One that lay below that end already, set
    /// back there while the record had yet to end, took its place then, and began where it reads.
    static TimeSpan BegunLate(DateTime end, DateTime was, DateTime settled)
    {
        return was >= end && settled < end ? end - settled : TimeSpan{};
    }

    /// Settles `record`, as `settle` does, which followed on from one that ends at `before`, and, when that shows it
    /// began late (`BegunLate`), moves it to that end, as `move(record, by)` does: `begun(record)` is its start. Gives
    /// how far it moved so.
    template <typename Record, typename Begun, typename Settle, typename Move>
    static TimeSpan FollowOn(DateTime before, Record& record, Begun begun, Settle settle, Move move)
    {
        const DateTime was = begun(record);
        settle(record);
        const TimeSpan late = BegunLate(before, was, begun(record));
        if (late != TimeSpan{})
            move(record, late);
        return late;
    }

    /// Whether the clock, put right since, counts where this record ran out (`ReplacedAt`), a reading ahead, as
    /// earlier than it read: it has been put right over the jump that the record ran out early by. Main thread only.
    bool PutRightOver(const IDateTimeProvider& clock) const { return clock.Settled(ReplacedAt, true) < ReplacedAt; }

    /// Over once the clock has been seen to pass `end`, or has come back up past the stretch it was put right over:
    /// from below where it gave way, as it last came down there (`RanOnFrom`). Come down from higher up to time seen
    /// above there, as a clock put right in steps is on its way, it has not come back up past anything, and may yet
    /// be put right into that stretch. Main thread only.
    bool IsOver(const IDateTimeProvider& clock, DateTime end, bool putRight, DateTime now) const
    {
        // One that ran out ahead waits while the clock is ahead still, or behind, as on its way back in steps, and
        // while it is put right over where the record ran out; past its end otherwise, the clock showed it as time
        // that passed.
        if (RanOutAhead)
            return now >= end && clock.Behind() == TimeSpan{} && !clock.RanOutAhead(DateTime::MinValue, end) &&
                   !PutRightOver(clock);
        const DateTime cameDownTo = clock.RanOnFrom();
        return !clock.JumpedOver(end) || (SeenPutRight && !putRight && now >= ReplacedAt &&
                                          (cameDownTo == DateTime::MaxValue || cameDownTo < ReplacedAt));
    }

    static void Describe(auto& fields, auto& self)
    {
        fields("replacedAt", self.ReplacedAt)("seenPutRight", self.SeenPutRight)("jumpedFrom", self.JumpedFrom)(
            "skippedFrom", self.SkippedFrom)("ranOnFrom", self.RanOnFrom)("lived", self.Lived);
        fields("rightAt", self.RightAt)("livedAtRight", self.LivedAtRight)("ranOut", self.RanOut)("ranOutAhead",
                                                                                                  self.RanOutAhead);
    }

    static void Mend(auto& mending, ClockLapse& self)
    {
        ClockLedger::MendReading(mending, "replacedAt", self.ReplacedAt);
        // The jump began before it gave way. One said to begin after is not known, and any jump counts, as in a save
        // from before it was kept.
        mending.Unless(self.JumpedFrom <= self.ReplacedAt, "jumpedFrom", self.JumpedFrom, "lies after it gave way",
                       DateTime::MinValue);
        // The jumps below it reach down from there; one above is not known, and none count. Where any jump counts,
        // nothing lies below it.
        mending.Unless(self.JumpedFrom == DateTime::MinValue || self.SkippedFrom == DateTime::MaxValue ||
                           self.SkippedFrom <= self.JumpedFrom,
                       "skippedFrom", self.SkippedFrom, "lies above where the jump began", DateTime::MaxValue);
        // The clock came down there no later than it gave way; one later is not known.
        mending.Unless(self.RanOnFrom == DateTime::MaxValue || self.RanOnFrom <= self.ReplacedAt, "ranOnFrom",
                       self.RanOnFrom, "lies after it gave way", DateTime::MaxValue);
        if (self.Lived && *self.Lived < TimeSpan{})
        {
            mending.Report("lived", "is less than none, and is not known");
            self.Lived.reset();
        }
        mending.Unless(self.RightAt == DateTime::MaxValue || self.RightAt <= self.ReplacedAt, "rightAt", self.RightAt,
                       "lies after it gave way", DateTime::MaxValue);
        // Nor what it had lived by then: one less than none is not known, and reads as none. One beyond what the clock
        // has lived tells nothing, and the clock is not asked about it.
        mending.Unless(self.LivedAtRight >= TimeSpan{}, "livedAtRight", self.LivedAtRight, "is less than none",
                       TimeSpan{});
    }
};

/// A clock that answers from its count of what it showed.
class CountedClock : public IDateTimeProvider
{
public:
    DateTime Settled(DateTime stored, bool asRead = false) const override;
    TimeSpan Behind() const override;
    bool Unseen(DateTime time) const override;
    bool RanOutAhead(DateTime begun, DateTime end) const override;
    bool IsPutRight() const override;
    bool IsPutRightBelowJumps() const override;
    DateTime AsRead(DateTime shown) const override;
    std::vector<ClockLedger::Stretch> Jumped(DateTime from, DateTime to) const override;
    std::vector<ClockLedger::Stretch> Skipped(DateTime from, DateTime to) const override;
    bool JumpedOver(DateTime moment) const override;
    bool JumpedOverAll(DateTime from, DateTime to) const override;
    DateTime JumpedFrom(DateTime moment) const override;
    DateTime JumpsFrom(DateTime moment) const override;
    DateTime UnseenFrom(DateTime moment) const override;
    DateTime RanOnFrom() const override;
    std::optional<TimeSpan> Lived() const override;
    std::optional<std::pair<DateTime, TimeSpan>> RightAt() const override;
    std::optional<DateTime> PlayedThrough(DateTime begun, DateTime end,
                                          std::optional<TimeSpan> begunBehindBy) const override;
    DateTime AheadFrom(DateTime stored, bool asRead = false) const override;
    TimeSpan BehindOnPutRight(DateTime stored, bool asRead = false) const override;
    bool JumpedBackUpTo(DateTime until) const override;
    bool PutRightPast(DateTime until) const override;

protected:
    /// The count, having seen the clock as it is now; none without one.
    virtual ClockLedger* Seen() const = 0;

private:
    /// Where the jump over `moment` began, down through what the clock jumped over, unseen or skipped, and across as
    /// much time seen between those as `across` in all.
    DateTime JumpedDownFrom(DateTime moment, TimeSpan across) const;
};

/// The device's clock.
class DateTimeProvider : public CountedClock
{
public:
    static DateTimeProvider& Instance()
    {
        static DateTimeProvider instance;
        return instance;
    }

    DateTime UtcNow() const override { return DateTime::UtcNow(); }
    DateTime Now() const override { return DateTime::Now(); }
    DateTime Today() const override { return DateTime::Today(); }

    /// Keeps count of what the clock shows in `record`, a part of the save, until it is given another or none. Main
    /// thread only, as is `See`, which notes the time it shows.
    void KeepCount(ClockLedger* record);
    /// Stops counting in `record`, unless another has been given since.
    void StopCount(const ClockLedger* record);
    void See() const;
    /// Whether the clock has been put right since this was last asked: where it was put right is worth keeping at
    /// once, since a kill would lose it, and what was stored ahead would then count from wherever the clock is next.
    bool TakeLeap();
    /// Notes that the player leaves the game for the background, or comes back: what the clock jumps over meanwhile
    /// is time away.
    void Away(bool away);
    /// How far the clock was behind when the count was given, at the end of the last session; so far the schedules
    /// of this one have followed it.
    TimeSpan PreviousBehind() const { return ledger != nullptr ? previousBehind : TimeSpan{}; }

private:
    ClockLedger* Seen() const override;

    ClockLedger* ledger = nullptr;
    TimeSpan previousBehind;
    bool away = false;
};
} // namespace Velmora
