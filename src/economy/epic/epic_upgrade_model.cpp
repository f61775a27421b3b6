/*
 * Checks the configured tables of epic upgrades and works out what a city's bought levels cost and
 * yield. The table gives the rows and the progress data gives the saved level; a model joins the
 * two on each call and caches nothing. Buying changes only the progress, so models sharing it see
 * the new level at once.
 */
#include "economy/epic/epic_upgrade_model.h"

#include <algorithm>
#include <fmt/core.h>
#include <limits>
#include <string>
#include <vector>

namespace Fennowick
{
RemoteConfigObject<Fennowick::EpicUpgradeSettings> RemoteSettings::EpicUpgradeSettings{
    "epicUpgradeSettings", DefaultResource{"epic-upgrades-settings"}};

void EpicUpgradeData::Require(Needs& needs, const EpicUpgradeData& self)
{
    // The panel asks for the cost of the level after the current one, up to the highest. A level beyond what a row
    // may hold is refused by the row itself.
    std::vector<int> levels;
    for (const EpicUpgradeValueData& row : self.UpgradeValues)
        if (row.Level >= 1 && row.Level < std::numeric_limits<int>::max())
            levels.push_back(row.Level);
    std::ranges::sort(levels);
    const auto [last, end] = std::ranges::unique(levels);
    levels.erase(last, end);
    // With duplicates gone, level n must stand at index n - 1: rows 1, 2 and 4 fail at index 2,
    // which reports level 3 as lacking.
    for (size_t index = 0; index < levels.size(); ++index)
        needs.That(levels[index] == static_cast<int>(index) + 1, "upgradeValue",
                   fmt::format("has no row for level {}", index + 1));
    // The model reads the first row of each level.
    const auto rowOf = [&](int level) {
        return std::ranges::find(self.UpgradeValues, level, &EpicUpgradeValueData::Level);
    };
    for (size_t index = 0; index < self.UpgradeValues.size(); ++index)
    {
        const EpicUpgradeValueData& row = self.UpgradeValues[index];
        const std::string key = fmt::format("upgradeValue[{}].value", index);
        needs.Within(key, row.Value, 0.0f, Needs::MostMultiplier);
        if (row.Level < 2)
            continue;
        const auto before = rowOf(row.Level - 1);
        // A missing level below was already reported above, so it passes here. Equal values pass
        // too, but 0.2 after 0.25 does not.
        needs.That(before == self.UpgradeValues.end() || !(row.Value < before->Value), key,
                   fmt::format("is {}, less than the level before it", row.Value));
    }
}

// The progress is kept by address, so it must outlive the model and its copies.
EpicUpgradeModel::EpicUpgradeModel(EpicUpgradeData data, EpicUpgradeProgressData& progress)
    : data(std::move(data)), progress(&progress)
{
}

int EpicUpgradeModel::Level() const
{
    const auto saved = progress->Upgrades.find(data.Id);
    // The table may have become shorter than the save: a saved 7 with five levels reads as 5, and
    // the saved number itself is left alone.
    return saved == progress->Upgrades.end() ? 0 : std::min(saved->second, MaxLevel());
}

int EpicUpgradeModel::MaxLevel() const
{
    // Without rows this stays 0, so the upgrade counts as finished and cannot be bought.
    int highest = 0;
    for (const EpicUpgradeValueData& row : data.UpgradeValues)
        highest = std::max(highest, row.Level);
    return highest;
}

CurrencyInfo EpicUpgradeModel::GetUpgradeCost(int level) const
{
    // NextUpgradeCost asks one past the last level when all are bought, so that is an answer and
    // not an error; a missing row lower down throws.
    if (level > MaxLevel())
        return {Number::Infinity, CurrencyType::Hard, MapId::Invalid};
    if (const EpicUpgradeValueData* row = Row(level))
        return {Number(row->Cost), CurrencyType::Hard, MapId::Invalid};
    throw KeyNotFoundError(fmt::format("Upgrade {} has no level {}.", data.Id, level));
}

float EpicUpgradeModel::GetValue(int level) const
{
    // The clamp makes NextValue repeat the last value at the highest level. A level without a row
    // gives no bonus.
    const EpicUpgradeValueData* row = Row(std::min(level, MaxLevel()));
    return row ? row->Value : 0;
}

void EpicUpgradeModel::BuyUpgrade()
{
    RequireNextLevel();
    // The first purchase has no entry yet: the look-up adds one at 0, which then becomes 1.
    ++progress->Upgrades[data.Id];
}

void EpicUpgradeModel::RequireNextLevel() const
{
    if (IsMaxLevel())
        throw InvalidOperationError(fmt::format("Upgrade is already at max level. Id: {}", data.Id));
}

const EpicUpgradeValueData* EpicUpgradeModel::Row(int level) const
{
    const auto found = std::ranges::find(data.UpgradeValues, level, &EpicUpgradeValueData::Level);
    return found == data.UpgradeValues.end() ? nullptr : &*found;
}

EpicUpgradeModifiers::EpicUpgradeModifiers(EpicUpgradeProgressData& progress, IEpicUpgradeSettings& settings)
    : progress(progress), settings(settings)
{
}

float EpicUpgradeModifiers::GetAttractionIncome(MapId map, WorkstationId workstation) const
{
    const auto current = settings.Value();
    // The first upgrade that matches decides; shares of several are not summed. As it is worked
    // out anew each time, RefreshModifiers only has to notify listeners.
    for (const EpicUpgradeData& upgrade : current->EpicUpgrades)
        if (upgrade.MapId == map && upgrade.WorkstationId == workstation)
            return EpicUpgradeModel(upgrade, progress).Value();
    return 0;
}
}
