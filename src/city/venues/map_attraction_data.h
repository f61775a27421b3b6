#pragma once

#include "economy/balance/balance_data.h"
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

    /// The balance has no row for a level below the first, so a lower one would keep the city from ever opening; nor
    /// has it more levels than a table holds. A level above the balance's highest is kept up to that, as a later
    /// balance may reach it.
    /// A record whose id cannot be read, or lies below any venue's (ids count up from none), belongs to no venue of
    /// this game or of a later one: it names none, and the city's list leaves it out.
    static void Mend(auto& mending, MapAttractionData& self)
    {
        if (self.Id <= WorkstationId::Invalid || mending.Mended("id"))
        {
            mending.Report("id", "names no venue, and the record is left out");
            self.Id = WorkstationId::Invalid;
            return;
        }
        const MapAttractionData lowest(self.Id);
        constexpr int most = WorkstationBalanceData::MostLevels;
        mending.Within("incomeLevel", self.IncomeLevel, lowest.IncomeLevel, most);
        mending.Within("capacityLevel", self.CapacityLevel, lowest.CapacityLevel, most);
        mending.Within("queueLevel", self.QueueLevel, lowest.QueueLevel, most);
    }
};

}
