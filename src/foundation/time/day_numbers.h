#pragma once

#include "foundation/prelude.h"
#include "foundation/providers/date_time_provider.h"

#include <string>

namespace Fennowick
{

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
