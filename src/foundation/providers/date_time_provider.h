#pragma once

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
};
} // namespace Velmora
