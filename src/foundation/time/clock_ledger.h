#pragma once

#include "foundation/prelude.h"
#include "foundation/time/date_time.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora
{
/// What the game has seen of the device's clock, so that a schedule can tell a clock that was put right from one that
/// was set back. Everything up to `Latest` has been seen, but for the stretches that the clock jumped over while the
/// game was not looking. A clock that comes back into such a stretch is being put right: a time stored after it came
/// from the clock that ran ahead, and counts as now. A clock set back into time already seen is behind by as much,
/// until it comes forward again: what was stored then waits for its time as it stands, and a schedule that runs for a
/// length keeps the length it had. All times are UTC.
struct ClockLedger
{
    /// A step forward longer than this is a jump over time that nobody saw; a shorter one is the clock running.
    static constexpr TimeSpan Jump = TimeSpan::FromTicks(60 * TimeSpan::TicksPerSecond);
    /// Less than the time between two readings of the clock: jumps that lie no further apart than this are one jump
    /// read in pieces, as when the clock is moved on in steps faster than the game reads it.
    static constexpr TimeSpan Reading = TimeSpan::FromTicks(TimeSpan::TicksPerSecond / 2);
    /// Stretches kept apart. Beyond that the two that lie closest are joined, so that no jump is ever forgotten: the
    /// little time seen between them is jumped over from then on, moment by moment, but the joined stretch keeps how
    /// much it took in, so that what counts the time seen or played counts that too. The time above the latest is
    /// never joined with what lies below it: the clock's own reading would then be time that nobody saw.
    static constexpr size_t MostStretches = 64;

    struct Stretch
    {
        DateTime From;
        DateTime To;
        /// Jumped over while the player was away, between runs or in the background, rather than in front of them: it
        /// may be real time that passed, so nothing that ran out in it can be told to have run out early.
        bool Away = false;
        /// Time seen between stretches that were joined into this one, beyond the most kept apart: where in it that
        /// lies is not kept. None in an older save.
        TimeSpan Seen;
        /// Of a stretch that a jump forward skipped while the clock was behind in time that it ran ahead over, and so
        /// showed only because it was behind, or that went on above the time that the clock stood for: how much of
        /// what it was behind the jump made up for there. That lies at the bottom of it. None in an older save.
        TimeSpan MadeUp;
        /// Of a stretch that the clock was put right into: how much of it lies below where it came. That lies at the
        /// bottom of it. The play that the clock showed ahead above the stretch made up for that time, and the clock
        /// came where it should: a set-back below it later is a set-back, as into any time seen, not a put-right over
        /// it. Coming back into it, the clock is put right further, as one put right in steps is. None in an older
        /// save.
        TimeSpan PlayedOut;

        bool Holds(DateTime time) const { return time >= From && time < To; }
        /// How much of the time from `from` to `to` in this stretch may have been seen: what it took in, as far as it
        /// fits there. Whatever asks how much was seen, or played, counts it so, and so never counts what was seen
        /// as jumped.
        TimeSpan SeenWithin(DateTime from, DateTime to) const;
        /// Where what the jump made up for ends, as far as it fits there.
        DateTime EndOfMadeUp() const;
        /// Where what the clock was put right above ends, as far as it fits there.
        DateTime EndOfPlayedOut() const;
        /// The part of it from `from` to `to`, with as much of what it took in, made up for and was put right above as
        /// lies there.
        Stretch Piece(DateTime from, DateTime to) const;

        static void Describe(auto& fields, auto& self)
        {
            fields("from", self.From)("to", self.To)("away", self.Away)("seen", self.Seen)("madeUp", self.MadeUp)(
                "playedOut", self.PlayedOut);
        }
    };

    /// Where the clock was put right into a stretch that it had jumped over: what it showed from the top of that
    /// stretch up to the latest came from a clock that ran ahead. It holds until the clock comes back up to the top.
    struct PutRight
    {
        /// The top of the stretch put right into: readings from here up to `Upto`, the last before it was put right,
        /// were ahead.
        DateTime Above;
        DateTime Upto;
        /// Where the clock came when it was put right from `Upto`, as it shows time now.
        DateTime Landing;
        /// Set back below what it jumped over after more play above it than it jumped, the clock came above the top
        /// of what it was put right over: where it shows again what it showed ahead, once it jumps back up there, is
        /// the top of the first stretch put right over that lies above where it came, or where it came, above all of
        /// them. None otherwise, as in an older save: the top.
        DateTime ShownAgainAt = DateTime::MinValue;
        /// Put right over what it jumped over into time seen above it, where the clock read as it came there: what it
        /// reads above here it reads after it was put right, and it shows what it showed ahead again only from here.
        /// The end of time otherwise, as in an older save.
        DateTime CameTo = DateTime::MaxValue;
        /// The latest that the clock has read since it came to `CameTo`, whether or not it was set back below there
        /// since: what it read up to there, it read after it was put right. The start of time before it came there, as
        /// in an older save.
        DateTime ReadUpTo = DateTime::MinValue;
        /// Put right over several jumps, those above the top, as they stood: the clock no longer keeps them as jumped
        /// over once it comes above all of them, and runs over them as time does once it comes inside one, but what a
        /// reading ahead ran on over since, up to `Upto`, leaves them out all the same. None otherwise, as in an older
        /// save.
        std::vector<Stretch> Over;
        /// Jumped back up past its top from below (`JumpedPast`): how much of the time from the top up to `Upto` the
        /// clock had seen then, from the top up, which it keeps as jumped over from then on. None otherwise, as in an
        /// older save.
        TimeSpan SeenAbove;
        /// Put right again since: of what the clock had jumped over since it landed here, what that left it ahead by,
        /// and where it came to then, above which what it jumped over unseen since adds to that. None, as in an older
        /// save: what it jumped over unseen above the landing.
        TimeSpan JumpedSince;
        DateTime JumpedFrom = DateTime::MinValue;

        /// Whether `stored` is a reading that this put-right counts ahead. Not one at or below the landing, even above
        /// the top: settled, a reading comes no higher than the landing, and one settled already counts as it stands.
        /// That lies above the top when the clock was set back below a jump that it had played above for longer than
        /// the jump, and readings there stay as they were read, but for one known to be as it was read (`asRead`), as
        /// what keeps the moves made to it knows.
        bool Counts(DateTime stored, bool asRead = false) const
        {
            return stored >= Above && (asRead || stored > Landing) && stored <= Upto;
        }
        /// Where what it counts ahead was shown ahead from: its top, or where it is shown again (`ShownAgainAt`).
        /// Coming up over what lies between, the clock makes up for what it is behind, and shows what it stands for,
        /// not what it showed ahead.
        DateTime ShownAheadFrom() const { return std::max(Above, ShownAgainAt); }

        static void Describe(auto& fields, auto& self)
        {
            fields("above", self.Above)("upto", self.Upto)("landing", self.Landing)("shownAgainAt", self.ShownAgainAt)(
                "cameTo", self.CameTo)("readUpTo", self.ReadUpTo);
            fields("over", self.Over)("seenAbove", self.SeenAbove)("jumpedSince", self.JumpedSince)("jumpedFrom",
                                                                                                    self.JumpedFrom);
        }
    };
    /// Put-rights kept; an older one is forgotten, and what was stored ahead then counts as now.
    static constexpr size_t MostPutRights = 8;

    DateTime Latest;
    /// The last reading.
    DateTime Position;
    /// Unseen, apart from their starts; in time order.
    std::vector<Stretch> Unseen;
    /// How far the clock has been set back into time already seen, and has not yet come forward again.
    TimeSpan Behind;
    /// The real time that the clock has been seen to run in front of the player, in all, in steps shorter than a jump,
    /// as the steady clock tells it: what the game has lived through with the clock. None in an older save.
    TimeSpan Lived;
    /// Jumped over forward below the latest: time seen before, but never shown since (while the clock was behind, the
    /// jump made up for what it was behind). A moment that stands for itself passed there only as the clock jumped,
    /// and comes back when the clock comes back before it; nor did the clock run on over that time since. In time
    /// order; what the clock runs over is taken out.
    std::vector<Stretch> Skipped;
    /// The latest last.
    std::vector<PutRight> PutRights;
    /// Put-rights that the clock jumped back up past the top of, from below it: what they counted ahead the clock shows
    /// again as it was read, and they hold no more. But the clock read that time before it came down to where they
    /// landed, and played on from there: put right again to below such a top, it shows that what it read there lay
    /// ahead by as much as before, and by what it was ahead still where it landed, and the put-right holds again. The
    /// latest last; none in an older save.
    std::vector<PutRight> JumpedPast;
    /// Time that the clock stood for while it was behind, up to where a jump forward made up for that: it never showed
    /// it, but it passed as the game ran. What was begun before the clock was set back and ends there ran out in its
    /// time, as time did, not as the clock jumped.
    struct StoodFor
    {
        DateTime From;
        DateTime To;
        /// The latest that the clock read while it stood for that time, as it ran, set back further or jumped: a
        /// moment read above here was read before it was set back, and stands for itself rather than for a reading
        /// of the clock behind. The end of time when that is not known.
        DateTime ReadUpTo;

        static void Describe(auto& fields, auto& self)
        {
            fields("from", self.From)("to", self.To)("readUpTo", self.ReadUpTo);
        }
    };
    /// The latest last; none in an older save.
    std::vector<StoodFor> Stood;
    /// Those of `Stood` kept.
    static constexpr size_t MostStood = 8;
    /// While the clock is behind, its latest reading since it last came to stand for other time (`StoodSince`): what
    /// `Stood` keeps as its `ReadUpTo`. The start of time while it is not behind; the end of time when that is not
    /// known, as in an older save.
    DateTime StoodReadUpTo = DateTime::MaxValue;
    /// Where the time that the clock stands for has run on from as the clock ran, since it last came to stand for
    /// other time (set ahead, put right, or brought forward past it): all of the time from here up to the time that it
    /// stands for passed while the clock was behind, and it stood for it, whatever it showed. While it is not behind,
    /// its reading. The end of time when that is not known, as in an older save.
    DateTime StoodSince = DateTime::MaxValue;
    /// Where the clock last came down to, put right or set back, or where the count began: from there it has only gone
    /// forward, as it ran or jumped, so that what it jumped over unseen above here it jumped over since it read this.
    /// The end of time when that is not known, as in an older save.
    DateTime RanOnFrom = DateTime::MaxValue;
    /// The latest reading up to which the clock, not behind and at the latest or in time seen, has run on as time does,
    /// or a little faster, from where the count first read it so, and over what it ran while the player was away; and
    /// what it had lived (`Lived`) by then, counted so that it is as far ahead of what it lived there as it was then,
    /// and further only by what it ran while away: a clock that is no further behind shows at least as much time since
    /// this as it has lived since, and what it jumped over while the player was away may have passed as well. The end
    /// of time when that is not known, as in an older save.
    DateTime RightAt = DateTime::MaxValue;
    TimeSpan LivedAtRight;
    /// How far the clock has fallen behind the steady clock, running slow in front of the player, while that is no more
    /// than a jump, across trips away as well: beyond that it is behind. None in an older save.
    TimeSpan Lagging;

    /// Not kept: the steady clock at the last reading, and the reading and steady clock from which the clock's drift
    /// from real time counts.
    std::optional<TimeSpan> LastSteady;
    std::optional<std::pair<DateTime, TimeSpan>> DriftFrom;
    /// Not kept: whether the drift counts from where a jump in front of the player landed, and the clock has not run
    /// as time does since for as long as a jump. A clock that has just been moved on is known to run ahead: what it
    /// runs ahead of real time from there counts at once, without the slack of a jump.
    bool DriftAfterJump = false;
    /// Not kept: set when the clock was put right, or brought forward to the time that it stands for while behind,
    /// until taken.
    bool Leapt = false;
    /// Not kept: what it had fallen behind when the drift began counting.
    TimeSpan LaggedBefore;
    /// Not kept: whether the count has read the clock in front of the player, with the steady clock, since the game
    /// began: away after that, the game ran on in the background.
    bool ReadInFront = false;
    /// Not kept: whether the clock's last jump forward came while the player was away, so that it may have been real
    /// time passing.
    bool JumpedAway = false;
    /// Not kept: while the clock is behind, the reading and steady clock from which what it runs ahead of real time in
    /// front of the player counts, and whether that count began where a jump in front of the player landed. Running
    /// ahead, it makes up for what it is behind, but what it runs over so it only jumps over, as a jump forward would.
    std::optional<std::pair<DateTime, TimeSpan>> BehindDriftFrom;
    bool BehindDriftAfterJump = false;

    /// Notes a reading of the clock; `away`, the first since the player came back. `steady`, while the game runs, the
    /// process's steady clock: a clock that runs ahead of it, however small each step, has run over time that did
    /// not pass, once that adds up past a jump.
    void See(DateTime now, bool away = false, std::optional<TimeSpan> steady = {});
    /// How far `stored`, a past moment read from the clock, lies ahead of `now` because the clock has since been put
    /// right; zero when it is not ahead or when the clock was only set back. Sees `now` first.
    /// `asRead`, when `stored` is known not to have been settled since it was read (see `PutRight::Counts`).
    TimeSpan Overshoot(DateTime stored, DateTime now, bool asRead = false);
    /// Where the clock showed `stored` ahead from, when `Overshoot` counts it ahead: the top of the stretch that the
    /// clock jumped over and was put right into (see `PutRight::ShownAheadFrom`). The clock shows such time again once
    /// it comes back up there. The end of time for a moment that is not ahead, or that nothing tells the top of.
    DateTime AheadFrom(DateTime stored, DateTime now, bool asRead = false) const;
    /// Of what the clock is behind, what it came to be behind as it was put right from showing `stored` ahead, when
    /// `Overshoot` counts it ahead: put right over what it jumped over into time seen above that, it came below where
    /// that brings it, no further than what it jumped over was long, as a clock put right by hand may (see
    /// `PutRight::CameTo`). None otherwise, and none of what it was set back since, nor of what it has come forward.
    TimeSpan BehindOnPutRight(DateTime stored, bool asRead = false) const;
    /// Whether the clock, having been put right into a stretch that it jumped over whose top is `top`, has come back up
    /// there by jumping rather than by running over the rest of it: it shows again what it showed ahead, rather than
    /// time that has passed since.
    bool JumpedBackUpTo(DateTime top) const;
    /// Whether the clock, having jumped back up past `top` in that way, has since been put right into what that jump
    /// jumped over, to `top` or above: real time ran on past `top` while it was ahead, and what it shows above there
    /// has passed, however it comes there after.
    bool PutRightPast(DateTime top) const;
    bool IsUnseen(DateTime time) const;
    /// Whether what was begun at `begun` and ran out at `end` may have run out only because the clock ran ahead: the
    /// clock jumped over `end`, or shows it only as it runs ahead, above more than a jump of time between the two that
    /// it jumped over since it last came down (`RanOnFrom`), in front of the player or while they were away, and has
    /// not been put right over since. Put right before `end`, the clock has not come to it. Time away may have passed:
    /// what asks this keeps what ran out so until the clock is put right over it or shows it as time that passed.
    bool RanOutAhead(DateTime begun, DateTime end) const;
    /// Whether the clock shows time that it jumped over, and so has been put right.
    bool IsPutRight() const;
    /// Whether the clock, put right over several jumps into time seen between them, has yet to come up to the later
    /// ones: it shows time as it would put right inside them, the time below them as it passes.
    bool IsPutRightBelowJumps() const;
    /// What the clock would show at `now` had it not been set back since: the time that it stands for.
    DateTime Shown(DateTime now) const;
    /// Whether the clock jumped over `time` rather than ran over it: unseen, or skipped while behind.
    bool IsJumped(DateTime time) const;
    /// Whether the clock jumped over all of the time from `from` up to `to`, in one stretch or in stretches that meet,
    /// or lie less than a `Reading` apart.
    bool IsJumpedThrough(DateTime from, DateTime to) const;
    /// Whether the clock jumped over `time` in front of the player.
    bool IsJumpedWhileRunning(DateTime time) const;
    /// How much of the time from `from` to `to` has been seen, with what joined stretches took in.
    TimeSpan SeenWithin(DateTime from, DateTime to) const;
    /// Where the clock, standing for `shown` in a stretch that it jumped over unseen, stands for a moment that stands
    /// for itself rather than moving back with the clock. A jump that first made up for what the clock was behind, over
    /// time seen before, began below the time that it stood for, where the clock read then: the clock is as far above
    /// where that jump began as `shown` lies above the time that nobody saw. Any other moment as it is.
    DateTime AsRead(DateTime shown) const;
    /// When `end`, the end of something begun at `begun` before the clock was set back, lies in time that the clock
    /// stood for while it was behind (`Stood`): how far the game played on from there as time passed, from the top of
    /// that time up to where the clock next jumped or the player was away, or up to `now`. None otherwise. Begun
    /// above the latest that the clock read while it stood for that time, it was begun before; and so, whatever it
    /// reads, when it is known to have been begun while the clock was not behind (`begunBehindBy`, none), or
    /// to stand for itself since.
    std::optional<DateTime> PlayedThrough(DateTime begun, DateTime end, DateTime now,
                                          std::optional<TimeSpan> begunBehindBy = {}) const;
    /// Where the time above the latest, which nobody has seen, begins; the first moment when the count holds no such
    /// stretch.
    DateTime UnseenAboveFrom() const;

private:
    /// Whether `putRight` counts `stored` ahead (`PutRight::Counts`): not a reading taken since the clock came to its
    /// landing in time seen above what it was put right over (`PutRight::CameTo`).
    bool CountsAhead(const PutRight& putRight, DateTime stored, bool asRead) const;
    /// What `See` reads of one reading, as it stands.
    void Read(DateTime now, bool away, std::optional<TimeSpan> steady);
    /// Where the lowest stretch that the clock jumped over begins, above `now` by no more than a jump and below the
    /// last reading: the clock set back to `now` has come back to a little below where it jumped from.
    std::optional<DateTime> JumpedFromAbove(DateTime now) const;
    /// Puts the stretches in time order and joins those that overlap.
    static void Tidy(std::vector<Stretch>& stretches);
    void Tidy() { Tidy(Unseen); }
    /// Takes what the clock ran over out of the stretches.
    static void Cut(std::vector<Stretch>& stretches, DateTime from, DateTime to);
    void Cut(DateTime from, DateTime to) { Cut(Unseen, from, to); }
    /// Joins the closest stretches until no more than the most are left, apart from the time above the latest.
    static void Bound(std::vector<Stretch>& stretches);
    static void Bound(std::vector<Stretch>& stretches, size_t most);
    void Bound() { Bound(Unseen); }
    /// Notes that the clock was put right, from `Position` to `now` inside a stretch that it jumped over.
    void NotePutRight(DateTime now);
    /// The same, from `Position` to `landing`, in `into`: what it showed from the top of that up to `Position` came
    /// from a clock that ran ahead, and it shows that again once it jumps back up to `shownAgainAt`, when that lies
    /// above. `cameTo` as `PutRight` keeps it; `upto`, where what it showed ahead goes up to, when above `Position`, as
    /// for a clock set back from there before.
    void NotePutRight(DateTime landing, const Stretch& into, DateTime shownAgainAt = DateTime::MinValue,
                      DateTime cameTo = DateTime::MaxValue, DateTime upto = DateTime::MinValue);
    /// Where the jumps forward that made up for what the clock was behind, from `now` or from no more than a jump
    /// above it, made up to: the tops of the skipped stretches that follow on from there, up to the first jumped over
    /// in the background, or, `throughAway`, past those as well. What a jump went on to jump over from such a top
    /// came in the same jump.
    std::vector<DateTime> MadeUpTo(DateTime now, bool throughAway = false) const;
    /// Marks what the clock jumped over in front of the player, from `Position` up to `to`, as jumped over while the
    /// player was away.
    void Pass(DateTime to);
    /// Marks what the clock jumped over while the player was away, from `from` up to `to`, as jumped over in front of
    /// the player, where the clock is known to have run ahead: above where it has since been put right to.
    void RunAheadAgain(DateTime from, DateTime to);
    /// Notes as unseen what the clock ran ahead of the steady clock, past a jump, since the drift began counting; and
    /// as behind what it fell behind it, past a jump.
    void NoteDrift(DateTime now, TimeSpan steady);
    /// While the clock is behind: notes as skipped, jumped over forward in time seen before, what it ran ahead of the
    /// steady clock up to `now`, past a jump, since that began counting; or, `beforeJump`, all that it ran ahead of it
    /// up to the last reading, from where the clock jumped on.
    void NoteDriftBehind(DateTime now, TimeSpan steady, bool beforeJump = false);
    /// Whether the clock is known to run ahead at its last reading: it shows more than a jump of time that it jumped
    /// over in front of the player.
    bool RunsAhead() const;
    /// Whether the clock is known to have run ahead over `time`, which it jumped over: in front of the player, or in
    /// the background in a stretch that it has since been put right into, while that put-right holds.
    bool RanAheadOver(DateTime time) const;

public:
    static void Describe(auto& fields, auto& self)
    {
        fields("latest", self.Latest)("position", self.Position)("unseen", self.Unseen)("behind", self.Behind)(
            "skipped", self.Skipped)("putRight", self.PutRights)("jumpedPast", self.JumpedPast)(
            "stoodSince", self.StoodSince)("ranOnFrom", self.RanOnFrom)("lived", self.Lived);
        fields("stood", self.Stood)("stoodReadUpTo", self.StoodReadUpTo);
        fields("rightAt", self.RightAt)("livedAtRight", self.LivedAtRight)("lagging", self.Lagging);
    }

    /// The furthest that a local clock runs ahead of UTC.
    static constexpr TimeSpan MostAheadOfUtc = TimeSpan::FromTicks(14 * TimeSpan::TicksPerHour);

    /// Every reading of the count lies no later than its latest: one beyond it came from no clock, and reads as the
    /// latest. What lies beyond the latest unseen is unseen as it stands. The latest itself is taken as it stands: a
    /// clock may have been set that far ahead, and the stretches that it jumped over, once joined beyond the most that
    /// are kept, no longer show where it came from.
    static void Mend(auto& mending, ClockLedger& self)
    {
        if (self.Latest == DateTime::MinValue)
            return;
        // A latest below where the time that nobody has seen begins is no reading to hold the others to.
        if (self.Latest < self.UnseenAboveFrom())
            return;
        const auto reading = [&](const std::string& key, DateTime& moment) {
            mending.Unless(moment <= self.Latest, key, moment, "lies beyond the latest reading of the clock",
                           self.Latest);
        };
        reading("position", self.Position);
        for (size_t index = 0; index < self.Skipped.size(); ++index)
        {
            const std::string entry = mending.Entry("skipped", index);
            reading(entry + ".from", self.Skipped[index].From);
            reading(entry + ".to", self.Skipped[index].To);
        }
        for (size_t index = 0; index < self.Stood.size(); ++index)
        {
            const std::string entry = mending.Entry("stood", index);
            reading(entry + ".from", self.Stood[index].From);
            reading(entry + ".to", self.Stood[index].To);
            mending.Unless(self.Stood[index].ReadUpTo == DateTime::MaxValue ||
                               self.Stood[index].ReadUpTo <= self.Latest,
                           entry + ".readUpTo", self.Stood[index].ReadUpTo,
                           "lies beyond the latest reading of the clock", DateTime::MaxValue);
        }
        mending.Unless(self.StoodReadUpTo == DateTime::MaxValue || self.StoodReadUpTo <= self.Latest, "stoodReadUpTo",
                       self.StoodReadUpTo, "lies beyond the latest reading of the clock", DateTime::MaxValue);
        const auto putRights = [&](const char* key, std::vector<PutRight>& putRights) {
            for (size_t index = 0; index < putRights.size(); ++index)
            {
                const std::string entry = mending.Entry(key, index);
                reading(entry + ".above", putRights[index].Above);
                reading(entry + ".upto", putRights[index].Upto);
                reading(entry + ".landing", putRights[index].Landing);
                reading(entry + ".shownAgainAt", putRights[index].ShownAgainAt);
                mending.Unless(putRights[index].CameTo == DateTime::MaxValue || putRights[index].CameTo <= self.Latest,
                               entry + ".cameTo", putRights[index].CameTo,
                               "lies beyond the latest reading of the clock", DateTime::MaxValue);
                reading(entry + ".readUpTo", putRights[index].ReadUpTo);
                reading(entry + ".jumpedFrom", putRights[index].JumpedFrom);
                for (size_t over = 0; over < putRights[index].Over.size(); ++over)
                {
                    const std::string each = mending.Entry(entry + ".over", over);
                    reading(each + ".from", putRights[index].Over[over].From);
                    reading(each + ".to", putRights[index].Over[over].To);
                }
            }
        };
        putRights("putRight", self.PutRights);
        putRights("jumpedPast", self.JumpedPast);
        // The time that it stood for as it ran lies no later than the time that it stands for; one later is not known.
        mending.Unless(self.StoodSince == DateTime::MaxValue || self.StoodSince <= self.Shown(self.Position),
                       "stoodSince", self.StoodSince, "lies beyond the time that the clock stands for",
                       DateTime::MaxValue);
        mending.Unless(self.RanOnFrom == DateTime::MaxValue || self.RanOnFrom <= self.Latest, "ranOnFrom",
                       self.RanOnFrom, "lies beyond the latest reading of the clock", DateTime::MaxValue);
        mending.Unless(self.Lived >= TimeSpan{}, "lived", self.Lived, "is less than none", TimeSpan{});
        mending.Unless(self.RightAt == DateTime::MaxValue || self.RightAt <= self.Latest, "rightAt", self.RightAt,
                       "lies beyond the latest reading of the clock", DateTime::MaxValue);
        // Nor what it had lived by then: one less than none is not known, and reads as none, so that all that the clock
        // has lived counts as lived since.
        mending.Unless(self.LivedAtRight >= TimeSpan{}, "livedAtRight", self.LivedAtRight, "is less than none",
                       TimeSpan{});
        // Fallen behind by more than a jump, it would be behind.
        mending.Unless(self.Lagging >= TimeSpan{} && self.Lagging <= Jump, "lagging", self.Lagging,
                       "is not what a clock that is not behind can have fallen behind", TimeSpan{});
    }

    /// Mends `moment`, a reading of the clock in UTC kept beside the count that the mending knows
    /// (`Engine::Mending::Know`): one that lies beyond the latest reading that the count holds, but for the step of a
    /// clock that runs, came from no clock, and reads as that reading, or as `before` when that is earlier. A clock set
    /// ahead and read there has its latest reading as far ahead.
    static void MendReading(auto& mending, std::string_view key, DateTime& moment, DateTime before = DateTime::MaxValue)
    {
        if (const ClockLedger* clock = mending.template Known<ClockLedger>())
            clock->MendAgainst(mending, key, moment, std::min(clock->Latest, before));
    }
    static void MendReading(auto& mending, std::string_view key, std::optional<DateTime>& moment)
    {
        if (moment)
            MendReading(mending, key, *moment);
    }
    /// How far the clock was behind when something was begun: one less than none is not known, as in an older save.
    static void MendBehindBy(auto& mending, std::string_view key, std::optional<TimeSpan>& behindBy)
    {
        if (behindBy && *behindBy < TimeSpan{})
        {
            mending.Report(key, "is less than none, and is not known");
            behindBy.reset();
        }
    }
    /// The same for a reading in local time, which reads as the latest reading in the phone's zone.
    static void MendLocalReading(auto& mending, std::string_view key, DateTime& moment)
    {
        if (const ClockLedger* clock = mending.template Known<ClockLedger>())
            clock->MendAgainst(mending, key, moment, clock->Latest.ToLocalTime());
    }

private:
    void MendAgainst(auto& mending, std::string_view key, DateTime& moment, DateTime to) const
    {
        if (Latest == DateTime::MinValue)
            return;
        // A time of another kind than UTC was read in a zone that it does not tell: it may lie as far ahead as a
        // local clock runs.
        const DateTime latest = moment.Kind() == DateTimeKind::Utc ? Latest : Latest + MostAheadOfUtc;
        mending.Unless(moment <= latest + Jump, key, moment,
                       "lies beyond the latest reading of the clock that the save holds", to);
    }
};
} // namespace Velmora
