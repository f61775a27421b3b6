#pragma once

#include "economy/ids/map_id.h"
#include "economy/ids/workstation_id.h"
#include "foundation/number/number.h"

#include <algorithm>
#include <vector>

// The remote balance, record by record. In every table of levels the row at
// position i serves level i + 1, and its prices are those of going on to the
// next level.
namespace Fennowick
{
struct MapGuestSettingsData
{
    /// Every guest is a figure that is drawn and walked each frame, and the city keeps room for all of them when it
    /// opens. The busiest city we ship holds 300; ten times that is as many as a phone can hold and draw.
    static constexpr int MostGuests = 3000;

    /// The city score at which guests come at the highest rate.
    int MaxScore = 0;
    int GuestRateMin = 0; // per minute
    int GuestRateMax = 0; // per minute
    int MaxGuests = 0;

    bool operator==(const MapGuestSettingsData&) const = default;

    static void Require(Needs& needs, const MapGuestSettingsData& self)
    {
        needs.Positive("interestScoreMax", self.MaxScore);
        // The rate rises with the score from the one to the other: the other way round, a better city draws fewer.
        needs.Ordered("guestsRateMin", self.GuestRateMin, "guestsRateMax", self.GuestRateMax);
        needs.Count("maxGuests", self.MaxGuests, MostGuests, "as many guests as a phone can hold and draw at once");
    }

    static void Describe(auto& fields, auto& self)
    {
        fields("interestScoreMax", self.MaxScore)("guestsRateMin", self.GuestRateMin);
        fields("guestsRateMax", self.GuestRateMax)("maxGuests", self.MaxGuests);
    }
};

/// How many points of interest each level is worth, and how interest turns into
/// guests.
struct GeneralGameSettingsData
{
    int IncomeUpgradeScoreValue = 0;
    int QueueUpgradeScoreValue = 0;
    int CapacityUpgradeScoreValue = 0;
    MapGuestSettingsData GuestSettings;

    bool operator==(const GeneralGameSettingsData&) const = default;

    /// A venue's score is the sum of its three levels times these points, counted in an `int`.
    static void Require(Needs& needs, const GeneralGameSettingsData& self);

    static void Describe(auto& fields, auto& self)
    {
        fields("ticketUpgradeScoreValue", self.IncomeUpgradeScoreValue);
        fields("queueUpgradeScoreValue", self.QueueUpgradeScoreValue);
        fields("capacityUpgradeScoreValue", self.CapacityUpgradeScoreValue);
        fields("guestSettingsData", self.GuestSettings);
    }
};

/// A queue size or loop time of 0 means that this upgrade has no such level.
struct EntranceLevelBalanceData
{
    int Level = 0;
    int QueueSize = 0;
    Number QueueCost;
    float LoopTime = 0; // seconds
    Number LoopTimeCost;

    bool operator==(const EntranceLevelBalanceData&) const = default;

    static void Describe(auto& fields, auto& self)
    {
        fields("level", self.Level)("queueSize", self.QueueSize)("queueCost", self.QueueCost);
        fields("loopTime", self.LoopTime)("loopTimeCost", self.LoopTimeCost);
    }
};

struct EntranceBalanceData
{
    /// The price of a ticket, in seconds of the venues' production.
    float Production = 0;
    std::vector<EntranceLevelBalanceData> LevelBalances;

    bool operator==(const EntranceBalanceData&) const = default;

    /// The gate has four lanes, and each queue level opens one more: a fifth would be paid for and open nothing.
    static constexpr int Lanes = 4;

    /// The counted levels are the leading rows, so the first must be one of each, and none may follow a row of 0.
    static void Require(Needs& needs, const EntranceBalanceData& self);

    static void Describe(auto& fields, auto& self)
    {
        fields("ticketPriceProductionSeconds", self.Production)("upgrades", self.LevelBalances);
    }
};

/// A queue size or seat count of 0 means that this upgrade has no such level.
struct WorkstationLevelBalanceData
{
    /// The longest line that a venue can wear is 66 units long, and a guest takes 2.55 of it: 25 guests.
    static constexpr int MostQueuePlaces = 25;
    /// The largest grandstand that a venue can wear has 30 seats.
    static constexpr int MostSeats = 30;

    int Level = 0;
    int QueueSize = 0;
    Number QueueCost;
    int CapacityCount = 0;
    Number CapacityCost;

    bool operator==(const WorkstationLevelBalanceData&) const = default;

    /// Each queue level must be drawn by a line, and each seat by a grandstand, that the venue can wear.
    static void Require(Needs& needs, const WorkstationLevelBalanceData& self)
    {
        needs.Count("queueSize", self.QueueSize, MostQueuePlaces, "the places of the longest line that a venue wears");
        needs.Count("capacityCount", self.CapacityCount, MostSeats,
                    "the seats of the largest grandstand that a venue wears");
    }

    static void Describe(auto& fields, auto& self)
    {
        fields("level", self.Level)("queueSize", self.QueueSize)("queueCost", self.QueueCost);
        fields("capacityCount", self.CapacityCount)("capacityCost", self.CapacityCost);
    }
};

/// An income level that multiplies the venue's income.
struct WorkstationLevelBonusData
{
    int Level = 0;
    float Bonus = 0;

    bool operator==(const WorkstationLevelBonusData&) const = default;

    /// The income grows by it at that level, and never falls.
    static void Require(Needs& needs, const WorkstationLevelBonusData& self) { needs.Growth("bonus", self.Bonus); }

    static void Describe(auto& fields, auto& self) { fields("level", self.Level)("bonus", self.Bonus); }
};

struct WorkstationBalanceData
{
    /// The cost and income tables are built for every level, in every city.
    static constexpr int MostLevels = 10000;

    WorkstationId Id{};
    int MaxLevel = 0;
    /// The price of income level 2; each further level costs `CostIncrease` times
    /// the one before.
    Number BaseCost;
    float CostIncrease = 0;
    /// What a guest pays at level 1; each level adds `IncomeIncrease`, scaled by
    /// the bonuses reached.
    Number BaseIncome;
    Number IncomeIncrease;
    float GenerationTime = 0; // seconds a round
    /// The venue is locked in cities before this one.
    MapId MinimumPrestige{};
    Number BuildCost;
    /// Ascending, from level 2 on, and never empty.
    std::vector<WorkstationLevelBonusData> LevelBonuses;
    std::vector<WorkstationLevelBalanceData> LevelBalances;
    int MaxScore = 0;

    bool operator==(const WorkstationBalanceData&) const = default;

    static void Require(Needs& needs, const WorkstationBalanceData& self);

    static void Describe(auto& fields, auto& self)
    {
        fields("buildingId", self.Id)("incomeMaxLevel", self.MaxLevel);
        fields("upgradeIncomeBase", self.BaseCost)("upgradeIncomeIncrease", self.CostIncrease);
        fields("incomeBase", self.BaseIncome)("incomeIncrease", self.IncomeIncrease);
        fields("loopTime", self.GenerationTime)("minCity", self.MinimumPrestige)("buildCost", self.BuildCost);
        fields("levelBonus", self.LevelBonuses)("upgrades", self.LevelBalances);
        fields("individualInterestScoreMax", self.MaxScore);
    }
};

struct MapBalanceData
{
    MapId Id{};
    /// Paid in the money of the city before this one.
    Number MapCost;
    GeneralGameSettingsData GeneralSettings;
    EntranceBalanceData EntranceBalance;
    std::vector<WorkstationBalanceData> WorkstationBalances;
    /// How many venues must stand, in all cities together, before this one can be
    /// bought.
    int AttractionsToUnlock = 0;

    bool operator==(const MapBalanceData&) const = default;

    static void Describe(auto& fields, auto& self)
    {
        fields("mapId", self.Id)("mapCost", self.MapCost)("generalSettings", self.GeneralSettings);
        fields("entranceValues", self.EntranceBalance)("baseValues", self.WorkstationBalances);
        fields("previousCityStadiumsRequirement", self.AttractionsToUnlock);
    }
};

struct GameBalanceData
{
    /// In the order of play.
    std::vector<MapBalanceData> Maps;

    bool operator==(const GameBalanceData&) const = default;

    /// The cities in the order of play, from the first one on.
    static void Require(Needs& needs, const GameBalanceData& self)
    {
        needs.NotEmpty("maps", self.Maps);
        needs.That(self.Maps[0].Id == MapId::Map0, "maps[0].mapId", "must be the first city");
        for (size_t i = 1; i < self.Maps.size(); ++i)
            needs.That(self.Maps[i - 1].Id < self.Maps[i].Id, fmt::format("maps[{}].mapId", i),
                       "must follow the city before it");
    }

    static void Describe(auto& fields, auto& self) { fields("maps", self.Maps); }
};
} // namespace Fennowick
