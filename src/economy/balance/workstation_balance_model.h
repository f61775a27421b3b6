#pragma once

#include "economy/balance/balance_data.h"
#include "economy/balance/level_bonus_interval.h"

namespace Fennowick
{
/// The figures of one venue at each level. Levels start at 1, and those past
/// the end read as the last; a price is that of the next level.
class IWorkstationBalanceModel
{
public:
    virtual ~IWorkstationBalanceModel() = default;

    /// After a new balance is in place, tables included. May be raised on a
    /// worker while the session loads.
    Event<> OnBalanceUpdated;

    virtual WorkstationId Id() const = 0;
    virtual int MaxLevel() const = 0;
    /// Seconds a round.
    virtual float GenerationTime() const = 0;
    virtual Number BuildCost() const = 0;
    virtual MapId MinimumPrestige() const = 0;
    virtual int MaxQueueLevel() const = 0;
    virtual int MaxCapacityLevel() const = 0;
    virtual int MaxScore() const = 0;
    virtual int BonusLevelHardCurrencyReward() const = 0;
    virtual int GetQueueSize(int level) const = 0;
    virtual Number GetQueueUpgradeCost(int level) const = 0;
    virtual int GetCapacityCount(int level) const = 0;
    virtual Number GetCapacityUpgradeCost(int level) const = 0;
    virtual Number GetUpgradeCost(int level) const = 0;
    /// What one guest pays.
    virtual Number GetIncome(int level) const = 0;
    /// The product of all bonuses up to this level.
    virtual float GetTotalLevelBonus(int level) const = 0;
    /// 1 for a level that is no bonus level.
    virtual float GetLevelBonus(int level) const = 0;
    virtual LevelBonusInterval GetLevelBonusInterval(int level) const = 0;
    /// Takes a new record without telling anybody: the game balance announces a
    /// refresh once all of it is in place.
    virtual void UpdateData(const WorkstationBalanceData& data) = 0;
    /// Fills the tables of prices and incomes, which the city reads every frame.
    virtual void CacheBalance() = 0;
};

class WorkstationBalanceModel final : public IWorkstationBalanceModel
{
public:
    explicit WorkstationBalanceModel(const WorkstationBalanceData& data) { UpdateData(data); }

    WorkstationId Id() const override { return data.Id; }
    int MaxLevel() const override { return data.MaxLevel; }
    float GenerationTime() const override { return data.GenerationTime; }
    Number BuildCost() const override { return data.BuildCost; }
    MapId MinimumPrestige() const override { return data.MinimumPrestige; }
    int MaxQueueLevel() const override { return maxQueueLevel; }
    int MaxCapacityLevel() const override { return maxCapacityLevel; }
    int MaxScore() const override { return data.MaxScore; }
    int BonusLevelHardCurrencyReward() const override { return 1; }
    int GetQueueSize(int level) const override { return Row(level, maxQueueLevel).QueueSize; }
    Number GetQueueUpgradeCost(int level) const override { return Row(level, maxQueueLevel).QueueCost; }
    int GetCapacityCount(int level) const override { return Row(level, maxCapacityLevel).CapacityCount; }
    Number GetCapacityUpgradeCost(int level) const override { return Row(level, maxCapacityLevel).CapacityCost; }
    Number GetUpgradeCost(int level) const override { return Computed(level).UpgradeCost; }
    Number GetIncome(int level) const override { return Computed(level).Income; }
    float GetTotalLevelBonus(int level) const override;
    float GetLevelBonus(int level) const override;
    LevelBonusInterval GetLevelBonusInterval(int level) const override;
    void UpdateData(const WorkstationBalanceData& data) override;
    void CacheBalance() override;

private:
    struct IncomeLevel
    {
        Number UpgradeCost;
        Number Income;
    };

    const WorkstationLevelBalanceData& Row(int level, int maxLevel) const;
    /// Each level follows from the one before, so the table is extended up to the
    /// level asked for.
    const IncomeLevel& Computed(int level) const;

    WorkstationBalanceData data;
    int maxQueueLevel = 0;
    int maxCapacityLevel = 0;
    mutable std::vector<IncomeLevel> incomeLevels;
};
} // namespace Fennowick
