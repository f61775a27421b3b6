#pragma once

#include "foundation/prelude.h"
#include "foundation/time/providers.h"

#include <string>

namespace Fennowick
{

/// The game's calendar clock, handed to every model that needs the real date.
class DateTimeProvider final : public IDateTimeProvider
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

namespace DateTimeExtensions2
{

/// Whole days since 0001-01-01 on the time's own clock, so pass local time to count the player's days.
inline int DaysSinceBeginning(DateTime dateTime)
{
    return static_cast<int>(dateTime.Ticks() / TimeSpan::TicksPerDay);
}

}

/// A plain id, for records that need no more.
struct SerializableId
{
    std::string Id;

    static void Describe(auto& fields, auto& self) { fields("id", self.Id); }
};

}
