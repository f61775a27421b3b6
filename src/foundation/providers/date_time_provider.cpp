#include "foundation/providers/date_time_provider.h"

#include "engine/core/clock.h"

#include <algorithm>

namespace Velmora
{
DateTime CountedClock::Settled(DateTime stored) const
{
    ClockLedger* seen = Seen();
    if (seen == nullptr)
        return stored;
    const DateTime utc = stored.Kind() == DateTimeKind::Local ? stored.ToUniversalTime() : stored;
    return stored - seen->Overshoot(utc, UtcNow());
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

bool CountedClock::IsPutRight() const
{
    const ClockLedger* seen = Seen();
    return seen != nullptr && seen->IsUnseen(seen->Position);
}

std::vector<ClockLedger::Stretch> CountedClock::Jumped(DateTime from, DateTime to) const
{
    std::vector<ClockLedger::Stretch> jumped;
    if (const ClockLedger* seen = Seen())
        for (const ClockLedger::Stretch& each : seen->Unseen)
            if (each.From < to && from < each.To)
                jumped.push_back({std::max(each.From, from), std::min(each.To, to), each.Away});
    return jumped;
}

bool CountedClock::JumpedOver(DateTime moment) const
{
    const ClockLedger* seen = Seen();
    return seen != nullptr && seen->IsJumped(moment);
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
