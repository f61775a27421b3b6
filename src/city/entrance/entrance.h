#pragma once

#include "city/map/map_entity.h"
#include "city/queues/path_waypoint.h"
#include "economy/ids/map_id.h"

#include <vector>

namespace Fennowick
{

class EntranceGuestInteractionManager;
class EntranceQueueModel;
class EntranceRoundRunner;
class IGuestModel;

/// The two things the entrance sells by the level: shorter rounds and one more open queue.
class IUpgradeableEntrance : public IIdentifiableWorkstation, public IIncomeGenerator
{
public:
    /// Both are also raised when the balance changes.
    Event<> OnRoundTimeUpgrade;
    Event<> OnQueueUpgrade;

    virtual int RoundTimeLevel() const = 0;
    virtual int QueueLevel() const = 0;
    virtual int MaxRoundTimeLevel() const = 0;
    virtual int MaxQueueLevel() const = 0;
    bool IsMaxRoundTimeLevel() const { return RoundTimeLevel() >= MaxRoundTimeLevel(); }
    bool IsMaxQueueLevel() const { return QueueLevel() >= MaxQueueLevel(); }

    virtual Number RoundTimeUpgradeCost() const = 0;
    virtual Number QueueUpgradeCost() const = 0;

    /// Seconds, without boosts.
    virtual float CurrentRoundTime() const = 0;
    virtual float NextRoundTime() const = 0;
    /// Figures for the panel. Every queue holds the same number of guests at every level.
    virtual int CurrentQueueSize() const = 0;
    virtual int NextQueueSize() const = 0;

    /// Each throws at its highest level, and does nothing when the wallet refuses.
    virtual void UpgradeRoundTime() = 0;
    virtual void UpgradeQueue() = 0;

protected:
    ~IUpgradeableEntrance() = default;
};

/// The entrance of a city: parallel queues, each of which lets one guest in at the end of every round.
class IMapEntranceModel : public Disposable,
                          public IUpgradeableEntrance,
                          public IInteractableEntity,
                          public IDisposableEvent
{
public:
    /// Guests are being turned away, and the player can do something about it.
    Event<> OnBottleneckDetected;
    /// Also raised after every upgrade, whether or not there was a bottleneck.
    Event<> OnBottleneckEnded;
    Event<EntranceQueueModel&, IGuestModel&> OnGuestConsumed;
    /// The queue has its runner by then, but is still closed.
    Event<EntranceQueueModel&> OnQueueCreated;
    Event<> OnExpressGuestConsumed;

    /// Where guests step from the entrance into the city.
    Vector3 ExitPosition{};

    virtual Fennowick::MapId MapId() const = 0;
    virtual EntranceGuestInteractionManager& GuestInteractionManager() = 0;
    /// One for each waypoint chain of the scene, open or not.
    virtual const std::vector<EntranceQueueModel*>& Queues() const = 0;
    /// In the order of `Queues`.
    virtual const std::vector<EntranceRoundRunner*>& RoundRunners() const = 0;
    /// The price of a ticket, boosts included.
    virtual Number CurrentIncome() const = 0;

    /// Tells every listener to read the entrance afresh.
    virtual void OnPrestigeApplied() = 0;
    virtual void SetExpressLineWaypoints(const Waypoints& waypoints) = 0;
    /// Creates the queues that do not exist yet.
    virtual const std::vector<EntranceQueueModel*>& SetQueuesWaypoints(
        const std::vector<Waypoints>& queueWaypoints) = 0;
};

}
