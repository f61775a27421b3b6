#pragma once

#include "cityview/panels/panel_services.h"
#include "foundation/prelude.h"

namespace Fennowick
{
class EpicUpgradeUIController;
class EpicUpgradeUIView;
class IMapAttractionModel;
class MapAttractionCommonUpgradesUIView;

/// Shows one venue's figures and prices in the panel's rows, and buys what the player taps. It is bound anew to
/// each venue that the panel shows.
class MapAttractionCommonUpgradesUIController final : public Disposable
{
public:
    explicit MapAttractionCommonUpgradesUIController(const PanelServices& services);

    void Setup(IMapAttractionModel& venue, MapAttractionCommonUpgradesUIView& rows, EpicUpgradeUIView& epicUpgradeView);
    void Enable();
    void Disable();

private:
    void WhenDisposed() override { epicUpgrades.Reset(); }

    void SyncView();
    void SetIncomeData();
    void SetCapacityData();
    void SetQueueData();
    void EvaluateUpgradeButtonsInteractability();

    void UpgradeAttractionIncome();
    void UpgradeAttractionCapacity();
    void UpgradeAttractionQueue();
    void HandleBonusLevelReached();
    void HandleEpicUpgradeBought(int id);

    PanelServices services;
    Owned<EpicUpgradeUIController> epicUpgrades;
    IMapAttractionModel* model = nullptr;
    Handle<MapAttractionCommonUpgradesUIView> view;
};
}
