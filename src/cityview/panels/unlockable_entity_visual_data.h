#pragma once

#include "economy/visuals/workstation_visual_settings.h"

#include <string>

namespace Fennowick
{
class IMapAttractionModel;

/// A venue as the build list and the city preview present it.
class UnlockableEntityVisualData
{
public:
    UnlockableEntityVisualData() = default;
    explicit UnlockableEntityVisualData(IMapAttractionModel& venue);
    /// A venue of a city that is not open.
    UnlockableEntityVisualData(MapId map, WorkstationId id) : Id(id), map(map), minimumPrestige(map) {}

    WorkstationId Id = WorkstationId::Invalid;
    /// Empty for a city that is not open, or no longer.
    Handle<IMapAttractionModel> Entity;

    std::string EntityName() const;
    std::string EntityDescription() const;
    /// Names the city that must be reached first.
    std::string EntityLockedDescription() const;
    Sprite EntityIcon() const { return Look().Icon; }
    Color EntityIconBackgroundColor() const { return Look().IconBackgroundColor; }

private:
    const IWorkstationVisualSettings& Look() const;

    MapId map = MapId::Invalid;
    MapId minimumPrestige = MapId::Invalid;
};
}
