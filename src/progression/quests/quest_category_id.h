/*
 * Numbers the things a quest can measure and declares the lookups for their texts. Each city has a
 * run of seven values: its venue count, its entrance and five ticket levels. Three advertisement
 * categories stand between the first city and the second. The values carry meaning outside the
 * code, so a new category belongs at the end, where it shifts no existing number.
 */
#pragma once

#include "engine/core/record.h"

#include <string>

namespace Fennowick
{

/// What a quest measures. The remote list and the terms of the texts use these numbers.
enum class QuestCategoryId
{
    // Values without a number count on from the one above: the entrance is 1 and the fifth ticket
    // level, soccer, is 6.
    HarbourdaleReachStadium = 0,
    HarbourdaleEntranceEfficiencyLevel,
    TennisTicketLevel,
    AthleticsTicketLevel,
    PoolTicketLevel,
    RacingTicketLevel,
    SoccerTicketLevel,
    // These three, 7 to 9, belong to no city and follow the uses of an advertisement placement.
    VipAdUses = 7,
    CityBoostAdUses,
    AdvertisementCampaignAdUses,
    SummerCityReachStadium = 10,
    SummerCityEntranceEfficiencyLevel,
    BeachVolleyTicketLevels,
    BeachSoccerTicketLevel,
    SurfingTicketLevel,
    SailingTicketLevel,
    BmxTicketLevel,
    SnowlandReachStadium = 17,
    SnowlandEntranceEfficiencyLevel,
    SkiingTicketLevel,
    BobsledTicketLevel,
    FigureSkatingTicketLevel,
    HockeyTicketLevel,
    SnowballFightTicketLevel,
    ExtremeTownReachStadium = 24,
    ExtremeTownEntranceEfficiencyLevel,
    ClimbingTicketLevel,
    RaftingTicketLevel,
    SkateboardingTicketLevel,
    ZorbingTicketLevel,
    SkydivingFightTicketLevel,
    SpringTownReachStadium = 31,
    SpringTownEntranceEfficiencyLevel,
    BasketballTicketLevel,
    BaseballTicketLevel,
    EquestrianismTicketLevel,
    GolfTicketLevel,
    AmericanFootballTicketLevel,
    // The last run goes from 38 to 44. Its ticket levels do not stand in venue order; the table in
    // the quest factories gives that order.
    FightingCityReachStadium = 38,
    FightingCityEntranceEfficiencyLevel,
    MMATicketLevel,
    KungFuTicketLevel,
    WrestlingTicketLevel,
    FencingTicketLevel,
    BoxingTicketLevel,
};
// Repeats the names above, so a new category must be added here too.
DESCRIBE_ENUM(QuestCategoryId, HarbourdaleReachStadium, HarbourdaleEntranceEfficiencyLevel, TennisTicketLevel,
              AthleticsTicketLevel, PoolTicketLevel, RacingTicketLevel, SoccerTicketLevel, VipAdUses, CityBoostAdUses,
              AdvertisementCampaignAdUses, SummerCityReachStadium, SummerCityEntranceEfficiencyLevel,
              BeachVolleyTicketLevels, BeachSoccerTicketLevel, SurfingTicketLevel, SailingTicketLevel, BmxTicketLevel,
              SnowlandReachStadium, SnowlandEntranceEfficiencyLevel, SkiingTicketLevel, BobsledTicketLevel,
              FigureSkatingTicketLevel, HockeyTicketLevel, SnowballFightTicketLevel, ExtremeTownReachStadium,
              ExtremeTownEntranceEfficiencyLevel, ClimbingTicketLevel, RaftingTicketLevel, SkateboardingTicketLevel,
              ZorbingTicketLevel, SkydivingFightTicketLevel, SpringTownReachStadium, SpringTownEntranceEfficiencyLevel,
              BasketballTicketLevel, BaseballTicketLevel, EquestrianismTicketLevel, GolfTicketLevel,
              AmericanFootballTicketLevel, FightingCityReachStadium, FightingCityEntranceEfficiencyLevel,
              MMATicketLevel, KungFuTicketLevel, WrestlingTicketLevel, FencingTicketLevel, BoxingTicketLevel)

namespace QuestCategoryIdExtensions
{

std::string ToLocalizedString(QuestCategoryId id);
/// A pattern whose {0} takes the goal.
std::string ToDescriptionString(QuestCategoryId id);

}

}
