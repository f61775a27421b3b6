#pragma once

#include "economy/visuals/resources_mapper.h"
#include "economy/visuals/workstation_visual_settings.h"

namespace Fennowick
{
/// Finds the look of a sport among the tables that it lists. Each is loaded
/// when it is first asked for.
struct WorkstationVisualElementsDatabase : ResourcesMapper
{
    static const WorkstationVisualElementsDatabase& Instance();

    const IWorkstationVisualSettings& GetById(WorkstationVisualId id) const;
    const IWorkstationVisualSettings& GetById(WorkstationId id, MapId map) const;
};

/// Which sport one city shows in each of its slots.
struct WorkstationVisualIdMappingDatabase
{
    struct Entry
    {
        WorkstationId Id = WorkstationId::Invalid;
        WorkstationVisualId VisualId = WorkstationVisualId::Invalid;

        static void Describe(auto& fields, auto& self) { fields("id", self.Id)("visualId", self.VisualId); }
    };

    std::vector<Entry> Entries;

    static const WorkstationVisualIdMappingDatabase& Get(MapId map);

    /// Both fail for what the city does not show.
    WorkstationVisualId GetWorkstationVisualId(WorkstationId id) const;
    WorkstationId GetWorkstationId(WorkstationVisualId id) const;

    static void Describe(auto& fields, auto& self) { fields("entries", self.Entries); }
};
} // namespace Fennowick
