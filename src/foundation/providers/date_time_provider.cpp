#include "foundation/providers/date_time_provider.h"

#include "engine/core/clock.h"
#include "foundation/util/saturate.h"

#include <algorithm>

namespace Velmora
{
DateTime CountedClock::Settled(DateTime stored, bool asRead) const
{
    ClockLedger* seen = Seen();
    if (seen == nullptr)
        return stored;
    const DateTime utc = stored.Kind() == DateTimeKind::Local ? stored.ToUniversalTime() : stored;
    return stored - seen->Overshoot(utc, UtcNow(), asRead);
}

TimeSpan IDateTimeProvider::Settle(DateTime& anchor, std::vector<ClockSettlement>& made,
                                   std::span<DateTime* const> reckoned, std::optional<DateTime> shown,
                                   bool followsBehind) const
{
    const TimeSpan back = Unsettle(made, followsBehind);
    if (back != TimeSpan{})
    {
        anchor += back;
        for (DateTime* each : reckoned)
            *each += back;
    }
    // While the clock shows again what it showed ahead, what was stored then counts as it stood.
    if (std::ranges::any_of(made, &ClockSettlement::Undone))
        return back;
    // Put right again into what it jumped over, before it came back up to where it showed the moment ahead from, the
    // clock lands the earlier put-rights further back: the moment as it was read, which they moved, moves with them.
    // Where a move is taken back from is kept apart from the moment (`shown`), the moment as read is not known.
    if (!shown && !made.empty())
    {
        std::int64_t kept = 0;
        for (const ClockSettlement& each : made)
            kept = SaturatingAdd(kept, each.Shift.Ticks());
        const DateTime read = made.front().Stored;
        const DateTime readThere = anchor.Kind() == DateTimeKind::Local ? read.ToLocalTime() : read;
        const TimeSpan due =
            Settled(readThere, true) - readThere - (followsBehind ? TimeSpan{} : BehindOnPutRight(readThere, true));
        if (due + ClockLedger::Jump < TimeSpan::FromTicks(kept))
        {
            const TimeSpan more = due - TimeSpan::FromTicks(kept);
            anchor += more;
            for (DateTime* each : reckoned)
                *each += more;
            made.front().Shift += more;
            return TimeSpan::FromTicks(SaturatingAdd(back.Ticks(), more.Ticks()));
        }
    }
    // With no move kept, it stands as it was read.
    const bool asRead = made.empty();
    const DateTime stored = anchor;
    TimeSpan shift = Settle(anchor, reckoned, asRead);
    // Put right to a little below where it should be, the clock shows time as it does now: what counts from its
    // readings counts from there.
    if (const TimeSpan behind =
            followsBehind || shown || shift == TimeSpan{} ? TimeSpan{} : BehindOnPutRight(stored, asRead);
        behind > TimeSpan{})
    {
        anchor -= behind;
        for (DateTime* each : reckoned)
            *each -= behind;
        shift -= behind;
    }
    NoteSettled(made, stored, shift, shown.value_or(stored), asRead);
    return TimeSpan::FromTicks(SaturatingAdd(back.Ticks(), shift.Ticks()));
}

TimeSpan IDateTimeProvider::FollowBehind(TimeSpan& followed, std::span<DateTime* const> moments) const
{
    const TimeSpan behind = Behind();
    if (behind == followed)
        return {};
    const TimeSpan by = followed - behind;
    for (DateTime* each : moments)
        *each += by;
    followed = behind;
    return by;
}

void IDateTimeProvider::NoteSettled(std::vector<ClockSettlement>& made, DateTime stored, TimeSpan shift, DateTime shown,
                                    bool asRead) const
{
    const DateTime ahead = AheadFrom(stored, asRead);
    if (shift == TimeSpan{} || ahead == DateTime::MaxValue)
        return;
    const DateTime shownUtc = shown.Kind() == DateTimeKind::Local ? shown.ToUniversalTime() : shown;
    // Put right to past where the move is taken back from, as real time ran on over it meanwhile, the clock shows that
    // as time that passed, not again: the move holds until the clock jumps back up to where it showed the moment ahead
    // from, and for good once it has run on up there.
    const DateTime until = shownUtc > UtcNow() ? std::min(ahead, shownUtc) : ahead;
    made.push_back({shift, until, shownUtc});
}

TimeSpan IDateTimeProvider::Unsettle(std::vector<ClockSettlement>& made, bool followsBehind) const
{
    // A put-right moves a moment back: a move forward comes from no put-right, and is let go. Beyond what the clock
    // keeps of its put-rights, the oldest moves hold for good.
    std::erase_if(made, [](const ClockSettlement& each) { return each.Shift >= TimeSpan{}; });
    if (made.size() > ClockLedger::MostPutRights)
        made.erase(made.begin(), made.end() - ClockLedger::MostPutRights);
    const DateTime now = UtcNow();
    std::int64_t move = 0;
    std::erase_if(made, [&](ClockSettlement& each) {
        if (each.Undone)
        {
            // Back below where it showed that time ahead, the move holds again, as it did before the clock jumped;
            // set back into time seen instead, what follows that has moved back with it.
            // Put right into the jump that took it back up there, to there or above, the clock shows that time as
            // time that passed: the move holds again, and for good.
            const bool pastUntil = each.Until <= now && PutRightPast(each.Until);
            if ((each.Until > now && (!followsBehind || IsPutRight())) || pastUntil)
            {
                move = SaturatingAdd(move, each.Shift.Ticks());
                each.Undone = false;
                each.Held = pastUntil;
            }
            return false;
        }
        // While the clock is behind, the time that it stands for runs on as time does: come up there so, the move
        // holds for good, as when the clock itself runs up there; it is let go once the clock comes up there too.
        const TimeSpan behind = Behind();
        if (behind > TimeSpan{} && behind < DateTime::MaxValue - now && now + behind >= each.Until)
            each.Held = true;
        if (each.Until > now)
            return false;
        // Held for good, it is let go, but for the latest: what it settled may lie where readings ahead lie too, and
        // with no move kept, it would count as read, and move again.
        if (each.Held || !JumpedBackUpTo(each.Until))
        {
            each.Held = true;
            return &each != &made.back();
        }
        if (each.Stored > now)
            return false;
        move = SaturatingSubtract(move, each.Shift.Ticks());
        each.Undone = true;
        return false;
    });
    return TimeSpan::FromTicks(move);
}

DateTime CountedClock::AheadFrom(DateTime stored, bool asRead) const
{
    ClockLedger* seen = Seen();
    if (seen == nullptr)
        return DateTime::MaxValue;
    return seen->AheadFrom(stored.Kind() == DateTimeKind::Local ? stored.ToUniversalTime() : stored, UtcNow(), asRead);
}

TimeSpan CountedClock::BehindOnPutRight(DateTime stored, bool asRead) const
{
    const ClockLedger* seen = Seen();
    if (seen == nullptr)
        return {};
    return seen->BehindOnPutRight(stored.Kind() == DateTimeKind::Local ? stored.ToUniversalTime() : stored, asRead);
}

bool CountedClock::JumpedBackUpTo(DateTime until) const
{
    const ClockLedger* seen = Seen();
    return seen != nullptr && seen->JumpedBackUpTo(until);
}

bool CountedClock::PutRightPast(DateTime until) const
{
    const ClockLedger* seen = Seen();
    return seen != nullptr && seen->PutRightPast(until);
}

TimeSpan CountedClock::Behind() const
{
    const ClockLedger* seen = Seen();
    return seen != nullptr ? seen->Behind : TimeSpan{};
}

bool CountedClock::Unseen(DateTime time) const
{
    // A moment of a clock set back lies as far before the time it stands for.
    const ClockLedger* seen = Seen();
    return seen != nullptr && seen->IsUnseen(time + seen->Behind);
}

bool CountedClock::RanOutAhead(DateTime begun, DateTime end) const
{
    // As for `Unseen`: a moment of a clock set back lies as far before the time it stands for.
    const ClockLedger* seen = Seen();
    return seen != nullptr && seen->RanOutAhead(begun + seen->Behind, end + seen->Behind);
}

bool CountedClock::IsPutRight() const
{
    const ClockLedger* seen = Seen();
    return seen != nullptr && seen->IsPutRight();
}

bool CountedClock::IsPutRightBelowJumps() const
{
    const ClockLedger* seen = Seen();
    return seen != nullptr && seen->IsPutRightBelowJumps();
}

DateTime CountedClock::AsRead(DateTime shown) const
{
    const ClockLedger* seen = Seen();
    return seen != nullptr ? seen->AsRead(shown) : shown;
}

namespace
{
/// Of `stretches`, what lies from `from` to `to`, cut to that span: less the time seen that a joined stretch took in,
/// as far as it fits there, which was played.
std::vector<ClockLedger::Stretch> Between(const std::vector<ClockLedger::Stretch>& stretches, DateTime from,
                                          DateTime to)
{
    std::vector<ClockLedger::Stretch> between;
    for (const ClockLedger::Stretch& each : stretches)
    {
        const DateTime lower = std::max(each.From, from);
        const DateTime upper = std::min(each.To, to) - each.SeenWithin(from, to);
        if (lower < upper)
            between.push_back({lower, upper, each.Away});
    }
    return between;
}
}

std::vector<ClockLedger::Stretch> CountedClock::Jumped(DateTime from, DateTime to) const
{
    const ClockLedger* seen = Seen();
    return seen != nullptr ? Between(seen->Unseen, from, to) : std::vector<ClockLedger::Stretch>{};
}

std::vector<ClockLedger::Stretch> CountedClock::Skipped(DateTime from, DateTime to) const
{
    const ClockLedger* seen = Seen();
    return seen != nullptr ? Between(seen->Skipped, from, to) : std::vector<ClockLedger::Stretch>{};
}

bool CountedClock::JumpedOver(DateTime moment) const
{
    const ClockLedger* seen = Seen();
    return seen != nullptr && seen->IsJumped(moment);
}

bool CountedClock::JumpedOverAll(DateTime from, DateTime to) const
{
    const ClockLedger* seen = Seen();
    return seen != nullptr && seen->IsJumpedThrough(from, to);
}

namespace
{
/// Down through `jumped`, the stretches that meet or lie less than a reading apart, from `moment`, as
/// `IsJumpedThrough` goes up through them: taken by their tops, latest first, one that ends below where the way down
/// has come cannot lead further. The first step down, from `moment`, may cross as much as `first`; and any step as much
/// as what is left of `across`, the time seen between them that the way down may cross in all. A stretch that took in
/// more than a reading of time seen, where in it is not known (as one joined from stretches that lay apart), leads down
/// to its start but no further: that time may lie just above the start, and what meets the stretch below then came in
/// another jump.
DateTime DownThrough(std::vector<ClockLedger::Stretch> jumped, DateTime moment, TimeSpan first = ClockLedger::Reading,
                     TimeSpan across = {})
{
    std::ranges::sort(jumped, std::ranges::greater{}, &ClockLedger::Stretch::To);
    DateTime reached = moment;
    DateTime lowest = moment;
    bool stepped = false;
    for (const ClockLedger::Stretch& each : jumped)
    {
        if (!(each.From < reached))
            continue;
        const TimeSpan between = std::max(TimeSpan{}, reached - each.To);
        if (each.To + (stepped ? ClockLedger::Reading : first) < reached)
        {
            if (between >= across)
                continue;
            across -= between;
        }
        stepped = true;
        if (each.SeenWithin(each.From, each.To) > ClockLedger::Reading)
        {
            lowest = std::min(lowest, each.From);
            across = {};
        }
        else
            reached = each.From;
    }
    return std::min(reached, lowest);
}
}

DateTime CountedClock::JumpedDownFrom(DateTime moment, TimeSpan across) const
{
    const ClockLedger* seen = Seen();
    if (seen == nullptr || !seen->IsJumped(moment))
        return DateTime::MaxValue;
    // Unseen or skipped alike.
    std::vector<ClockLedger::Stretch> jumped = seen->Unseen;
    jumped.insert(jumped.end(), seen->Skipped.begin(), seen->Skipped.end());
    return DownThrough(std::move(jumped), moment, ClockLedger::Reading, across);
}

DateTime CountedClock::JumpedFrom(DateTime moment) const
{
    return JumpedDownFrom(moment, {});
}

DateTime CountedClock::JumpsFrom(DateTime moment) const
{
    return JumpedDownFrom(moment, ClockLedger::Jump);
}

DateTime CountedClock::UnseenFrom(DateTime moment) const
{
    const ClockLedger* seen = Seen();
    if (seen == nullptr || !seen->IsUnseen(moment))
        return moment;
    // Across what the clock has run over since it came there, as long as that is less than a jump.
    return DownThrough(seen->Unseen, moment, ClockLedger::Jump);
}

DateTime CountedClock::RanOnFrom() const
{
    const ClockLedger* seen = Seen();
    return seen != nullptr ? seen->RanOnFrom : DateTime::MaxValue;
}

std::optional<TimeSpan> CountedClock::Lived() const
{
    const ClockLedger* seen = Seen();
    return seen != nullptr ? std::optional(seen->Lived) : std::nullopt;
}

std::optional<std::pair<DateTime, TimeSpan>> CountedClock::RightAt() const
{
    const ClockLedger* seen = Seen();
    if (seen == nullptr || seen->RightAt == DateTime::MaxValue)
        return std::nullopt;
    return std::pair{seen->RightAt, seen->LivedAtRight};
}

std::optional<DateTime> CountedClock::PlayedThrough(DateTime begun, DateTime end,
                                                    std::optional<TimeSpan> begunBehindBy) const
{
    const ClockLedger* seen = Seen();
    return seen != nullptr ? seen->PlayedThrough(begun, end, UtcNow(), begunBehindBy) : std::nullopt;
}

void DateTimeProvider::KeepCount(ClockLedger* record)
{
    ledger = record;
    // As far as the record can say: a record from elsewhere may hold anything.
    previousBehind = record != nullptr && record->Latest != DateTime::MinValue
                         ? std::clamp(record->Behind, TimeSpan{}, DateTime::MaxValue - DateTime::MinValue)
                         : TimeSpan{};
    // What the clock jumped over since the count was last kept passed between runs.
    if (ledger != nullptr)
        ledger->See(UtcNow(), true);
}

void DateTimeProvider::StopCount(const ClockLedger* record)
{
    if (ledger == record)
        ledger = nullptr;
}

ClockLedger* DateTimeProvider::Seen() const
{
    // While the game runs, the frames' real time tells how fast the clock should run.
    if (ledger != nullptr)
        ledger->See(UtcNow(), away,
                    away ? std::nullopt : std::optional(TimeSpan::FromSeconds(Engine::Time::RealTime())));
    return ledger;
}

bool DateTimeProvider::TakeLeap()
{
    See();
    return ledger != nullptr && std::exchange(ledger->Leapt, false);
}

void DateTimeProvider::See() const
{
    Seen();
}

void DateTimeProvider::Away(bool leaves)
{
    // Coming back, the jump is seen as time away before anything follows it.
    See();
    away = leaves;
}
} // namespace Velmora
