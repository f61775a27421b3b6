#pragma once

#include "economy/ids/workstation_id.h"

namespace Fennowick
{

/// The saved levels of one venue.
struct MapAttractionData
{
    WorkstationId Id = WorkstationId::Invalid;
    /// 0 until the venue is built.
    int IncomeLevel = 0;
    int CapacityLevel = 1;
    int QueueLevel = 1;

    MapAttractionData() = default;
    explicit MapAttractionData(WorkstationId id) : Id(id) { ResetToDefault(); }

    /// A city's first venue starts built.
    void ResetToDefault()
    {
        IncomeLevel = Id == WorkstationId::Workstation1 ? 1 : 0;
        CapacityLevel = 1;
        QueueLevel = 1;
    }

    bool operator==(const MapAttractionData&) const = default;

    static void Describe(auto& fields, auto& self)
    {
        fields("id", self.Id)("incomeLevel", self.IncomeLevel);
        fields("capacityLevel", self.CapacityLevel)("queueLevel", self.QueueLevel);
    }

    /// The balance has no row for a level below the first, so a lower one would keep the city from ever opening.
    static void Mend(auto& mending, MapAttractionData& self)
    {
        const MapAttractionData lowest(self.Id);
        mending.AtLeast("incomeLevel", self.IncomeLevel, lowest.IncomeLevel);
        mending.AtLeast("capacityLevel", self.CapacityLevel, lowest.CapacityLevel);
        mending.AtLeast("queueLevel", self.QueueLevel, lowest.QueueLevel);
    }
};

}
