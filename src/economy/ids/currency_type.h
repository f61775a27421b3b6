#pragma once

#include "foundation/prelude.h"

namespace Fennowick
{
/// Soft currency is the money of one city; hard currency is shared by all of
/// them.
enum class CurrencyType
{
    Soft,
    Hard,
};
DESCRIBE_ENUM(CurrencyType, Soft, Hard)

/// Where an earning came from; the wallets pass it on with their earn events.
enum class CurrencyEarnSource
{
    Unknown,
    Shop,
    Hack,
    Workstation,
    IdleReward,
    InvestorRewards,
    TimedGenerator,
    ExpressRounds,
    Tutorial,
    Prestige,
    Quests,
    Calendar,
    DailyReward,
    CurrencyExchange,
    FindTobbin,
    FoilCard,
};
DESCRIBE_ENUM(CurrencyEarnSource, Unknown, Shop, Hack, Workstation, IdleReward, InvestorRewards, TimedGenerator,
              ExpressRounds, Tutorial, Prestige, Quests, Calendar, DailyReward, CurrencyExchange, FindTobbin, FoilCard)
} // namespace Fennowick
