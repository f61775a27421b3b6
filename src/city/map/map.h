#pragma once

#include "economy/ids/map_id.h"

#include <vector>

namespace Fennowick
{

class ICurrencyGenerationInfo;
class IMapAttractionModel;
class IMapEntranceModel;
struct MapEntities;
struct MapModifiers;

/// One city, as other features read it.
class IMapModel : public Disposable
{
public:
    virtual const Fennowick::MapEntities& MapEntities() const = 0;
    virtual Fennowick::MapId MapId() const = 0;
    virtual const MapModifiers& Modifiers() const = 0;
    virtual IMapEntranceModel& Entrance() const = 0;
    /// Every venue, locked and unbuilt ones included.
    virtual const std::vector<IMapAttractionModel*>& Attractions() const = 0;
    virtual ICurrencyGenerationInfo& CurrencyGenerationInfo() const = 0;
};

/// The open city, for features that outlive it.
class IMapModelWrapper : public Disposable
{
public:
    /// A newly opened city has been initialised.
    Event<> OnMapModelChange;

    /// Null while no city is open or its scene is still loading.
    virtual IMapModel* Current() const = 0;
};

}
