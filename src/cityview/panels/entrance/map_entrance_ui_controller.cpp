/*
 * Runs the entrance panel from tap to close. A tap on the entrance reaches Enable, which builds
 * the connections on the first opening, starts the common upgrades tab, the epic upgrades and the
 * campaign row, and moves the camera. Within the common tab, a tap on a row goes to the model, and
 * the model's event then redraws that row; the wallet's event only re-evaluates the buttons.
 * Closing the panel leads to Disable, which stops the parts and restores the camera.
 */
#include "cityview/panels/entrance/map_entrance_ui_controller.h"

#include "city/entrance/entrance.h"
#include "city/guests/guest_generator.h"
#include "cityview/panels/entrance/entrance_panel_row.h"
#include "cityview/panels/entrance/map_entrance_ui_view.h"
#include "cityview/panels/epic/epic_upgrade_ui_controller.h"
#include "cityview/panels/upgrades/upgrade_feedback.h"
#include "economy/epic/epic_upgrade_manager_model.h"
#include "economy/wallets/wallet.h"
#include "foundation/localization/localized_text.h"

namespace Fennowick
{
MapEntranceCommonUpgradesUIController::MapEntranceCommonUpgradesUIController(IMapEntranceModel& model,
                                                                             IGuestRate& guests,
                                                                             const PanelServices& services)
    : model(model), guests(guests), services(services)
{
}

void MapEntranceCommonUpgradesUIController::SetView(MapEntranceCommonUpgradeUIView& rows)
{
    // Has to happen before Enable, which writes to the view straight away.
    view = rows;
}

EntranceTabId MapEntranceCommonUpgradesUIController::Id() const
{
    return EntranceTabId::CommonUpgrades;
}

void MapEntranceCommonUpgradesUIController::Enable(WorkstationId)
{
    // The events below report later changes only, so the current figures are filled in here first.
    SyncView();
    // Each call adds six subscriptions, so Disable must run between two calls; otherwise one tap
    // would buy twice.
    subscriptions += model.OnQueueUpgrade.Subscribe([this] { SetQueueData(); });
    subscriptions += model.OnRoundTimeUpgrade.Subscribe([this] { SetRoundTimeData(); });
    subscriptions += services.EpicUpgrades.OnUpgradeBought.Subscribe([this](int id) { HandleEpicUpgradeBought(id); });
    subscriptions += services.Wallet.OnChange.Subscribe([this] { EvaluateUpgradeButtonsInteractability(); });
    subscriptions += view->OnUpgradeQueueClick.Subscribe([this] { UpgradeQueue(); });
    subscriptions += view->OnUpgradeRoundTimeClick.Subscribe([this] { UpgradeRoundTime(); });
    view->Open();
}

void MapEntranceCommonUpgradesUIController::SyncView()
{
    view->StatsUI->Income->Show("Profit", model.CurrentIncome().ToNiceString(false));
    SetQueueData();
    SetRoundTimeData();
}

void MapEntranceCommonUpgradesUIController::SetQueueData()
{
    // The row advertises the gain, not the new size: from 5 places to 7 it says 2.
    const int gain = model.NextQueueSize() - model.CurrentQueueSize();
    // This figure is the rate at which guests come, whereas the row below speaks of queue size.
    view->StatsUI->GuestsPerMinuteInfo->Show("Queue", FormatNumber(guests.GuestRatePerMinute(), ".0"));
    view->UpgradeQueueButton->Show(model.IsMaxQueueLevel(),
                                   LocalizedText("Main/entrance_ui_queues_upgrade_description").Format(gain),
                                   {model.QueueUpgradeCost(), CurrencyType::Soft, model.MapId()});
    // The cost may have changed with the level, so the buttons are judged again after every
    // redraw.
    EvaluateUpgradeButtonsInteractability();
}

void MapEntranceCommonUpgradesUIController::SetRoundTimeData()
{
    const float seconds = model.CurrentRoundTime();
    // The change is given relative to the current time: from 20 seconds to 22 it is 2 * 100 / 20,
    // shown as 10.0. The current time is the divisor and so must not be zero.
    const std::string percent = FormatNumber((model.NextRoundTime() - seconds) * 100 / seconds, "0.0");
    view->StatsUI->RoundTime->Show("Clock", FormatNumber(seconds, ".0"));
    view->UpgradeRoundTimeButton->Show(model.IsMaxRoundTimeLevel(),
                                       LocalizedText("Main/entrance_ui_improve_upgrade_description").Format(percent),
                                       {model.RoundTimeUpgradeCost(), CurrencyType::Soft, model.MapId()});
    view->StatsUI->ProgressUI->Setup(model.RoundTimeLevel(), model.MaxRoundTimeLevel());
    EvaluateUpgradeButtonsInteractability();
}

void MapEntranceCommonUpgradesUIController::EvaluateUpgradeButtonsInteractability()
{
    const Number balance = services.Wallet.Current();
    // An exact match is enough: a balance of 100 pays a cost of 100.
    view->UpgradeQueueButton->SetInteractable(balance >= model.QueueUpgradeCost());
    view->UpgradeRoundTimeButton->SetInteractable(balance >= model.RoundTimeUpgradeCost());
}

void MapEntranceCommonUpgradesUIController::UpgradeQueue()
{
    // At the last level there is nothing more to buy, so the tap ends here, without particles or
    // feedback.
    if (model.IsMaxQueueLevel())
        return;
    model.UpgradeQueue();
    view->PlayHappyParticles();
    // The levels are read after the purchase, so the feedback receives the new one. The row itself
    // is redrawn by SetQueueData when the model raises OnQueueUpgrade.
    PlayUpgradeFeedback(*view->UpgradeQueueButton, model.QueueLevel(), model.MaxQueueLevel(), services);
}

void MapEntranceCommonUpgradesUIController::UpgradeRoundTime()
{
    if (model.IsMaxRoundTimeLevel())
        return;
    // The model's OnRoundTimeUpgrade brings the time, price and progress up to date, so no redraw
    // is needed here.
    model.UpgradeRoundTime();
    view->PlayHappyParticles();
    PlayUpgradeFeedback(*view->UpgradeRoundTimeButton, model.RoundTimeLevel(), model.MaxRoundTimeLevel(), services);
}

void MapEntranceCommonUpgradesUIController::HandleEpicUpgradeBought(int id)
{
    // Purchases for other workstations raise the same event and must not set off particles here.
    if (services.EpicUpgrades.GetUpgrade(id).WorkstationId() != WorkstationId::Entrance)
        return;
    // Refreshes income, queue and round time together, without working out which of them the
    // upgrade touched.
    SyncView();
    view->PlayHappyParticles();
}

// The common tab is made with Own and kept as a reference, while the epic upgrades and the
// campaign row sit in Owned members that WhenDisposed resets.
MapEntranceUIController::MapEntranceUIController(IMapEntranceModel& model, IGuestRate& guests,
                                                 LazyView<MapEntranceUIView> lazyView, const PanelServices& services,
                                                 Owned<IEntrancePanelRow> campaignRow)
    : view(std::move(lazyView)), sounds(services.Sounds), camera(services.Camera, services.City),
      commonUpgradesTab(Own<MapEntranceCommonUpgradesUIController>(model, guests, services)),
      epicUpgrades(EpicUpgradeControllerFactory::CreateUI(services.EpicUpgrades, services.Sounds, services.Popups,
                                                          services.Tutorial)),
      productionMultiplierController(std::move(campaignRow))
{
    subscriptions += model.OnInteraction.Subscribe([this] { Enable(); });
}

void MapEntranceUIController::Close()
{
    // The panel is null if it does not exist yet, and closing must not create it.
    if (MapEntranceUIView* panel = Existing(view))
        panel->Close();
}

void MapEntranceUIController::WhenDisposed()
{
    // The panel stays for the next city, and must not go on showing this one.
    subscriptions.Clear();
    // With the subscriptions already gone, this close no longer reaches Disable, so no sound is
    // played and the camera is not moved back.
    Close();
    epicUpgrades.Reset();
    productionMultiplierController.Reset();
}

void MapEntranceUIController::Enable()
{
    OnOpen.Raise(*this);
    // The exchange returns the old value while storing true, so setup runs on the first opening
    // only. A second run would subscribe to the tab and close events again.
    if (!std::exchange(viewIsSetUp, true))
        SetupView();
    // Every opening starts on the common page, whichever tab was open last.
    HandleTabChanged(EntranceTabId::CommonUpgrades);
    productionMultiplierController->Enable();
    sounds.PlayEntityUI();
    camera.FocusCamera(InterestPoint::EntranceUI);
}

void MapEntranceUIController::SetupView()
{
    MapEntranceUIView& panel = *view.Value();
    panel.Initialize();
    // The three parts get their views here, before Enable goes on to start them.
    commonUpgradesTab.SetView(*panel.CommonUpgradesTabContents);
    epicUpgrades->SetView(*panel.EpicUpgrades);
    productionMultiplierController->SetView(*panel.ProductionMultiplier);
    subscriptions += panel.OnTabChanged.Subscribe([this](EntranceTabId tab) { HandleTabChanged(tab); });
    subscriptions += panel.OnClose.Subscribe([this] { Disable(); });
}

void MapEntranceUIController::HandleTabChanged(EntranceTabId tab)
{
    // Comes first because this method runs on each opening and each change of tab, and the tab's
    // Enable adds subscriptions without removing the old ones.
    commonUpgradesTab.Disable();
    commonUpgradesTab.Enable(WorkstationId::Entrance);
    epicUpgrades->Enable(WorkstationId::Entrance);
    // The tab decides only which page is shown; the common figures stay live under either one.
    view.Value()->Open(tab);
}

void MapEntranceUIController::Disable()
{
    // Drops the tab's subscriptions, so that changes in wallet or model no longer redraw a closed
    // panel.
    commonUpgradesTab.Disable();
    epicUpgrades->Disable();
    productionMultiplierController->Disable();
    sounds.PlayEntityUI();
    camera.RestoreLastPosition();
}
}
