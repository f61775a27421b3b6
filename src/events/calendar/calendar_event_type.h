#pragma once

#include "engine/core/record.h"

namespace Fennowick
{

/// What a sports event boosts: a venue's income, the pace of its rounds, or the guests of the whole city.
enum class CalendarEventType
{
    Income,
    RoundTime,
    GuestRate,
};
DESCRIBE_ENUM(CalendarEventType, Income, RoundTime, GuestRate)

}
