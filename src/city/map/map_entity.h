/*
 * Small interfaces that let a feature depend on just an id, an income, a tap or the end of a
 * building. Their destructors are protected and not virtual, so nothing outside can delete a
 * building through one of them: it has to be destroyed through a type that allows it.
 */
#pragma once

#include "economy/ids/workstation_id.h"
#include "foundation/number/number.h"
#include "foundation/prelude.h"

namespace Fennowick
{

class IProductionStats;

// What the venues and the entrance have in common.

class IIdentifiableWorkstation
{
public:
    virtual WorkstationId Id() const = 0;

protected:
    ~IIdentifiableWorkstation() = default;
};

class IIncomeGenerator
{
public:
    Event<> OnProductionChange;

    virtual Number CurrentProductionPerSecond() const = 0;
    virtual bool CanGenerate() const = 0;
    virtual IProductionStats& Stats() = 0;

protected:
    ~IIncomeGenerator() = default;
};

/// A building that the player can tap.
class IInteractableEntity
{
public:
    Event<WorkstationId> OnInteraction;

    virtual Vector3 Position() const = 0;
    virtual void SetPosition(Vector3 position) = 0;
    virtual void Interact() = 0;

protected:
    ~IInteractableEntity() = default;
};

class IDisposableEvent
{
public:
    Event<> OnDisposed;

protected:
    ~IDisposableEvent() = default;
};

}
