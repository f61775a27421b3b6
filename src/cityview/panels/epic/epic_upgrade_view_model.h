/*
 * Defines what a row shows of an epic upgrade, and the database that maps an upgrade kind to its
 * icon. The view model is filled once from the model and does not follow later changes, so a new
 * one is made for each refresh.
 */
#pragma once

#include "economy/epic/epic_upgrade_model.h"
#include "foundation/pools/resources_database.h"

namespace Fennowick
{
// The numbers match those in the title keys that the view model translates.
enum class EpicUpgradeId
{
    EntranceIncome = 3,
    StadiumsIncome = 4,
};
DESCRIBE_ENUM(EpicUpgradeId, EntranceIncome, StadiumsIncome)

struct EpicUpgradeIconDatabaseEntry
{
    EpicUpgradeId Id = EpicUpgradeId::StadiumsIncome;
    Sprite Icon;

    static void Describe(auto& fields, auto& self) { fields("id", self.Id)("icon", self.Icon); }
};

struct EpicUpgradeIconDatabase : ResourcesDatabase<EpicUpgradeIconDatabase>
{
    std::vector<EpicUpgradeIconDatabaseEntry> Entries;

    const EpicUpgradeIconDatabaseEntry& GetById(EpicUpgradeId id) const;

    static void Describe(auto& fields, auto& self) { fields("entries", self.Entries); }
};

/// An epic upgrade as its row shows it. It is a snapshot, because the row outlives the city.
struct EpicUpgradeViewModel
{
    EpicUpgradeViewModel() = default;
    explicit EpicUpgradeViewModel(const EpicUpgradeModel& model);

    // The manager's id, used to fetch and buy the upgrade. It is not an EpicUpgradeId and does not
    // choose the icon.
    int Id = 0;
    Fennowick::WorkstationId WorkstationId{};
    int Level = 0;
    int MaxLevel = 0;
    bool IsMaxLevel = false;
    float Value = 0;
    float NextValue = 0;
    float MaxValue = 0;
    CurrencyInfo NextUpgradeCost;

    Sprite Icon() const;
    std::string Title() const;
    /// What the next level adds.
    std::string Description() const;
};
}
