#pragma once

#include "engine/core/record.h"

namespace Fennowick
{

/// The places in the game that offer a rewarded advertisement. Saves and the advertisement service know them by name.
enum class AdSource
{
    Tests = -1,
    Unknown,
    Hack,
    IdleReward,
    InvestorReward,
    ExtraGuests,
    ExpressRounds,
    ProductionMultiplier,
    CityBoost,
    DailyReward,
};
DESCRIBE_ENUM(AdSource, Tests, Unknown, Hack, IdleReward, InvestorReward, ExtraGuests, ExpressRounds,
              ProductionMultiplier, CityBoost, DailyReward)

}
