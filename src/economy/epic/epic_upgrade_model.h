#pragma once

#include "economy/currency/currency_info.h"
#include "economy/epic/epic_upgrade_progress_data.h"
#include "economy/epic/epic_upgrade_settings.h"

namespace Fennowick
{
/// One epic upgrade at the level that its city has bought. It keeps its own
/// copy of the table, so a copy of it stays good when the remote settings
/// change.
class EpicUpgradeModel
{
public:
    EpicUpgradeModel(EpicUpgradeData data, EpicUpgradeProgressData& progress);

    int Id() const { return data.Id; }
    Fennowick::WorkstationId WorkstationId() const { return data.WorkstationId; }
    int Level() const;
    int MaxLevel() const;
    bool IsMaxLevel() const { return Level() >= MaxLevel(); }
    float Value() const { return GetValue(Level()); }
    float MaxValue() const { return GetValue(MaxLevel()); }
    float NextValue() const { return GetValue(Level() + 1); }
    CurrencyInfo NextUpgradeCost() const { return GetUpgradeCost(Level() + 1); }
    /// Infinite past the last level.
    CurrencyInfo GetUpgradeCost(int level) const;
    float GetValue(int level) const;
    /// Raises the saved level; paying is the manager's part.
    void BuyUpgrade();
    /// Fails when there is no further level to buy.
    void RequireNextLevel() const;

private:
    const EpicUpgradeValueData* Row(int level) const;

    EpicUpgradeData data;
    EpicUpgradeProgressData* progress;
};

/// The income bonuses that a city's epic upgrades give, as shares to add: 0.25
/// is a quarter more.
class IEpicUpgradeModifiers
{
public:
    virtual ~IEpicUpgradeModifiers() = default;

    Event<> OnRefresh;

    virtual float GetEntranceIncome(MapId map) const = 0;
    virtual float GetAttractionIncome(MapId map, WorkstationId workstation) const = 0;
    virtual void RefreshModifiers() = 0;
};

class EpicUpgradeModifiers final : public IEpicUpgradeModifiers
{
public:
    /// The progress must be that of the city that will be asked about.
    EpicUpgradeModifiers(EpicUpgradeProgressData& progress, IEpicUpgradeSettings& settings);

    float GetEntranceIncome(MapId map) const override { return GetAttractionIncome(map, WorkstationId::Entrance); }
    float GetAttractionIncome(MapId map, WorkstationId workstation) const override;
    void RefreshModifiers() override { OnRefresh.Raise(); }

private:
    EpicUpgradeProgressData& progress;
    IEpicUpgradeSettings& settings;
};
} // namespace Fennowick
