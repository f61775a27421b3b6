#include "economy/balance/balance_data.h"

#include <limits>

namespace Fennowick
{
namespace
{

/// The levels of a table are its leading rows whose `field` is not 0: the lookups read them by position, so a level
/// after a row of 0 would be counted and never reached, or read as 0.
template <class Row, class Field>
void RequireLeadingLevels(Needs& needs, const std::vector<Row>& rows, Field Row::*field, std::string_view name)
{
    const auto counted = std::ranges::find(rows, Field{}, field);
    const auto stray = std::find_if(counted, rows.end(), [field](const Row& row) { return row.*field != Field{}; });
    if (stray != rows.end())
        needs.Refuse(fmt::format("upgrades[{}].{}", stray - rows.begin(), name),
                     fmt::format("follows a row without a {}: the levels are the leading rows", name));
}

template <class Row, class Field>
int64_t CountLevels(const std::vector<Row>& rows, Field Row::*field)
{
    return std::ranges::count_if(rows, [field](const Row& row) { return row.*field != Field{}; });
}

}

void GeneralGameSettingsData::Require(Needs& needs, const GeneralGameSettingsData& self)
{
    // The highest income level, and the rows of a queue or seat table, are at most MostLevels each.
    constexpr int64_t MostPoints = std::numeric_limits<int>::max() / (3 * WorkstationBalanceData::MostLevels);
    needs.CountedUpTo("ticketUpgradeScoreValue", self.IncomeUpgradeScoreValue, MostPoints);
    needs.CountedUpTo("queueUpgradeScoreValue", self.QueueUpgradeScoreValue, MostPoints);
    needs.CountedUpTo("capacityUpgradeScoreValue", self.CapacityUpgradeScoreValue, MostPoints);
}

void EntranceBalanceData::Require(Needs& needs, const EntranceBalanceData& self)
{
    needs.NotEmpty("upgrades", self.LevelBalances);
    needs.Positive("upgrades[0].queueSize", self.LevelBalances[0].QueueSize);
    needs.Positive("upgrades[0].loopTime", self.LevelBalances[0].LoopTime);
    RequireLeadingLevels(needs, self.LevelBalances, &EntranceLevelBalanceData::QueueSize, "queueSize");
    RequireLeadingLevels(needs, self.LevelBalances, &EntranceLevelBalanceData::LoopTime, "loopTime");
    needs.That(CountLevels(self.LevelBalances, &EntranceLevelBalanceData::QueueSize) <= Lanes, "upgrades",
               fmt::format("must hold no more than {} queue levels, one for each lane of the gate", Lanes));
    for (size_t row = 0; row < self.LevelBalances.size(); ++row)
        needs.PeriodOrOff(fmt::format("upgrades[{}].loopTime", row), self.LevelBalances[row].LoopTime);
}

void WorkstationBalanceData::Require(Needs& needs, const WorkstationBalanceData& self)
{
    needs.Within("incomeMaxLevel", self.MaxLevel, 1, MostLevels).Positive("upgradeIncomeBase", self.BaseCost);
    needs.Growth("upgradeIncomeIncrease", self.CostIncrease);
    needs.Period("loopTime", self.GenerationTime);
    needs.NotEmpty("levelBonus", self.LevelBonuses);
    needs.That(self.LevelBonuses[0].Level >= 2, "levelBonus[0].level", "must be 2 or above");
    needs.That(
        std::ranges::is_sorted(self.LevelBonuses, std::ranges::less_equal{}, &WorkstationLevelBonusData::Level) &&
            std::ranges::adjacent_find(self.LevelBonuses, {}, &WorkstationLevelBonusData::Level) ==
                self.LevelBonuses.end(),
        "levelBonus", "must rise level by level");
    // The income walk multiplies the bonuses together in a float.
    float total = 1;
    for (const WorkstationLevelBonusData& bonus : self.LevelBonuses)
        total *= bonus.Bonus;
    needs.That(std::isfinite(total), "levelBonus", "multiplies the income by more than a float holds");
    needs.NotEmpty("upgrades", self.LevelBalances);
    needs.That(std::ssize(self.LevelBalances) <= MostLevels, "upgrades",
               fmt::format("must hold no more than {} rows, as many as the levels of a table", MostLevels));
    needs.Positive("upgrades[0].queueSize", self.LevelBalances[0].QueueSize);
    needs.Positive("upgrades[0].capacityCount", self.LevelBalances[0].CapacityCount);
    RequireLeadingLevels(needs, self.LevelBalances, &WorkstationLevelBalanceData::QueueSize, "queueSize");
    RequireLeadingLevels(needs, self.LevelBalances, &WorkstationLevelBalanceData::CapacityCount, "capacityCount");
    // The city adds the scores of its venues in an `int`.
    const int64_t venues = std::ssize(EnumValues<WorkstationId>()) - 2; // neither Invalid nor the entrance
    needs.CountedUpTo("individualInterestScoreMax", self.MaxScore, std::numeric_limits<int>::max() / venues);
}

}
