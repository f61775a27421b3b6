#pragma once

#include "economy/ids/map_id.h"
#include "economy/ids/workstation_id.h"
#include "foundation/settings/remote_settings.h"

#include <limits>
#include <vector>

namespace Fennowick
{
struct EpicUpgradeValueData
{
    int Level = 0;
    int Cost = 0; // hard currency
    /// The share by which income is raised at this level: 0.25 is a quarter more.
    float Value = 0;

    static void Describe(auto& fields, auto& self)
    {
        fields("level", self.Level)("cost", self.Cost)("value", self.Value);
    }

    /// The level after the current one is always asked for.
    static void Require(Needs& needs, const EpicUpgradeValueData& self)
    {
        needs.Positive("cost", self.Cost).CountedUpTo("level", self.Level, std::numeric_limits<int>::max() - 1);
    }
};

/// One permanent upgrade of a venue or of the entrance.
struct EpicUpgradeData
{
    /// The key of the saved level.
    int Id = 0;
    /// The kind of upgrade, by which old saves kept their levels.
    int UpgradeId = 0;
    Fennowick::MapId MapId{};
    Fennowick::WorkstationId WorkstationId{};
    std::vector<EpicUpgradeValueData> UpgradeValues;

    /// The panel asks for the row of each level from 1 to the highest, a level bought must not take away income,
    /// and the panel shows what a level adds as a percentage worked out in a float.
    static void Require(Needs& needs, const EpicUpgradeData& self);

    static void Describe(auto& fields, auto& self)
    {
        fields("id", self.Id)("upgradeId", self.UpgradeId)("cityId", self.MapId);
        fields("workstationId", self.WorkstationId)("upgradeValue", self.UpgradeValues);
    }
};

struct EpicUpgradeSettings
{
    std::vector<EpicUpgradeData> EpicUpgrades;

    /// Upgrades are not compared, so every fetched table counts as a change.
    bool operator==(const EpicUpgradeSettings& other) const
    {
        return this == &other || (EpicUpgrades.empty() && other.EpicUpgrades.empty());
    }

    static void Describe(auto& fields, auto& self) { fields("values", self.EpicUpgrades); }
};

namespace RemoteSettings
{
extern RemoteConfigObject<Fennowick::EpicUpgradeSettings> EpicUpgradeSettings;
}

using IEpicUpgradeSettings = SettingsSource<EpicUpgradeSettings>;
using EpicUpgradeRemoteSettings = RemoteAdapter<RemoteSettings::EpicUpgradeSettings>;
} // namespace Fennowick
