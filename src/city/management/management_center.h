#pragma once

#include "economy/ids/map_id.h"
#include "economy/ids/workstation_id.h"

#include <vector>

namespace Fennowick
{

class IMapAttractionModel;
class IMapBalance;

/// The building from which the player builds the open city's venues and moves on to other cities.
///
/// A city is first locked, then unlocked (it is the next one, and enough venues stand in all cities together), then can
/// be bought, and from then on is available.
class IManagementCenterModel : public Disposable
{
public:
    Event<> OnManagementCenterInteraction;
    Event<> OnCityManagementInteraction;
    /// These two report changes of `NewMapAvailable` and `IsNextEntityAvailable`; read those for the first state.
    Event<bool> OnNewMapAvailable;
    Event<bool> OnUnlockableEntityAvailable;
    /// The player wants to buy that city, and can.
    Event<MapId> OnNewMapUnlockPrompt;
    /// That city has been paid for.
    Event<MapId> OnNewMapUnlock;
    Event<WorkstationId> OnEntityBuilt;
    Event<MapId> OnMapChangeRequest;

    /// The open city's venues, built or not.
    virtual const std::vector<IMapAttractionModel*>& UnlockableEntities() const = 0;
    virtual const OrderedMap<MapId, IMapBalance*>& Maps() const = 0;
    virtual MapId CurrentMap() const = 0;
    virtual MapId HighestAvailableMap() const = 0;
    /// The next city can be bought now.
    virtual bool NewMapAvailable() const = 0;
    /// The next venue can be paid for now.
    virtual bool IsNextEntityAvailable() const = 0;
    /// In all cities together.
    virtual int TotalAttractionsBuilt() const = 0;
    /// The cheapest venue that is still to be built; null when there is none.
    virtual IMapAttractionModel* NextEntityToUnlock() const = 0;

    /// Does nothing when the wallet refuses.
    virtual void BuildEntity(WorkstationId id) = 0;
    virtual void Interact() = 0;
    virtual void OpenCityManagement() = 0;
    /// Does nothing for a city that cannot be bought now.
    virtual void PromptUnlockNewMap(MapId map) = 0;
    virtual void EarnInitialCurrency() = 0;
    /// Throws for a city that has not been reached.
    virtual void ChangeMap(MapId map) = 0;
    /// Pays for the city. Throws when it cannot be bought.
    virtual void ConfirmUnlockNewMap(MapId map) = 0;

    virtual bool IsCurrent(MapId map) const = 0;
    virtual bool IsAvailable(MapId map) const = 0;
    virtual bool IsUnlocked(MapId map) const = 0;
    /// Only meaningful for a city that is neither available nor unlocked.
    virtual bool IsLocked(MapId map) const = 0;
    virtual bool CanUnlockNewMap(MapId map) const = 0;
    virtual int GetAttractionsBuilt(MapId map) const = 0;
};

/// The open city's management centre, for features that outlive it.
class IManagementCenterWrapper : public Disposable
{
public:
    /// A newly opened city has been initialised.
    Event<> OnManagementCenterChange;

    /// Null while no city is open.
    virtual IManagementCenterModel* Current() const = 0;
};

}
