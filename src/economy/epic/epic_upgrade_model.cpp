#include "economy/epic/epic_upgrade_model.h"

#include <algorithm>
#include <fmt/core.h>

namespace Fennowick
{
RemoteConfigObject<Fennowick::EpicUpgradeSettings> RemoteSettings::EpicUpgradeSettings{
    "epicUpgradeSettings", DefaultResource{"epic-upgrades-settings"}};

EpicUpgradeModel::EpicUpgradeModel(EpicUpgradeData data, EpicUpgradeProgressData& progress)
    : data(std::move(data)), progress(&progress)
{
}

int EpicUpgradeModel::Level() const
{
    const auto saved = progress->Upgrades.find(data.Id);
    return saved == progress->Upgrades.end() ? 0 : std::min(saved->second, MaxLevel());
}

int EpicUpgradeModel::MaxLevel() const
{
    int highest = 0;
    for (const EpicUpgradeValueData& row : data.UpgradeValues)
        highest = std::max(highest, row.Level);
    return highest;
}

CurrencyInfo EpicUpgradeModel::GetUpgradeCost(int level) const
{
    if (level > MaxLevel())
        return {Number::Infinity, CurrencyType::Hard, MapId::Invalid};
    if (const EpicUpgradeValueData* row = Row(level))
        return {Number(row->Cost), CurrencyType::Hard, MapId::Invalid};
    throw KeyNotFoundError(fmt::format("Upgrade {} has no level {}.", data.Id, level));
}

float EpicUpgradeModel::GetValue(int level) const
{
    const EpicUpgradeValueData* row = Row(std::min(level, MaxLevel()));
    return row ? row->Value : 0;
}

void EpicUpgradeModel::BuyUpgrade()
{
    RequireNextLevel();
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
    for (const EpicUpgradeData& upgrade : current->EpicUpgrades)
        if (upgrade.MapId == map && upgrade.WorkstationId == workstation)
            return EpicUpgradeModel(upgrade, progress).Value();
    return 0;
}
}
