#pragma once

#include "foundation/time/clock_ledger.h"
#include "foundation/time/date_time.h"

namespace Velmora
{
/// The calendar clock, as models receive it. May be read from any thread.
class IDateTimeProvider
{
public:
    virtual ~IDateTimeProvider() = default;

    virtual DateTime UtcNow() const = 0;
    virtual DateTime Now() const = 0;
    /// The local date at midnight.
    virtual DateTime Today() const = 0;
    /// `stored`, a moment read from this clock earlier (UTC or local), as it counts now: one that lies ahead because
    /// the clock ran ahead and has since been put right counts as now. A clock that keeps no count of what it showed
    /// returns it as it is. Main thread only.
    virtual DateTime Settled(DateTime stored) const { return stored; }
};

/// The device's clock.
class DateTimeProvider : public IDateTimeProvider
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
    DateTime Settled(DateTime stored) const override;

    /// Keeps count of what the clock shows in `record`, a part of the save, until it is given another or none. Main
    /// thread only, as is `See`, which notes the time it shows.
    void KeepCount(ClockLedger* record);
    /// Stops counting in `record`, unless another has been given since.
    void StopCount(const ClockLedger* record);
    void See() const;
    /// The clock's last reading before the count was given, which was the end of the last session; now without one.
    DateTime PreviousReading() const { return ledger != nullptr ? previous : UtcNow(); }
    /// Whether the clock shows time that it jumped over unseen, and so has been put right. Main thread only.
    bool IsPutRight(DateTime now) const { return ledger != nullptr && ledger->IsUnseen(now); }

private:
    ClockLedger* ledger = nullptr;
    DateTime previous;
};
} // namespace Velmora
