/*
 * Answers per-level questions about one venue from its balance record. UpdateData replaces the
 * record, drops the derived table and recounts the levels that Row clamps to. Computed then
 * rebuilds prices and incomes level by level on demand, and CacheBalance fills them up to the last
 * level ahead of reads.
 */
#include "economy/balance/workstation_balance_model.h"

#include <algorithm>

namespace Fennowick
{
float WorkstationBalanceModel::GetTotalLevelBonus(int level) const
{
    float total = 1;
    for (const WorkstationLevelBonusData& bonus : data.LevelBonuses)
        if (bonus.Level <= level)
            total *= bonus.Bonus;
    return total;
}

float WorkstationBalanceModel::GetLevelBonus(int level) const
{
    const auto found = std::ranges::find(data.LevelBonuses, level, &WorkstationLevelBonusData::Level);
    // A row equal to a default-constructed one counts as no bonus, like a missing row.
    return found == data.LevelBonuses.end() || *found == WorkstationLevelBonusData{} ? 1 : found->Bonus;
}

LevelBonusInterval WorkstationBalanceModel::GetLevelBonusInterval(int level) const
{
    return LevelBonusIntervalCalculator::GetLevelBonusInterval(data.LevelBonuses, level);
}

void WorkstationBalanceModel::UpdateData(const WorkstationBalanceData& newData)
{
    data = newData;
    incomeLevels.clear();
    maxQueueLevel = maxCapacityLevel = 0;
    for (const WorkstationLevelBalanceData& row : data.LevelBalances)
    {
        // The count serves as the last level, so filled rows must come first: sizes 2, 3, 0 give
        // 2, and Row answers level 3 with the 3.
        maxQueueLevel += row.QueueSize != 0;
        maxCapacityLevel += row.CapacityCount != 0;
    }
}

void WorkstationBalanceModel::CacheBalance()
{
    if (data.LevelBonuses.empty())
        throw ArgumentError("The venue has no bonus levels.");
    Computed(data.MaxLevel);
}

const WorkstationLevelBalanceData& WorkstationBalanceModel::Row(int level, int maxLevel) const
{
    return data.LevelBalances.at(std::min(level, maxLevel) - 1);
}

const WorkstationBalanceModel::IncomeLevel& WorkstationBalanceModel::Computed(int level) const
{
    level = std::min(level, data.MaxLevel);
    if (incomeLevels.empty())
        incomeLevels.push_back({data.BaseCost, data.BaseIncome});
    for (int next = static_cast<int>(incomeLevels.size()) + 1; next <= level; ++next)
    {
        const IncomeLevel before = incomeLevels.back();
        const Number cost = Number(data.CostIncrease) * before.UpgradeCost;
        // With a base income of 10, an increase of 10 and a bonus of 2 at level 2, level 2 earns
        // 10 * 2 + 10 * 2 = 40.
        const Number income =
            before.Income * double{GetLevelBonus(next)} + data.IncomeIncrease * double{GetTotalLevelBonus(next)};
        incomeLevels.push_back({cost, income});
    }
    return incomeLevels.at(level - 1);
}
}
