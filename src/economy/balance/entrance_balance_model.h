#pragma once

#include "economy/balance/balance_data.h"

namespace Fennowick
{
/// The figures of a city's entrance at each level. Levels start at 1; a price
/// is that of the next level.
class IEntranceBalanceModel
{
public:
    virtual ~IEntranceBalanceModel() = default;

    /// May be raised on a worker while the session loads.
    Event<> OnBalanceUpdated;

    virtual WorkstationId Id() const = 0;
    /// The price of a ticket, in seconds of the venues' production.
    virtual float Production() const = 0;
    virtual int MaxQueueLevel() const = 0;
    virtual int MaxRoundTimeLevel() const = 0;
    virtual int GetQueueSize(int level) const = 0;
    virtual Number GetQueueUpgradeCost(int level) const = 0;
    virtual float GetRoundTime(int level) const = 0;
    virtual Number GetRoundTimeUpgradeCost(int level) const = 0;
    /// Takes a new record without telling anybody: the game balance announces a
    /// refresh once all of it is in place.
    virtual void UpdateData(const EntranceBalanceData& data) = 0;
};

class EntranceBalanceModel final : public IEntranceBalanceModel
{
public:
    explicit EntranceBalanceModel(const EntranceBalanceData& data) { UpdateData(data); }

    WorkstationId Id() const override { return WorkstationId::Entrance; }
    float Production() const override { return data.Production; }
    int MaxQueueLevel() const override { return maxQueueLevel; }
    int MaxRoundTimeLevel() const override { return maxRoundTimeLevel; }
    int GetQueueSize(int level) const override { return Row(level).QueueSize; }
    Number GetQueueUpgradeCost(int level) const override { return Row(level).QueueCost; }
    float GetRoundTime(int level) const override { return Row(level).LoopTime; }
    Number GetRoundTimeUpgradeCost(int level) const override { return Row(level).LoopTimeCost; }
    void UpdateData(const EntranceBalanceData& data) override;

private:
    const EntranceLevelBalanceData& Row(int level) const;

    EntranceBalanceData data;
    int maxQueueLevel = 0;
    int maxRoundTimeLevel = 0;
};
} // namespace Fennowick
