/*
 * Links a panel's list of epic upgrades to the upgrade manager. Enabling the list copies one
 * workstation's upgrades into view models and shows them. A click on a row opens the shared popup
 * and fills it, and the player's yes comes back with the remembered id and buys. A change in the
 * manager rebuilds the rows, so a purchase needs no refresh of its own. SetView must come before
 * Enable, which uses the view unchecked.
 */
#include "cityview/panels/epic/epic_upgrade_ui_controller.h"

#include "cityview/panels/epic/epic_upgrade_ui_view.h"
#include "economy/epic/epic_upgrade_manager_model.h"
#include "economy/ids/tutorial_step_state_provider.h"
#include "ui/audio/sound_effects_model.h"
#include "ui/hud/persistent_ui.h"
#include "ui/ui_manager.h"

namespace Fennowick
{
EpicUpgradesConfirmationUIController::EpicUpgradesConfirmationUIController(ISoundEffectsModel& sounds,
                                                                           LazyView<EpicUpgradeConfirmationUI> view)
    : sounds(sounds), view(std::move(view))
{
}

void EpicUpgradesConfirmationUIController::Setup(const EpicUpgradeViewModel& upgrade)
{
    // Kept here because the popup's own event carries no id.
    upgradeId = upgrade.Id;
    view.Value()->Setup(upgrade.Title(), upgrade.Description(), upgrade.Icon(), upgrade.NextUpgradeCost);
}

void EpicUpgradesConfirmationUIController::Enable()
{
    // Without this, a second Enable would leave two confirm subscriptions, and one yes would raise
    // the click twice.
    subscriptions.Clear();
    subscriptions += view.Value()->OnConfirm.Subscribe([this] { OnConfirmationClick.Raise(upgradeId); });
    sounds.PlayEntityUI();
    view.Value()->Open();
}

void EpicUpgradesConfirmationUIController::Disable()
{
    subscriptions.Clear();
    sounds.PlayEntityUI();
    view.Value()->Close();
}

EpicUpgradeUIController::EpicUpgradeUIController(IEpicUpgradeManagerModel& model, ISoundEffectsModel& sounds,
                                                 LazyView<EpicUpgradeConfirmationUI> popup,
                                                 ITutorialStepStateProvider& tutorial)
    : model(model), tutorial(tutorial),
      popupController(Own<EpicUpgradesConfirmationUIController>(sounds, std::move(popup)))
{
}

bool EpicUpgradeUIController::IsUnlocked() const
{
    return tutorial.IsStepComplete(TutorialStepId::ShopEpicUpgrade);
}

void EpicUpgradeUIController::SetView(EpicUpgradeUIView& list)
{
    view = list;
}

void EpicUpgradeUIController::Enable(WorkstationId id)
{
    workstationId = id;
    SyncView();
    subscriptions.Clear();
    subscriptions += view->OnUpgradeClick.Subscribe([this](int upgrade) { HandleUpgradeClick(upgrade); });
    subscriptions +=
        popupController.OnConfirmationClick.Subscribe([this](int upgrade) { HandleConfirmationClick(upgrade); });
    subscriptions += model.OnUpgradeChange.Subscribe([this] { SyncView(); });
    view->Open();
}

void EpicUpgradeUIController::Disable()
{
    subscriptions.Clear();
    // Disable may come before SetView, unlike Enable.
    if (view)
        view->Close();
}

void EpicUpgradeUIController::SyncView()
{
    // With no upgrade for this workstation the view still gets an empty list, which replaces what
    // an earlier id had shown.
    std::vector<EpicUpgradeViewModel> upgrades;
    for (const EpicUpgradeModel& upgrade : model.Upgrades())
        if (upgrade.WorkstationId() == workstationId)
            upgrades.emplace_back(upgrade);
    view->Initialize(upgrades);
    // Has to follow Initialize, since it walks the rows that are now on show. The lesson's state
    // is asked for again at each sync.
    for (const auto& row : view->UpgradeUIs)
        row->SetInteractable(IsUnlocked());
}

void EpicUpgradeUIController::HandleUpgradeClick(int id)
{
    // Setup may follow Enable because the confirm handler reads `upgradeId` when the yes comes,
    // not when it subscribes.
    popupController.Enable();
    popupController.Setup(EpicUpgradeViewModel(model.GetUpgrade(id)));
}

void EpicUpgradeUIController::HandleConfirmationClick(int id)
{
    popupController.Disable();
    model.BuyUpgrade(id);
}

Owned<EpicUpgradeUIController> EpicUpgradeControllerFactory::CreateUI(IEpicUpgradeManagerModel& model,
                                                                      ISoundEffectsModel& sounds, Handle<Node> popups,
                                                                      ITutorialStepStateProvider& tutorial)
{
    // Makes only the lazy wrapper; the popup itself is instantiated when a controller first asks
    // for its value.
    const auto popup = EpicUpgradeViewFactory::LazyCreateConfirmationPopup(popups);
    return MakeOwned<EpicUpgradeUIController>(model, sounds, popup, tutorial);
}
}
