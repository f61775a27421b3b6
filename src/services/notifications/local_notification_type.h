#pragma once

#include "engine/core/record.h"

namespace Fennowick
{

/// The kinds of reminder that the game schedules. Remote settings name them by number.
enum class LocalNotificationType
{
    Invalid = -1,
    IdleRewardCap,
    DailyReturn,
    ProductionMultiplier,
    BetweenTennisAndAthletics,
    BetweenTennisAndAthleticsExtra,
    BetweenAthleticsAndPool,
    SportsCalendarScheduleReady,
    DailyReward,
    DailyRewardExpiring,
    DailyRewardNotCollected,
};
DESCRIBE_ENUM(LocalNotificationType, Invalid, IdleRewardCap, DailyReturn, ProductionMultiplier,
              BetweenTennisAndAthletics, BetweenTennisAndAthleticsExtra, BetweenAthleticsAndPool,
              SportsCalendarScheduleReady, DailyReward, DailyRewardExpiring, DailyRewardNotCollected)

}
