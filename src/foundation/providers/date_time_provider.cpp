#include "foundation/providers/date_time_provider.h"

namespace Velmora
{
DateTime DateTimeProvider::Settled(DateTime stored) const
{
    if (ledger == nullptr)
        return stored;
    const DateTime utc = stored.Kind() == DateTimeKind::Local ? stored.ToUniversalTime() : stored;
    return stored - ledger->Overshoot(utc, UtcNow());
}

void DateTimeProvider::KeepCount(ClockLedger* record)
{
    ledger = record;
    previous = record != nullptr && record->Position != DateTime::MinValue ? record->Position : UtcNow();
    See();
}

void DateTimeProvider::StopCount(const ClockLedger* record)
{
    if (ledger == record)
        ledger = nullptr;
}

void DateTimeProvider::See() const
{
    if (ledger != nullptr)
        ledger->See(UtcNow());
}
} // namespace Velmora
