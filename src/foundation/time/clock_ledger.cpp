#include "foundation/time/clock_ledger.h"

#include <algorithm>
#include <functional>
#include <ranges>

namespace Velmora
{
namespace
{
/// The longest that the clock can be behind: all of the calendar.
constexpr TimeSpan AllOfTime = TimeSpan::FromTicks(DateTime::MaxValue.Ticks() - DateTime::MinValue.Ticks());
}

void ClockLedger::See(DateTime now, bool away, std::optional<TimeSpan> steady)
{
    // Put right to a little below where the clock jumped from, as a clock put right by hand to the minute may be, it
    // has been put right over the jump within the slack of a jump, and set back by the rest: no further behind than
    // the same two steps would leave it.
    if (const std::optional<DateTime> jumpedFrom = JumpedFromAbove(now))
    {
        ClockLedger inTwoSteps = *this;
        inTwoSteps.See(*jumpedFrom, away, steady);
        inTwoSteps.See(now, false, steady);
        Read(now, away, steady);
        if (inTwoSteps.Behind < Behind)
            *this = std::move(inTwoSteps);
        return;
    }
    Read(now, away, steady);
}

std::optional<DateTime> ClockLedger::JumpedFromAbove(DateTime now) const
{
    if (Latest == DateTime::MinValue || !(now < Position))
        return std::nullopt;
    // The clock shown since it jumped from there, other than by jumping: no more than a jump, as it comes back from
    // that jump. A clock that has run on for longer since stands for that time as well.
    const auto ranSince = [&](DateTime from) {
        TimeSpan ran = SeenWithin(from, Position);
        for (const Stretch& each : Skipped)
            if (each.From < Position && each.To > from)
                ran -= std::min(each.To, Position) - std::max(each.From, from) - each.SeenWithin(from, Position);
        return ran;
    };
    std::optional<DateTime> lowest;
    const auto consider = [&](const std::vector<Stretch>& stretches) {
        for (const Stretch& each : stretches)
            if (each.From > now && each.From <= now + Jump && each.From < Position && (!lowest || each.From < *lowest))
                lowest = each.From;
    };
    consider(Unseen);
    consider(Skipped);
    if (lowest && ranSince(*lowest) > Jump)
        return std::nullopt;
    return lowest;
}

void ClockLedger::Read(DateTime now, bool away, std::optional<TimeSpan> steady)
{
    if (Latest == DateTime::MinValue)
    {
        // A save from before the game kept count: whatever it holds ahead of now came from a clock that ran ahead,
        // until a jump shows where the clock has been.
        Latest = Position = StoodSince = RanOnFrom = RightAt = now;
        StoodReadUpTo = DateTime::MinValue;
        LivedAtRight = Lived;
        Lagging = LaggedBefore = {};
        Unseen = {{now, DateTime::MaxValue}};
        Behind = {};
        Skipped.clear();
        Stood.clear();
        PutRights.clear();
        JumpedPast.clear();
        LastSteady = away ? std::nullopt : steady;
        DriftFrom = LastSteady ? std::optional(std::pair{now, *steady}) : std::nullopt;
        DriftAfterJump = false;
        return;
    }
    Tidy();
    Tidy(Skipped);
    Behind = std::clamp(Behind, TimeSpan{}, AllOfTime);
    Lived = std::clamp(Lived, TimeSpan{}, AllOfTime);
    // Where it was last right, having lived more than it has in all, but for what the clock ran fast since, is not
    // known: it is found again from here.
    if (LivedAtRight > Lived + Reading)
        RightAt = DateTime::MaxValue;
    if (PutRights.size() > MostPutRights)
        PutRights.erase(PutRights.begin(), PutRights.end() - MostPutRights);
    if (JumpedPast.size() > MostPutRights)
        JumpedPast.erase(JumpedPast.begin(), JumpedPast.end() - MostPutRights);
    const std::optional<TimeSpan> real =
        steady && LastSteady && !away ? std::optional(std::max(TimeSpan{}, *steady - *LastSteady)) : std::nullopt;
    // Away while the game ran on in the background, rather than between runs: it has read the clock in front of the
    // player since it began.
    const bool inBackground = away && ReadInFront;
    ReadInFront = ReadInFront || (!away && steady);
    // A reading without the steady clock leaves the count of drift as it is.
    if (away || steady)
        LastSteady = away ? std::nullopt : steady;
    const bool back = now < Position;
    // The last reading, before this one, and what the clock had seen of what each put-right counts ahead.
    const DateTime was = Position;
    std::vector<TimeSpan> seenAbove;
    for (const PutRight& each : PutRights)
        seenAbove.push_back(SeenWithin(each.Above, std::max(each.Above, each.Upto)));
    // Where it last came down to, before this reading.
    const DateTime ranOnFrom = RanOnFrom;
    if (back)
        RanOnFrom = now;
    const bool wasBehind = Behind > TimeSpan{};
    // Whether the clock ran on while it was behind: running, it moves no further from the time that it stands for.
    bool ranBehind = false;
    // Whether it jumped forward while behind into time that it stood for as it ran, and is behind still.
    bool cameForward = false;
    // The time that it stood for at the last reading.
    const DateTime stoodFor = Shown(Position);
    // Whether it jumped forward in front of the player.
    bool jumpedInFront = false;
    // Whether it jumped forward, in front of the player or not.
    bool jumpedForward = false;
    // How far it ran while the player was away, in a step shorter than a jump: time that may have passed.
    TimeSpan ranAway;
    // Where the jump began, when it was set back into what a jump made up for while it was behind, in time that
    // nobody saw.
    std::optional<DateTime> backInJumpFrom;
    // Whether it was set back into a jump from above, below where being put right over all of it would bring it.
    bool setBackIntoJump = false;
    if (back)
    {
        // Back into time that nobody saw: the clock ran ahead and is being put right, and nothing is seen by that,
        // neither below now nor above it. Back into time already seen: the clock is set back by the whole step.
        // From time shown ahead back past what it jumped over in front of the player, into time seen before that:
        // put right over all that it jumped over there since, to where it would be had it not, and
        // set back from there. What it showed from the top of that jump came from a clock that ran ahead, and so did
        // a reading that it had been put right to inside that jump: jumped over in front of the player, that time did
        // not pass either.
        // Back into what a jump forward made up for while the clock was behind, below what the same jump went on to
        // jump over in the background: back into that jump, as coming back into what it jumped over would be, and
        // set back by as much as it had made up for. Where that jump went on more than a jump past what it made up
        // for, the clock ran ahead from there: what it jumped over next from where it stood ahead, in the background
        // or not, and what followed on from that, with no more than a jump seen between, came from a clock that ran
        // ahead and did not pass either. Time away after a clock put right to less than a jump above such a top may
        // have passed.
        // Or back below it, no further than the jumps in front of the player, and the steps shorter than a jump, that
        // brought the clock up to it while it was behind: those did not pass either, and the clock is back where it
        // was before all of them.
        // Back to where jumps forward that made up for what it was behind began, or no more than a jump above: the
        // clock is back where it was before all of them, those in the background and between runs too, as a clock
        // brought forward to where it was is, and what they went on to jump over did not pass either.
        const bool toWhereJumpsBegan = std::ranges::any_of(
            Skipped, [now](const Stretch& each) { return each.From <= now && now <= each.From + Jump; });
        const std::vector<DateTime> madeUpTo = MadeUpTo(now, toWhereJumpsBegan);
        // What such a jump went on to jump over: from where it made up to; or, back into what a jump made up for
        // that went on over time below the latest that the clock was not behind by, the time nobody saw that it
        // jumped over there.
        const auto madeUpFor = [&](const Stretch& each) {
            return std::ranges::find(madeUpTo, each.From) != madeUpTo.end() ||
                   std::ranges::any_of(Skipped, [&](const Stretch& skipped) {
                       return skipped.From <= each.From && each.To <= skipped.To && each.To > skipped.EndOfMadeUp() &&
                              std::ranges::find(madeUpTo, skipped.To) != madeUpTo.end() && skipped.From <= now &&
                              now < skipped.EndOfMadeUp();
                   });
        };
        DateTime chainFrom = DateTime::MaxValue, chainTo = DateTime::MinValue;
        if (const auto wentOn = std::ranges::find_if(Unseen, madeUpFor);
            wentOn != Unseen.end() && wentOn->To - wentOn->From - wentOn->SeenWithin(wentOn->From, wentOn->To) > Jump)
        {
            chainFrom = wentOn->From;
            DateTime reached = wentOn->To;
            for (auto each = wentOn; each != Unseen.end() && each->From <= reached + Jump; ++each)
            {
                chainTo = each->From;
                reached = std::max(reached, each->To);
            }
        }
        // Back inside a jump by about all that the clock jumped over from an earlier jump up, after playing on above
        // each for longer than it jumped, it was put right over all of them at once (see below), and those made while
        // the player was away did not pass either: what may have been real time is time that the clock ran ahead over,
        // once it is put right over it with the rest.
        // So too back into time seen above all of them, after playing on above them for longer than they were long,
        // and within a jump of where being put right over them brings it, as far below there as it was set back
        // already: set back by less than them first, it was put right over them in the second step.
        const bool overAllAway = [&] {
            const auto in = std::ranges::find_if(Unseen, [now](const Stretch& each) { return each.To > now; });
            const bool inJump = in != Unseen.end() && in->Holds(now);
            if (inJump && (wasBehind || in->From < ranOnFrom))
                return false;
            for (auto from = Unseen.begin(); from != in; ++from)
            {
                if (inJump && from->From < ranOnFrom)
                    continue;
                TimeSpan jumped, away;
                for (auto each = from; each != Unseen.end() && each->From < Position; ++each)
                {
                    const DateTime to = std::min(each->To, Position);
                    const TimeSpan over = to - each->From - each->SeenWithin(each->From, to);
                    jumped += over;
                    away += each->Away ? over : TimeSpan{};
                }
                // Less than a jump of time away, as a moment in the background or between runs takes, lies within the
                // slack of a jump: the clock was put right over the rest.
                const DateTime landing = Shown(Position - jumped);
                if (away > Jump && now <= landing + Jump && now + Jump >= landing)
                    return true;
            }
            return false;
        }();
        // Not what the clock was put right above when it was put right into a jump: it came where it should there.
        const auto putRightOver = [&](const Stretch& each) {
            return each.EndOfPlayedOut() < std::min(each.To, Position) &&
                   (!each.Away || overAllAway || madeUpFor(each) || (each.From >= chainFrom && each.From <= chainTo));
        };
        // Back into such a stretch, the clock is put right over all of it and set back from there when it comes far
        // below where that would bring it (see below); otherwise it is put right into it.
        const auto within = std::ranges::find_if(Unseen, [now](const Stretch& each) { return each.Holds(now); });
        const bool intoJump = within != Unseen.end() && putRightOver(*within) && within->From >= ranOnFrom &&
                              within->SeenWithin(within->From, within->To) <= Jump;
        // A jump read in pieces, as when the clock is moved on in steps faster than the game reads it, or runs ahead
        // of real time in small steps, is one jump: back into any of them, it is back into that jump, from its first.
        auto firstPiece = within;
        if (intoJump)
            while (firstPiece != Unseen.begin())
            {
                const auto below = std::prev(firstPiece);
                if (!(below->To + Reading >= firstPiece->From && putRightOver(*below) && below->From >= ranOnFrom &&
                      below->SeenWithin(below->From, below->To) <= Jump))
                    break;
                firstPiece = below;
            }
        auto lowest = intoJump ? firstPiece : std::ranges::find_if(Unseen, [&](const Stretch& each) {
            return putRightOver(each) && each.From > now && each.From < Position;
        });
        // Back to where such jumps began, what one of them went on over past what it made up for, in time seen before
        // that the clock showed ahead of the time that it stood for, did not pass either: it jumped ahead there, as it
        // did over the time nobody saw above. Of that, what lies in what is put right over above is counted there.
        const auto counted = [&](const Stretch& each) {
            return putRightOver(each) && lowest != Unseen.end() && each.From >= lowest->From && each.From < Position;
        };
        TimeSpan wentOnOver;
        if (toWhereJumpsBegan && lowest != Unseen.end())
            for (const Stretch& each : Skipped)
                if (each.Away && each.MadeUp > TimeSpan{} && std::ranges::find(madeUpTo, each.To) != madeUpTo.end() &&
                    each.To <= Position)
                {
                    const DateTime from = std::max(each.EndOfMadeUp(), now);
                    if (!(from < each.To))
                        continue;
                    wentOnOver += each.To - from - each.SeenWithin(from, each.To);
                    for (const Stretch& unseen : Unseen)
                    {
                        const DateTime lower = std::max(unseen.From, from);
                        const DateTime upper = std::min({unseen.To, each.To, Position});
                        if (counted(unseen) && lower < upper)
                            wentOnOver -= std::min(wentOnOver, upper - lower - unseen.SeenWithin(lower, upper));
                    }
                }
        // Back into what a jump forward made up for while the clock was behind in time that it ran ahead over, which
        // it showed only because it was behind, or back to where it came when it was set back into such a jump before,
        // no more than a jump below where the next began: the clock shows again what it showed before that jump, as it
        // does when that part was seen, and is behind by what that jump, and those that followed it, made up for above
        // here; it is put right over all that it showed above.
        const auto fromTimeRunAheadOver = [this](const Stretch& each) { return IsUnseen(each.From); };
        const auto intoMadeUp = std::ranges::find_if(Skipped, [&](const Stretch& each) {
            return fromTimeRunAheadOver(each) && each.From <= now + Jump && now < each.EndOfMadeUp() &&
                   each.From < each.EndOfMadeUp();
        });
        const bool backToLanding = std::ranges::any_of(Skipped, [&](const Stretch& each) {
            const DateTime end = each.EndOfMadeUp();
            return fromTimeRunAheadOver(each) && each.From < end && end <= now + Reading && now <= end + Reading;
        });
        // Where the clock comes, put right over all that it is put right over from the lowest of it up; `countSeen`,
        // false, as low as it may come: what the stretches took in as seen, where in them not known, may have been
        // seen before a later jump went over all of it.
        const auto putRightOverAll = [&](bool countSeen = true) {
            // Back in a jump that made up for what the clock was behind, what lies in what it made up for is time that
            // the clock stood for as it ran behind, unseen or not: that passed, and it is behind by it again.
            const auto aboveMadeUp = [&](DateTime from) {
                for (const Stretch& skipped : Skipped)
                    if (skipped.From <= now && now < skipped.EndOfMadeUp() && skipped.From <= from &&
                        from < skipped.EndOfMadeUp())
                        from = skipped.EndOfMadeUp();
                return from;
            };
            // What it jumped over in the background may have passed for real, and stays so. Of stretches joined
            // beyond the most kept apart, only what they did not take in was jumped over.
            TimeSpan jumped;
            for (const Stretch& each : Unseen)
                if (counted(each))
                {
                    const DateTime to = std::min(each.To, Position);
                    const DateTime from = std::min(std::max(aboveMadeUp(each.From), each.EndOfPlayedOut()), to);
                    jumped += to - from - (countSeen ? each.SeenWithin(from, to) : TimeSpan{});
                }
            return Position - jumped - wentOnOver;
        };
        // Back into time seen above what it jumped over in front of the player, after playing on above that for longer
        // than it jumped: no more than a jump above where being put right over those jumps brings it, and no further
        // below than they were long, as for a clock that comes back inside one, it was put right over them, and is
        // behind by what it comes below there. Where it was set back already, that is as far below: set back by less
        // than the jumps first and then by the rest, it was put right over them in the second step. Further above or
        // below, it was set back, as it is into any time seen; and so, read as the player comes back, more than a
        // jump below (see below). Jumps of less than a jump in all, as the small steps of a clock that runs fast add
        // up to, are not told apart from a set-back so.
        // So too back into time seen between such jumps, below the later ones: it comes there only because the play
        // above the earlier ones made up more than their length, and was put right over all of them from the first
        // that brings it there, not over those above it alone.
        if (!intoJump && !IsUnseen(now))
        {
            const auto above = lowest;
            for (auto each = Unseen.begin(); each != Unseen.end() && each->To <= now; ++each)
            {
                if (!putRightOver(*each))
                    continue;
                lowest = each;
                const DateTime landing = putRightOverAll();
                const DateTime standing = Shown(landing);
                if (Position - landing > Jump && now <= standing + Jump &&
                    now + (away ? Jump : std::max(Jump, Position - landing)) >= Shown(putRightOverAll(false)))
                    break;
                lowest = above;
            }
        }
        // Back inside a later jump by about all that it jumped over in front of the player from an earlier one up,
        // after playing on above each for longer than it jumped, it comes inside the later one only because the play
        // above the earlier ones made up more than their length: within a jump of where being put right over all of
        // them brings it, it was put right over all of them, as into time seen above them, not into the later alone.
        bool overAll = false;
        if (intoJump)
            for (auto each = Unseen.begin(); each != Unseen.end() && each->To <= now; ++each)
            {
                if (!putRightOver(*each) || each->From < ranOnFrom)
                    continue;
                const auto into = lowest;
                lowest = each;
                const DateTime landing = putRightOverAll();
                const DateTime standing = Shown(landing);
                if (Position - landing > Jump && now <= standing + Jump && now + Jump >= Shown(putRightOverAll(false)))
                {
                    overAll = true;
                    break;
                }
                lowest = into;
            }
        // Back into what it jumped over in front of the player, after playing on above it for longer than what lies
        // below where it comes: it cannot have been ahead by all of the way back, as the jump was no longer. Coming
        // below where being put right over all of the jump brings it by more than the jump was long, and more than a
        // jump, it was not put right, but put right over the jump and set back from there, as when it comes back to
        // below the jump: it shows time nobody saw, and is behind all the same. Short of that, a clock put right by
        // hand may come a little below, and is put right. What is left of a jump that it came down into before may be
        // what is left of a longer one, and where in a stretch lies more than a jump of time that it took in as seen is
        // not known: the clock is put right into those.
        // Time away above the jump, which may have passed and is not put right over, leaves it put right into the
        // jump: the clock has come back from all of its trip ahead.
        // Read as the player comes back, the clock may have run on unseen before it was set back: the game, for what
        // it played after its count was last kept, and the phone, while the player was away. Where it should be lies
        // higher by as much, which is not known, and so it is not known to have come only a little below: more than a
        // jump below where the count puts that, it was set back, however long the jump.
        const auto setBackBelow = [&] {
            if (std::ranges::any_of(Unseen, [&](const Stretch& each) {
                    return each.From >= within->To && each.From < Position && !counted(each);
                }))
                return false;
            // Put right over jumps, it comes no further below where that may bring it than a clock put right by hand
            // comes: a put-right over jumps is not a set-back by what they took in as seen.
            const DateTime landing = putRightOverAll();
            return now + (away ? Jump : std::max(Jump, Position - landing)) < putRightOverAll(false);
        };
        if (intoMadeUp != Skipped.end() && (IsUnseen(now) || (now < intoMadeUp->From && backToLanding)))
        {
            TimeSpan madeUpAbove;
            for (const Stretch& each : Skipped)
                if (fromTimeRunAheadOver(each) && each.To > now && each.EndOfMadeUp() > std::max(each.From, now))
                    madeUpAbove += each.EndOfMadeUp() - std::max(each.From, now);
            const DateTime landing = std::min(Position, now + madeUpAbove);
            // What it is put right into: the time nobody saw that it is in, or that it runs into next.
            const auto into = std::ranges::find_if(
                Unseen, [now](const Stretch& each) { return each.To > now && each.From <= now + Jump; });
            NotePutRight(landing,
                         into != Unseen.end() ? *into : Stretch{intoMadeUp->From, std::min(intoMadeUp->To, Position)});
            Behind = std::min(Behind + (landing - now), AllOfTime);
            backInJumpFrom = intoMadeUp->From;
        }
        else if (IsUnseen(now) && !overAll && !(intoJump && setBackBelow()))
        {
            const DateTime upto = Shown(Position);
            NotePutRight(now);
            // The play that it showed ahead above that jump, read in pieces or not, made up for as much of it from its
            // bottom, up to where it comes: that time passed.
            const auto into = std::ranges::find_if(Unseen, [now](const Stretch& each) { return each.Holds(now); });
            auto bottom = into, top = into;
            while (bottom != Unseen.begin() && std::prev(bottom)->To + Reading >= bottom->From)
                --bottom;
            while (std::next(top) != Unseen.end() && top->To + Reading >= std::next(top)->From)
                ++top;
            const TimeSpan played = top->To < upto ? SeenWithin(top->To, upto) : TimeSpan{};
            const DateTime end = std::min(now, played < now - bottom->From ? bottom->From + played : now);
            for (auto each = bottom; each != std::next(top); ++each)
                each->PlayedOut = std::max(each->PlayedOut, std::clamp(end, each->From, each->To) - each->From);
        }
        else if (lowest != Unseen.end())
        {
            const DateTime landing = putRightOverAll();
            setBackIntoJump = IsUnseen(now);
            // Where the time that the clock stands for comes, as far above where it comes as it was behind: short of
            // there, it shows time as much later than it should. Set back before, it showed ahead up to where it was
            // set back from. What follows is told against that time, not against where a clock still behind by the
            // first step would come: put right in two steps, the clock comes where it would in one.
            const DateTime standing = Shown(landing);
            // Come back into time seen between jumps in front of the player, more than a jump below where being put
            // right over those above brings it, and within a jump of where being put right over those below as well
            // brings it: it was put right over all of them, and is not behind by the jumps below.
            std::optional<DateTime> standingOverAll;
            // As low as they may bring it (`putRightOverAll(false)`): a clock that comes there or above, short of where
            // the time that they took in as seen brings it, has been put right over them, and is not behind.
            DateTime lowestStanding = Shown(putRightOverAll(false));
            if (now + Jump < standing && wentOnOver == TimeSpan{} && !IsUnseen(now))
            {
                const auto above = lowest;
                for (auto each = Unseen.begin(); each != Unseen.end() && each->To <= now; ++each)
                {
                    if (!putRightOver(*each))
                        continue;
                    lowest = each;
                    const DateTime overAll = Shown(putRightOverAll());
                    const DateTime lowestOverAll = Shown(putRightOverAll(false));
                    lowest = above;
                    if (now <= overAll + Jump && now + Jump >= lowestOverAll)
                    {
                        standingOverAll = overAll;
                        lowestStanding = lowestOverAll;
                        break;
                    }
                }
            }
            // Where it shows again what it showed ahead: the top of the first that it is put right over above where it
            // comes, or there, above all of them.
            DateTime shownAgainAt = DateTime::MaxValue;
            for (const Stretch& each : Unseen)
                if (counted(each) && each.To > standing)
                    shownAgainAt = std::min(shownAgainAt, std::min(each.To, Position));
            NotePutRight(std::max(standing, now), {lowest->From, std::min(lowest->To, Position)},
                         shownAgainAt == DateTime::MaxValue ? standing : shownAgainAt,
                         lowest->To <= now ? now : DateTime::MaxValue, Shown(Position));
            const DateTime stands = standingOverAll.value_or(standing);
            Behind = now < stands && now < lowestStanding ? std::min(stands - now, AllOfTime) : TimeSpan{};
            // Put right over jumps that the game has played on above for longer than they were long, it comes above
            // all of them: that time passed, as the clock stands for it now, and was played out above them. It is
            // time seen: coming forward over it makes up for what the clock is behind, and a later set-back below it,
            // or into it, is a set-back, as into any time seen. Where it comes inside what it jumped over, a clock that
            // comes back to where it was shows those jumps again.
            // What it was put right over above the top, as it stood, above what it was put right above when it was put
            // right into it: cut below, or run over from here, it is time seen.
            // Noted just now: the stretch that it is put right over ends no higher than the last reading.
            for (const Stretch& each : Unseen)
                if (counted(each) && each.From >= lowest->To && !PutRights.empty())
                    PutRights.back().Over.push_back(each.Piece(
                        std::min(each.EndOfPlayedOut(), std::min(each.To, Position)), std::min(each.To, Position)));
            if (std::ranges::all_of(Unseen, [&](const Stretch& each) { return !counted(each) || each.To <= standing; }))
            {
                std::vector<std::pair<DateTime, DateTime>> passed;
                for (const Stretch& each : Unseen)
                    if (counted(each))
                        passed.emplace_back(each.From, each.To);
                for (const auto& [from, to] : passed)
                    Cut(from, to);
            }
        }
        else
            Behind = std::min(Behind + (Position - now), AllOfTime);
        // Back below what a jump made up for, the jump no longer made up for that.
        for (Stretch& each : Skipped)
            if (each.To > now)
                each.MadeUp = std::min(each.EndOfMadeUp(), std::max(now, each.From)) - each.From;
    }
    else if (now - Position <= Jump || (real && now - Position <= *real + Jump))
    {
        // The clock runs, and has seen what it ran over. A clock that is behind runs in time seen before, while real
        // time goes on beyond the latest; one that runs faster than real time makes up for what it is behind.
        const TimeSpan step = now - Position;
        if (away)
            ranAway = step;
        Cut(Position, now);
        Cut(Skipped, Position, now);
        // A step in the background, however short, is a jump away, as a longer one is: it may have been real time,
        // and is time away, but nothing saw it, and a clock put right over such steps at once shows that none of them
        // passed. Time away begun while the clock runs ahead is part of that run ahead, as after a longer jump.
        if (inBackground && !wasBehind && now > Latest && now - std::max(Position, Latest) > Reading)
        {
            Unseen.push_back({std::max(Position, Latest), now, !RunsAhead()});
            Tidy();
            JumpedAway = true;
        }
        // As the steady clock tells it: a step while away may be the clock moved on.
        if (real)
        {
            const TimeSpan run = std::min(*real, AllOfTime);
            Lived = run < AllOfTime - Lived ? Lived + run : AllOfTime;
        }
        if (Behind > TimeSpan{})
        {
            ranBehind = true;
            const TimeSpan lived = std::min(real.value_or(step), AllOfTime);
            // Real time goes on from the time that it stood for, which may lie below the latest: put right into time
            // that it jumped over and set back from there, the clock never stood for what it had shown above, and
            // stands for time beyond that only once real time has run up there.
            const DateTime standsFor = lived < DateTime::MaxValue - stoodFor ? stoodFor + lived : DateTime::MaxValue;
            const DateTime latest = std::max(
                Latest, std::min(standsFor, lived < DateTime::MaxValue - Latest ? Latest + lived : DateTime::MaxValue));
            Cut(Latest, latest);
            Latest = latest;
            Behind = std::clamp(Behind + lived - step, TimeSpan{}, AllOfTime);
            // Running ahead of real time, it makes up for what it is behind, but once that adds up past a jump, it has
            // only jumped over what it ran over so, as a jump forward does.
            if (steady && BehindDriftFrom && real)
                NoteDriftBehind(now, *steady);
        }
        else if (steady && DriftFrom && real)
            NoteDrift(now, *steady);
    }
    else
    {
        // A jump forward first makes up for what the clock was set back by; beyond the latest, what it jumped over is
        // unseen. It sees nothing on the way: what it jumped over in time seen before is skipped, behind or not.
        // One that brings a clock that was behind back to where it was made up for that, whether or not it came while
        // the player was away: it did not pass for real, nor did what it came back over. But where it was, the clock
        // has run on since by as much as the time that it stands for has: one that comes up to that time and short of
        // where it was, as one put right below a jump that it jumped over ahead comes, was put right, and what it
        // jumped over meanwhile may have passed.
        const TimeSpan ranOnBehind = StoodSince <= stoodFor ? stoodFor - StoodSince : TimeSpan{};
        const bool toWhatItStandsFor =
            now + Jump >= stoodFor && ranOnBehind < DateTime::MaxValue - Latest && now + Jump < Latest + ranOnBehind;
        const bool cameBack = Behind > TimeSpan{} && Position < Latest && now <= Latest + Jump &&
                              now + Jump >= Latest && !toWhatItStandsFor;
        // The time that it stood for while it was behind, up to where it jumps, passed as the game ran.
        if (wasBehind && StoodSince < std::min(stoodFor, now))
        {
            Stood.push_back(
                {StoodSince, std::min(stoodFor, now),
                 StoodReadUpTo == DateTime::MaxValue ? DateTime::MaxValue : std::max(StoodReadUpTo, Position)});
            if (Stood.size() > MostStood)
                Stood.erase(Stood.begin(), Stood.end() - MostStood);
        }
        JumpedAway = away && !cameBack;
        // Time away begun while the clock shows time that it is known to have jumped over in front of the player is
        // part of that run ahead: a set-back that puts the clock right over the jump puts it right over this too.
        const bool awayRunningAhead = away && RunsAhead();
        const bool behindAhead = wasBehind && RanAheadOver(Position);
        // Landing in what a jump forward made up for while the clock was behind, it comes back into that jump, as it
        // does when it is set back there from above.
        const std::vector<DateTime> madeUpTo = wasBehind ? MadeUpTo(now) : std::vector<DateTime>{};
        if (Position < Latest)
        {
            // Behind in time that it ran ahead over, which it shows only because it is behind, the jump made up for
            // that over what it skipped up to the time that it stood for; and so where that time lies below the top
            // of what it skipped, the clock behind by less than all of the time up to the latest.
            const DateTime skippedTo = std::min(now, Latest);
            Skipped.push_back({Position,
                               skippedTo,
                               away,
                               {},
                               behindAhead || (wasBehind && skippedTo - stoodFor > Jump)
                                   ? std::min(stoodFor, skippedTo) - Position
                                   : TimeSpan{}});
            Tidy(Skipped);
            // In front of the player, beyond the time that it stood for, it jumped ahead over time seen before: what
            // it showed there earlier it showed ahead, before it was put right, and it shows that again now only as it
            // runs ahead. That did not pass, as what lies beyond the latest did not.
            if (!away && wasBehind && stoodFor < std::min(now, Latest) && now - stoodFor > Jump)
            {
                Unseen.push_back({std::max(Position, stoodFor), std::min(now, Latest), false});
                Tidy();
            }
            // So for a clock that was not behind, and stood for where it read, in the time above it that it showed
            // ahead before it was put right, as a put-right over a jump that it had played above for longer leaves it:
            // it jumps over that as it does over what lies beyond the latest, and, while the player was away, it may
            // have passed as that may. What it jumped over unseen there stays as it was.
            if (!wasBehind)
            {
                std::vector<Stretch> aheadAgain;
                for (const PutRight& each : PutRights)
                {
                    DateTime reached = std::max(Position, each.Above);
                    const DateTime to = std::min({now, Latest, each.Upto});
                    for (const Stretch& unseen : Unseen)
                        if (unseen.To > reached && unseen.From < to)
                        {
                            if (reached < unseen.From)
                                aheadAgain.push_back({reached, unseen.From, away && !awayRunningAhead});
                            reached = std::max(reached, unseen.To);
                        }
                    if (reached < to)
                        aheadAgain.push_back({reached, to, away && !awayRunningAhead});
                }
                Unseen.insert(Unseen.end(), aheadAgain.begin(), aheadAgain.end());
                Tidy();
            }
        }
        // What it jumps over in a stretch that it jumped over in the background, below the time that it stands for,
        // the set-back counted in what it is behind, as time that may have passed: it makes up for that as for time
        // seen, or it would stand for that time twice; and so for what it jumps over of the time that it stood for as
        // it ran, whatever it had shown there. That time stays unseen: the clock never showed it, and coming back into
        // it puts it right as before.
        // Brought up to the time that it stands for and short of where it was, it was put right, and has made up for
        // all that it was behind, whatever of that it had jumped over: a set-back that put it right over a jump and
        // came inside it was behind by the part below where it came as well. Brought back to where it was, what it
        // jumped over in front of the player below that time it shows again as it did.
        TimeSpan madeUp = SeenWithin(Position, now);
        if (Behind > TimeSpan{})
        {
            const DateTime upTo = std::min(now, stoodFor);
            for (const Stretch& each : Unseen)
            {
                DateTime from = std::max(each.From, Position);
                const DateTime to = std::min(each.To, upTo);
                if (!each.Away && !toWhatItStandsFor)
                    from = std::max(from, StoodSince);
                if (from < to)
                    madeUp += to - from - each.SeenWithin(from, to);
            }
        }
        Behind -= std::min(Behind, madeUp);
        // Landing in time that it stood for as it ran, and never showed, it shows that only because it is behind, as
        // when it runs there: it is behind by what it has still to come. Time that it stood for otherwise, as time
        // away that a set-back took for time that passed, it shows as it is put right.
        if (Behind > TimeSpan{} && now >= StoodSince && now < stoodFor && IsUnseen(now))
        {
            Behind = stoodFor - now;
            cameForward = true;
        }
        // Back in a jump that made up for what the clock was behind, it is behind by what that jump had still to make
        // up there, and by what it has run on since above all that the jump went on to jump over in the background:
        // that stays as it was, unseen, but the clock no longer stands for it. As when it is set back into that jump
        // from above: the clock shows again time seen before that jump, and so the jump did not pass.
        else if (Behind > TimeSpan{} && !madeUpTo.empty() && !IsUnseen(now))
        {
            const DateTime standsFor = Shown(now);
            TimeSpan wentOn;
            for (const Stretch& each : Unseen)
                if (each.Away && each.From >= now && each.From < standsFor &&
                    std::ranges::find(madeUpTo, each.From) != madeUpTo.end())
                {
                    const DateTime to = std::min(each.To, standsFor);
                    wentOn += to - each.From - each.SeenWithin(each.From, to);
                }
            Behind -= std::min(Behind, wentOn);
        }
        // Apart from what lies beyond. What it had jumped over in front of the player and now jumps over again in the
        // background may have passed for real this time. What it had jumped over in the background and since been put
        // right into, it ran ahead over above where it came: jumped over again in front of the player, that is known
        // not to have passed, and stays so once the clock is above it; a clock that was behind jumps over that time
        // ahead only beyond the time that it stood for.
        if (JumpedAway && !awayRunningAhead)
            Pass(std::min(now, Latest));
        else if (!away)
            RunAheadAgain(wasBehind ? std::max(Position, stoodFor) : Position, std::min(now, Latest));
        if (now > Latest && now - Latest > Jump)
        {
            Cut(Latest, now);
            Unseen.push_back({Latest, now, away && !awayRunningAhead});
        }
        Tidy();
        // In front of the player, the small steps that ran ahead before the jump did not pass either. The drift
        // counts again from where the jump landed: the jump is known for what it is, and what follows it is not. But
        // the clock has just been moved on: a step that runs ahead from there, however small, did not pass either, and
        // counts as the clock runs over it, rather than once the steps add up past a jump.
        if (steady && DriftFrom && real)
            NoteDrift(now, *steady);
        // Nor, while it was behind, did those steps pass: they jumped over what they ran ahead over, and meet the jump.
        if (wasBehind && steady && BehindDriftFrom && real)
            NoteDriftBehind(now, *steady, true);
        // Read without the steady clock, the jump tells nothing of the real time: the drift counts on from where it
        // did, so that the next reading that has it counts the steps before the jump as well, however often the clock
        // is read without it.
        if (steady || away)
        {
            DriftFrom.reset();
            BehindDriftFrom.reset();
        }
        else
        {
            DriftAfterJump = DriftAfterJump || DriftFrom.has_value();
            BehindDriftAfterJump = BehindDriftAfterJump || BehindDriftFrom.has_value();
        }
        jumpedInFront = !away;
        jumpedForward = true;
    }
    // A clock that shows time nobody saw has been put right, and is behind no more, however it jumped there. One that
    // ran while behind into time that it ran ahead over shows it only because it is behind, and is so still. What it
    // jumped over in the background may have passed, and running into that puts it right as coming back into it does;
    // but not once the clock has been put right into that stretch: it ran ahead there, and showed the time that it
    // stood for when it was put right, whether or not the time away passed, so what it shows there now is as far
    // behind as it was set back since.
    if (IsUnseen(now) && !(ranBehind && RanAheadOver(now)) && !cameForward && !backInJumpFrom && !setBackIntoJump)
        Behind = {};
    // Brought forward to the time that it stands for, or further, a clock that was behind has been put right too, and
    // that is kept at once: lost with a kill, the next reading would take the whole way up from where the clock was
    // set back for one step, and read one that comes back to where it showed ahead as the set-back undone.
    if (jumpedForward && wasBehind && Behind == TimeSpan{})
        Leapt = true;
    // The time that it stands for runs on from here as the clock runs, until it comes to stand for other time.
    const DateTime stoodSince = StoodSince;
    if (Behind == TimeSpan{})
        StoodSince = now;
    else if (!ranBehind && Shown(now) != stoodFor)
        StoodSince = Shown(now);
    // Back in that jump, it stood for the time from where the jump began up to where it made up to while it was behind,
    // and shows that only because it is behind: brought forward there, it is behind by what it has still to come.
    if (backInJumpFrom && Behind > TimeSpan{})
        StoodSince = std::min(StoodSince, *backInJumpFrom);
    // What it read while it stood for that time behind, from where it came to stand for it.
    if (Behind == TimeSpan{})
        StoodReadUpTo = DateTime::MinValue;
    else if (StoodSince != stoodSince)
        StoodReadUpTo = now;
    else if (StoodReadUpTo != DateTime::MaxValue)
        StoodReadUpTo = std::max(StoodReadUpTo, now);
    Bound();
    Bound(Skipped);
    Latest = std::max(Latest, now);
    Position = now;
    // A put-right holds while the clock stays below what it had shown ahead. Put right over what it jumped over into
    // time seen above it, the clock shows that again only from where it came: the put-right holds while the clock
    // stays above there, up to where it had shown ahead to. Jumping on in front of the player, it shows again what it
    // showed ahead, and holds no more.
    // Jumped up there from below the top, not behind, it keeps what it read there ahead for a later put-right below it
    // again; a clock behind that comes forward so makes up for what it was behind. What it saw there it keeps as jumped
    // over from here on, but it read that before it was put right.
    std::vector<PutRight> holding;
    for (size_t index = 0; index < PutRights.size(); ++index)
    {
        PutRight& each = PutRights[index];
        if (!(now >= each.Above && !(now >= each.CameTo && now < each.Upto && !jumpedInFront)))
            holding.push_back(std::move(each));
        else if (jumpedForward && !wasBehind && was < each.Above)
        {
            each.SeenAbove = index < seenAbove.size() ? seenAbove[index] : TimeSpan{};
            JumpedPast.push_back(std::move(each));
        }
    }
    PutRights = std::move(holding);
    if (JumpedPast.size() > MostPutRights)
        JumpedPast.erase(JumpedPast.begin(), JumpedPast.end() - MostPutRights);
    // What it reads at or above where it came, it reads after it was put right, set back below there later or not.
    for (PutRight& each : PutRights)
        if (now >= each.CameTo)
            each.ReadUpTo = std::max(each.ReadUpTo, now);
    // Running on as time does, or a little faster, it moves on from there, as far ahead of what it lived as it was,
    // and further by what it ran while the player was away, which may have passed: what it gains by running fast
    // does not add up from reading to reading. A clock that ran slower than time, or stood still, has fallen behind
    // what it lived; one that ran fast for long, jumped ahead, was put right into what it jumped over, or was set back,
    // may be ahead or behind: none of them is the one to count from.
    if (Behind == TimeSpan{} && (now >= Latest || !IsUnseen(now)))
    {
        const TimeSpan ahead = RightAt != DateTime::MaxValue ? now - RightAt - (Lived - LivedAtRight) : TimeSpan{};
        if (ahead >= TimeSpan{} && ahead <= Reading + ranAway)
        {
            RightAt = now;
            LivedAtRight = Lived + ahead - std::min(ahead, ranAway);
        }
    }
    // The drift counts from where the clock last came back, while the game runs and the clock is not behind. What it
    // had fallen behind before the player went away it is behind still, and counts on from there; set back, or
    // behind, it counts as behind.
    if (back || Behind > TimeSpan{})
        Lagging = {};
    if (away || back || Behind > TimeSpan{})
    {
        DriftFrom = steady && !away && Behind == TimeSpan{} ? std::optional(std::pair{now, *steady}) : std::nullopt;
        DriftAfterJump = false;
        LaggedBefore = Lagging;
    }
    else if (!DriftFrom && steady)
    {
        DriftFrom = {now, *steady};
        DriftAfterJump = jumpedInFront;
        LaggedBefore = Lagging;
    }
    // While it is behind, what it runs ahead counts from where it came to be behind, was set back, or jumped, in front
    // of the player.
    if (away || Behind == TimeSpan{})
    {
        BehindDriftFrom.reset();
        BehindDriftAfterJump = false;
    }
    else if (steady && (back || !BehindDriftFrom))
    {
        BehindDriftFrom = {now, *steady};
        BehindDriftAfterJump = jumpedInFront;
    }
}

std::vector<DateTime> ClockLedger::MadeUpTo(DateTime now, bool throughAway) const
{
    std::vector<DateTime> tops;
    DateTime reached = now;
    for (const Stretch& each : Skipped)
    {
        if (each.To <= reached)
            continue;
        if (each.From > reached + Jump)
            break;
        tops.push_back(each.To);
        if (each.Away && !throughAway)
            break;
        reached = each.To;
    }
    return tops;
}

void ClockLedger::Pass(DateTime to)
{
    std::vector<Stretch> passed;
    for (const Stretch& each : Unseen)
    {
        if (each.Away || each.To <= Position || each.From >= to)
        {
            passed.push_back(each);
            continue;
        }
        const auto piece = [&](DateTime from, DateTime upTo, bool away) {
            passed.push_back(each.Piece(from, upTo));
            passed.back().Away = away;
        };
        if (each.From < Position)
            piece(each.From, Position, false);
        piece(std::max(each.From, Position), std::min(each.To, to), true);
        if (to < each.To)
            piece(to, each.To, false);
    }
    Unseen = std::move(passed);
}

void ClockLedger::RunAheadAgain(DateTime from, DateTime to)
{
    if (!(from < to))
        return;
    std::vector<Stretch> again;
    for (const Stretch& each : Unseen)
    {
        if (!each.Away || each.To <= from || each.From >= to)
        {
            again.push_back(each);
            continue;
        }
        // Where in it the clock is known to have run ahead: above where it was put right to, below the top that it
        // was put right from.
        DateTime ranFrom = DateTime::MaxValue, upTo = DateTime::MinValue;
        for (const PutRight& putRight : PutRights)
        {
            const DateTime lower = std::max({each.From, from, putRight.Landing});
            const DateTime upper = std::min({each.To, to, putRight.Above});
            if (lower < upper)
            {
                ranFrom = std::min(ranFrom, lower);
                upTo = std::max(upTo, upper);
            }
        }
        if (!(ranFrom < upTo))
        {
            again.push_back(each);
            continue;
        }
        const auto piece = [&](DateTime lower, DateTime upper, bool away) {
            again.push_back(each.Piece(lower, upper));
            again.back().Away = away;
        };
        if (each.From < ranFrom)
            piece(each.From, ranFrom, true);
        piece(ranFrom, upTo, false);
        if (upTo < each.To)
            piece(upTo, each.To, true);
    }
    Unseen = std::move(again);
}

void ClockLedger::NoteDrift(DateTime now, TimeSpan steady)
{
    const TimeSpan real = std::max(TimeSpan{}, steady - DriftFrom->second);
    const DateTime from = DriftFrom->first;
    // Fallen behind the real time since the drift began by more than a jump, running slow or standing still, the clock
    // is behind by as much, as a clock set back is: the time that it stands for has run on, and what it shows next up
    // to there it shows only because it is behind. Running on from here, it falls further behind as it runs slow.
    Lagging = std::clamp(LaggedBefore + real - (now - from), TimeSpan{}, Jump);
    if (LaggedBefore + real - (now - from) > Jump)
    {
        const TimeSpan lag = std::min(LaggedBefore + real - (now - from), AllOfTime);
        const DateTime standsFor = lag < DateTime::MaxValue - now ? now + lag : DateTime::MaxValue;
        Cut(now, standsFor);
        Latest = std::max(Latest, standsFor);
        Behind = lag;
        return;
    }
    // After a jump in front of the player, what it runs ahead counts as soon as it is more than a reading's slack;
    // once it has run as time does for as long as a jump, it has the slack of a jump again.
    if (now - from <= real + (DriftAfterJump ? Reading : Jump))
    {
        DriftAfterJump = DriftAfterJump && real < Jump;
        return;
    }
    // What the clock showed beyond the real time since the drift began did not pass: it is as if the clock had
    // jumped over it. The real time lies among the steps between readings, and only a reading shows where the clock
    // ran as time does: a stretch that the real time would begin above where the clock was last read begins there,
    // and takes in what real time the last step held beyond that, as time seen, where in it not known.
    const DateTime lower = std::min(from + real, Position);
    const TimeSpan ahead = now - from - real;
    Unseen.push_back({lower, now, false, now - lower - std::min(ahead, now - lower)});
    Tidy();
    // That is counted: the drift counts again from here, as it does from where a jump landed, and what the clock runs
    // over next as time does is seen, however often it is read. Counted from the start still, all the play after the
    // steps would lie between the real time and the clock, and be taken for time nobody saw. The clock is known to run
    // ahead: a step that runs ahead from here, however small, did not pass either.
    DriftFrom = {now, steady};
    DriftAfterJump = true;
    LaggedBefore = Lagging;
}

void ClockLedger::NoteDriftBehind(DateTime now, TimeSpan steady, bool beforeJump)
{
    const TimeSpan real = std::max(TimeSpan{}, steady - BehindDriftFrom->second);
    const DateTime from = BehindDriftFrom->first;
    // As for a clock that is not behind: with the slack of a jump, or of a reading right after a jump in front of the
    // player; the steps before a jump, without any, as the jump shows them for what they are.
    if (!beforeJump && now - from <= real + (BehindDriftAfterJump ? Reading : Jump))
    {
        BehindDriftAfterJump = BehindDriftAfterJump && real < Jump;
        return;
    }
    // Where the real time since the count began ends, or the last reading if that lies below: from there up to the
    // last reading before a jump, or up to now, it ran ahead, in time seen before. It made up for that as it ran, and
    // shows it only as it is behind. As in `NoteDrift`, what real time the last step held beyond that is taken in as
    // time seen.
    const DateTime upTo = std::min(beforeJump ? Position : now, Latest);
    const DateTime lower = std::min(from + real, Position);
    if (!(lower < upTo))
        return;
    const TimeSpan ahead = std::clamp(upTo - from - real, TimeSpan{}, upTo - lower);
    Skipped.push_back({lower, upTo, false, upTo - lower - ahead});
    Tidy(Skipped);
}

void ClockLedger::NotePutRight(DateTime now)
{
    // Set back before into time seen above the stretch, it showed ahead up to where it was set back from, as when it
    // is put right over all of it: what it read there ran on up to there, not up to where it was set back to.
    NotePutRight(now, *std::ranges::find_if(Unseen, [now](const Stretch& each) { return each.Holds(now); }),
                 DateTime::MinValue, DateTime::MaxValue, Shown(Position));
}

void ClockLedger::NotePutRight(DateTime landing, const Stretch& into, DateTime shownAgainAt, DateTime cameTo,
                               DateTime upto)
{
    Leapt = true;
    // What it showed before, it showed as much earlier than it thought: the earlier put-rights landed further back.
    // But for what it jumped over since one landed, on its way up to here: that it did not show, and being put right
    // over it now says nothing of where that one landed. Put right over such a jump before, it is no longer ahead by
    // that, whatever it left unseen below where it came then, as a clock played on above its jump leaves.
    const TimeSpan back = Position - std::min(landing, Position);
    const auto landFurtherBack = [&](PutRight& each) {
        const bool since = each.JumpedFrom != DateTime::MinValue;
        TimeSpan jumped = since ? std::clamp(each.JumpedSince, TimeSpan{}, AllOfTime) : TimeSpan{};
        for (const Stretch& unseen : Unseen)
        {
            const DateTime from = std::max(unseen.From, since ? each.JumpedFrom : each.Landing);
            const DateTime to = std::min(unseen.To, Position);
            if (from < to)
                jumped += std::min(to - from - unseen.SeenWithin(from, to), AllOfTime - jumped);
        }
        const TimeSpan further = back - std::min(back, jumped);
        each.Landing -= std::min(further, each.Landing - DateTime::MinValue);
        each.JumpedSince = jumped - std::min(jumped, back);
        each.JumpedFrom = landing;
    };
    std::ranges::for_each(PutRights, landFurtherBack);
    std::ranges::for_each(JumpedPast, landFurtherBack);
    // What it showed from the top of the stretch up to here came from a clock that ran ahead; a clock that jumped into
    // the stretch and came back without running showed nothing there.
    if (Position < into.To)
        return;
    // Put right below the top of one that it jumped back up past, the clock shows that what it read there was ahead
    // again: it holds as it stood, but for where it landed, before this one.
    std::erase_if(JumpedPast, [&](const PutRight& each) {
        if (!(landing < each.Above))
            return false;
        PutRights.push_back(each);
        return true;
    });
    PutRights.push_back({into.To, std::max(Position, upto), landing, shownAgainAt, cameTo});
    if (PutRights.size() > MostPutRights)
        PutRights.erase(PutRights.begin(), PutRights.end() - MostPutRights);
}

void ClockLedger::Cut(std::vector<Stretch>& stretches, DateTime from, DateTime to)
{
    if (!(from < to))
        return;
    std::vector<Stretch> left;
    for (const Stretch& each : stretches)
    {
        if (each.To <= from || each.From >= to)
        {
            left.push_back(each);
            continue;
        }
        if (each.From < from)
            left.push_back(each.Piece(each.From, from));
        if (to < each.To)
            left.push_back(each.Piece(to, each.To));
    }
    stretches = std::move(left);
}

void ClockLedger::Tidy(std::vector<Stretch>& stretches)
{
    // What this game writes is in time order and apart; a record from elsewhere may be anything.
    const auto apart = [](const Stretch& earlier, const Stretch& later) { return earlier.To <= later.From; };
    std::erase_if(stretches, [](const Stretch& each) { return !(each.From < each.To); });
    for (Stretch& each : stretches)
    {
        each.Seen = each.SeenWithin(each.From, each.To);
        each.MadeUp = each.EndOfMadeUp() - each.From;
        each.PlayedOut = each.EndOfPlayedOut() - each.From;
    }
    if (std::ranges::adjacent_find(stretches, std::not_fn(apart)) == stretches.end())
        return;
    std::ranges::sort(stretches, {}, &Stretch::From);
    std::vector<Stretch> joined;
    for (const Stretch& each : stretches)
    {
        if (!joined.empty() && !apart(joined.back(), each))
        {
            // Time that may have passed for real stays so when joined, and so does time seen, as far as it fits.
            Stretch& into = joined.back();
            into.To = std::max(into.To, each.To);
            into.Away = into.Away || each.Away;
            into.Seen = std::min(into.Seen + each.Seen, into.To - into.From);
            into.MadeUp = std::min(into.MadeUp + each.MadeUp, into.To - into.From);
            // What the clock was put right above stays so only below what it jumped over in the other.
            into.PlayedOut = std::min(into.PlayedOut, each.From - into.From);
        }
        else
            joined.push_back(each);
    }
    stretches = std::move(joined);
}

void ClockLedger::Bound(std::vector<Stretch>& stretches)
{
    if (stretches.size() <= MostStretches)
        return;
    // The time above the latest stays apart: joined with the stretch below, it would take in the clock's own reading,
    // and all that the clock runs over from there would be taken in as it is seen.
    if (stretches.back().To == DateTime::MaxValue)
    {
        const Stretch above = stretches.back();
        stretches.pop_back();
        Bound(stretches, MostStretches - 1);
        stretches.push_back(above);
    }
    else
        Bound(stretches, MostStretches);
}

void ClockLedger::Bound(std::vector<Stretch>& stretches, size_t most)
{
    if (stretches.size() <= most)
        return;
    // In one pass, since a record from elsewhere may bring any number: the widest gaps stay, the others are joined.
    std::vector<TimeSpan> gaps;
    for (size_t index = 1; index < stretches.size(); ++index)
        gaps.push_back(stretches[index].From - stretches[index - 1].To);
    const size_t kept = most - 1;
    std::vector<TimeSpan> widest = gaps;
    std::ranges::nth_element(widest, widest.begin() + (kept - 1), std::ranges::greater{});
    const TimeSpan least = widest[kept - 1];
    // Gaps as wide as the least kept may be many; keep only as many of them as fit.
    size_t wider = std::ranges::count_if(gaps, [least](TimeSpan gap) { return gap > least; });
    std::vector<Stretch> joined{stretches.front()};
    for (size_t index = 1; index < stretches.size(); ++index)
    {
        const TimeSpan gap = gaps[index - 1];
        if (gap > least || (gap == least && wider < kept))
        {
            wider += gap == least ? 1 : 0;
            joined.push_back(stretches[index]);
        }
        else
        {
            // The time seen between them is taken in, and kept as an amount.
            Stretch& into = joined.back();
            into.Seen += gap + stretches[index].Seen;
            into.MadeUp += stretches[index].MadeUp;
            into.To = stretches[index].To;
            into.Away = into.Away || stretches[index].Away;
        }
    }
    stretches = std::move(joined);
}

DateTime ClockLedger::Stretch::EndOfMadeUp() const
{
    // A record from elsewhere may hold any amount.
    return From < To ? From + std::clamp(MadeUp, TimeSpan{}, To - From) : From;
}

DateTime ClockLedger::Stretch::EndOfPlayedOut() const
{
    return From < To ? From + std::clamp(PlayedOut, TimeSpan{}, To - From) : From;
}

ClockLedger::Stretch ClockLedger::Stretch::Piece(DateTime from, DateTime to) const
{
    // What was taken in may have lain in any piece; what a jump made up for, and what the clock was put right above,
    // lie at the bottom.
    const auto atBottom = [&](DateTime end) { return std::clamp(end, from, to) - from; };
    return {from, to, Away, SeenWithin(from, to), atBottom(EndOfMadeUp()), atBottom(EndOfPlayedOut())};
}

TimeSpan ClockLedger::Stretch::SeenWithin(DateTime from, DateTime to) const
{
    const DateTime lower = std::max(From, from);
    const DateTime upper = std::min(To, to);
    if (!(lower < upper))
        return {};
    // A record from elsewhere may hold any amount.
    return std::clamp(Seen, TimeSpan{}, upper - lower);
}

TimeSpan ClockLedger::SeenWithin(DateTime from, DateTime to) const
{
    TimeSpan seen = to - from;
    for (const Stretch& each : Unseen)
        if (each.From < to && each.To > from)
            seen -= std::min(each.To, to) - std::max(each.From, from) - each.SeenWithin(from, to);
    return seen;
}

std::optional<DateTime> ClockLedger::PlayedThrough(DateTime begun, DateTime end, DateTime now,
                                                   std::optional<TimeSpan> begunBehindBy) const
{
    // The latest such jump first: a later one may have made up for time that the clock stood for again. A moment
    // that the clock read while it stood for that time stands for later time, as that reading of the clock behind
    // did; one read before the clock was set back stands for itself.
    const auto stood = std::ranges::find_if(std::views::reverse(Stood), [&](const StoodFor& each) {
        return (each.ReadUpTo < begun || begunBehindBy == TimeSpan{}) && each.From <= end && end < each.To;
    });
    if (stood == std::views::reverse(Stood).end())
        return std::nullopt;
    // From its top the clock ran on over what it has seen since, up to the first jump from there: what the jump that
    // made up for it jumped over began below, and it may have landed a little above, within the slack of a jump.
    const DateTime top = stood->To;
    DateTime reached = std::max(top, std::min(now, Latest));
    for (const std::vector<Stretch>* jumped : {&Unseen, &Skipped})
        for (const Stretch& each : *jumped)
            if (each.From >= top && each.From < reached &&
                each.To - each.From - each.SeenWithin(each.From, each.To) > Jump)
                reached = each.From;
    return reached;
}

DateTime ClockLedger::UnseenAboveFrom() const
{
    DateTime from = DateTime::MaxValue;
    for (const Stretch& each : Unseen)
        if (each.To == DateTime::MaxValue)
            from = std::min(from, each.From);
    return from != DateTime::MaxValue ? from : DateTime::MinValue;
}

DateTime ClockLedger::AsRead(DateTime shown) const
{
    const auto into = std::ranges::find_if(Unseen, [shown](const Stretch& each) { return each.Holds(shown); });
    if (into == Unseen.end())
        return shown;
    // What the same jump made up for meets the time that nobody saw from below, as a jump read in pieces does.
    const auto madeUp = std::ranges::find_if(
        Skipped, [&](const Stretch& each) { return each.To <= into->From && each.To + Reading >= into->From; });
    return madeUp != Skipped.end() ? madeUp->From + (shown - into->From) : shown;
}

bool ClockLedger::IsUnseen(DateTime time) const
{
    return std::ranges::any_of(Unseen, [time](const Stretch& each) { return each.Holds(time); });
}

bool ClockLedger::IsJumped(DateTime time) const
{
    return IsUnseen(time) || std::ranges::any_of(Skipped, [time](const Stretch& each) { return each.Holds(time); });
}

bool ClockLedger::IsJumpedThrough(DateTime from, DateTime to) const
{
    std::vector<Stretch> jumped = Unseen;
    jumped.insert(jumped.end(), Skipped.begin(), Skipped.end());
    std::ranges::sort(jumped, {}, &Stretch::From);
    DateTime reached = from;
    for (const Stretch& each : jumped)
        if (each.From <= reached + Reading && each.To > reached)
            reached = each.To;
    return reached > to;
}

bool ClockLedger::IsJumpedWhileRunning(DateTime time) const
{
    return std::ranges::any_of(Unseen, [time](const Stretch& each) { return !each.Away && each.Holds(time); });
}

bool ClockLedger::RunsAhead() const
{
    // What it jumped over below its reading in front of the player, and has neither run over nor jumped over again in
    // the background since: put right to within a jump of where it jumped from, it runs as time does.
    TimeSpan ahead;
    for (const Stretch& each : Unseen)
        if (!each.Away && each.From < Position)
        {
            const DateTime to = std::min(each.To, Position);
            ahead += to - each.From - each.SeenWithin(each.From, to);
        }
    return ahead > Jump;
}

bool ClockLedger::RanOutAhead(DateTime begun, DateTime end) const
{
    if (IsUnseen(end))
        return true;
    // Run out in play above such a jump, up to where the clock reads: that time it showed only as it ran ahead. Only
    // what it jumped over after `begun` shortened it, and only what it jumped over since it last came down counts:
    // above where it was put right or set back to, it ran on from there as time does.
    if (end > Position)
        return false;
    TimeSpan ahead;
    for (const Stretch& each : Unseen)
        if (each.From >= RanOnFrom)
        {
            const DateTime from = std::max(each.From, begun);
            const DateTime to = std::min(each.To, end);
            if (from < to)
                ahead += to - from - each.SeenWithin(from, to);
        }
    return ahead > Jump;
}

bool ClockLedger::RanAheadOver(DateTime time) const
{
    // A put-right into a stretch holds until the clock comes back up to its top.
    const auto into = std::ranges::find_if(Unseen, [time](const Stretch& each) { return each.Holds(time); });
    return into != Unseen.end() && (!into->Away || std::ranges::any_of(PutRights, [&](const PutRight& each) {
               return each.Above == into->To;
           }));
}

bool ClockLedger::CountsAhead(const PutRight& putRight, DateTime stored, bool asRead) const
{
    // Above where it came, up to where it reads now, it has read since; set back since, up to the latest that it read
    // there.
    return putRight.Counts(stored, asRead) &&
           !(stored > putRight.CameTo && stored <= std::max(Position, putRight.ReadUpTo));
}

TimeSpan ClockLedger::Overshoot(DateTime stored, DateTime now, bool asRead)
{
    See(now);
    const DateTime shown = Shown(now);
    // Stored by a clock that ran ahead and was put right since: it came as long before the landing as the clock ran
    // on from there, and never later than the time that the clock stands for. It holds after a kill, and however far
    // the clock has run since.
    for (const PutRight& each : PutRights)
    {
        if (!CountsAhead(each, stored, asRead))
            continue;
        // It ran on over the time seen since, but for what it only jumped over: that was seen before. And over what
        // it was put right above when it was put right into a jump since: it played that out above the jump. Jumped
        // back up past the top since, what it had seen above the top it ran on over as well, from the top up.
        TimeSpan ranOn = SeenWithin(stored, each.Upto);
        for (const Stretch& unseen : Unseen)
        {
            const DateTime from = std::max(unseen.From, stored), to = std::min(unseen.EndOfPlayedOut(), each.Upto);
            if (from < to)
                ranOn += to - from - unseen.SeenWithin(from, to);
        }
        if (const TimeSpan seenAbove =
                std::clamp(each.SeenAbove, TimeSpan{}, std::max(each.Above, each.Upto) - each.Above);
            stored < each.Above + seenAbove)
            ranOn = std::max(ranOn, each.Above + seenAbove - stored);
        for (const Stretch& skipped : Skipped)
            if (skipped.From < each.Upto && skipped.To > stored)
                ranOn -= std::min(ranOn, SeenWithin(std::max(skipped.From, stored), std::min(skipped.To, each.Upto)));
        // Nor over the jumps above its top that it was put right over, as far as it has since run over them or no
        // longer keeps them as jumped over.
        for (const Stretch& over : each.Over)
        {
            const DateTime from = std::max(over.From, stored), to = std::min(over.To, each.Upto);
            if (!(from < to))
                continue;
            const TimeSpan jumped = to - from - over.SeenWithin(from, to), unseen = to - from - SeenWithin(from, to);
            ranOn -= std::min(ranOn, std::max(TimeSpan{}, jumped - unseen));
        }
        const DateTime real = ranOn < each.Landing - DateTime::MinValue ? each.Landing - ranOn : DateTime::MinValue;
        return stored > std::min(real, shown) ? stored - std::min(real, shown) : TimeSpan{};
    }
    return stored > shown && IsUnseen(shown) ? stored - shown : TimeSpan{};
}

DateTime ClockLedger::AheadFrom(DateTime stored, DateTime now, bool asRead) const
{
    // As Overshoot finds it: above a put-right's top, that top; else a moment ahead of a clock that shows time it
    // jumped over, which the clock shows again when it comes back up to the moment itself.
    for (const PutRight& each : PutRights)
        if (CountsAhead(each, stored, asRead))
            return each.ShownAheadFrom();
    const DateTime shown = Shown(now);
    return stored > shown && IsUnseen(shown) ? stored : DateTime::MaxValue;
}

TimeSpan ClockLedger::BehindOnPutRight(DateTime stored, bool asRead) const
{
    // As Overshoot finds the put-right: where it came lies as far below where it was put right to as it was behind.
    for (const PutRight& each : PutRights)
        if (CountsAhead(each, stored, asRead))
            return each.CameTo != DateTime::MaxValue && each.Landing > each.CameTo
                       ? std::min(each.Landing - each.CameTo, Behind)
                       : TimeSpan{};
    return {};
}

bool ClockLedger::IsPutRight() const
{
    // Or put right past what it jumped over, and set back from there: the time that it stands for was jumped over. A
    // clock that is behind and has run on into time that it once jumped over shows that only as it is behind.
    const DateTime shown = Shown(Position);
    if (Behind > TimeSpan{})
        return shown < Latest && IsUnseen(shown);
    return IsUnseen(Position);
}

bool ClockLedger::IsPutRightBelowJumps() const
{
    // Put right so, it came to time seen above the first of them, or a little below where that brings it, as a clock
    // put right by hand may; what it was put right over above that it keeps as it stood, and still jumped over until
    // it runs there.
    if (Behind > Jump || PutRights.empty() || IsUnseen(Position))
        return false;
    const PutRight& last = PutRights.back();
    return last.CameTo <= Position && std::ranges::any_of(last.Over, [this](const Stretch& each) {
               return each.From > Position && IsUnseen(each.From);
           });
}

DateTime ClockLedger::Shown(DateTime now) const
{
    return Behind < DateTime::MaxValue - now ? now + Behind : DateTime::MaxValue;
}

bool ClockLedger::JumpedBackUpTo(DateTime top) const
{
    // What the clock runs over is seen: the time just below the top is still unseen only if the clock jumped past it.
    // A jump while the player was away may have been time passing for real, as running there would have been.
    return top != DateTime::MaxValue && Position >= top && !JumpedAway && IsUnseen(top - TimeSpan::FromTicks(1)) &&
           !PutRightPast(top);
}

bool ClockLedger::PutRightPast(DateTime top) const
{
    // What the clock jumped over just below the top, unseen or skipped, is what the jump back up jumped over: put
    // right into it, or over it into time seen above it, the clock came to the top or above. Below where it came, that
    // stays jumped over as the clock runs on from there.
    if (top == DateTime::MaxValue || top == DateTime::MinValue)
        return false;
    const DateTime below = top - TimeSpan::FromTicks(1);
    const auto cameFrom = [below](const PutRight& putRight, const std::vector<Stretch>& jumped) {
        return std::ranges::any_of(jumped, [&](const Stretch& each) {
            return each.Holds(below) && (each.To >= putRight.Landing || each.To == putRight.Above);
        });
    };
    return std::ranges::any_of(PutRights, [&](const PutRight& putRight) {
        return putRight.Landing >= top && (cameFrom(putRight, Unseen) || cameFrom(putRight, Skipped));
    });
}
} // namespace Velmora
