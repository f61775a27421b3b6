#pragma once

#include "city/map/map_entity.h"
#include "economy/balance/level_bonus_interval.h"
#include "economy/ids/map_id.h"

namespace Fennowick
{

class IGuestInteractable;
class IRoundRunner;
class IScoreable;

class IUnlockableEntity
{
public:
    virtual Fennowick::MapId MapId() const = 0;
    /// The first city in which it can be built.
    virtual Fennowick::MapId MinimumPrestige() const = 0;
    virtual bool IsEntityLocked() const = 0;

protected:
    ~IUnlockableEntity() = default;
};

class IBuildableEntity
{
public:
    Event<> OnAttractionBuilt;

    virtual Number BuildCost() const = 0;
    virtual bool IsEntityBuilt() const = 0;
    /// Throws when locked or already built. Does nothing when the wallet refuses.
    virtual void Build() = 0;

protected:
    ~IBuildableEntity() = default;
};

/// The three things a venue sells by the level: income per guest, seats and queue length.
class IUpgradeableAttraction
{
public:
    /// The income level has entered another bonus interval.
    Event<> OnBonusLevelReached;
    /// These three are also raised when the balance changes.
    Event<> OnIncomeUpgrade;
    Event<> OnCapacityUpgrade;
    Event<> OnQueueUpgrade;

    virtual int IncomeLevel() const = 0;
    virtual int CapacityLevel() const = 0;
    virtual int QueueLevel() const = 0;
    virtual int MaxIncomeLevel() const = 0;
    virtual int MaxCapacityLevel() const = 0;
    virtual int MaxQueueLevel() const = 0;
    bool IsMaxIncomeLevel() const { return IncomeLevel() >= MaxIncomeLevel(); }
    bool IsMaxCapacityLevel() const { return CapacityLevel() >= MaxCapacityLevel(); }
    bool IsMaxQueueLevel() const { return QueueLevel() >= MaxQueueLevel(); }

    virtual Number IncomeUpgradeCost() const = 0;
    virtual Number CapacityUpgradeCost() const = 0;
    virtual Number QueueUpgradeCost() const = 0;

    /// What one guest pays, boosts included.
    virtual Number CurrentIncome() const = 0;
    virtual int CurrentCapacity() const = 0;
    virtual int CurrentQueueSize() const = 0;
    virtual Number NextIncome() const = 0;
    virtual int NextCapacity() const = 0;
    virtual int NextQueueSize() const = 0;

    virtual LevelBonusInterval BonusLevelInterval() const = 0;
    /// The multiplier that the next bonus level brings.
    virtual float NextLevelBonus() const = 0;

    /// Each throws at its highest level, and does nothing when the wallet refuses.
    virtual void UpgradeIncome() = 0;
    virtual void UpgradeCapacity() = 0;
    virtual void UpgradeQueue() = 0;

protected:
    ~IUpgradeableAttraction() = default;
};

/// One sports venue of a city, built or not.
class IMapAttractionModel : public Disposable,
                            public IUnlockableEntity,
                            public IIdentifiableWorkstation,
                            public IBuildableEntity,
                            public IUpgradeableAttraction,
                            public IIncomeGenerator,
                            public IInteractableEntity,
                            public IDisposableEvent
{
public:
    virtual IGuestInteractable& GuestInteractionManager() = 0;
    virtual IRoundRunner& RoundRunner() = 0;
    virtual IScoreable& ScoreManager() = 0;
    bool IsEntityAvailable() const { return !IsEntityLocked(); }
    /// Seconds, without boosts.
    virtual float RoundDuration() const = 0;
    virtual int BonusLevelHardCurrencyReward() const = 0;
    /// Tells every listener to read the venue afresh.
    virtual void OnPrestigeApplied() = 0;
};

}
