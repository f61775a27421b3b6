/*
 * Runs the management centre's panel and its build tab. A tap on the centre or on an unbuilt venue
 * opens the panel, which is wired up once per controller, and the tab then listens to the wallet,
 * the model and its rows. A click on a row builds through the model, whose event closes the panel
 * again. Closing goes through the panel's OnClose, which leads to Disable, so the camera, tab and
 * sound are handled in one place.
 */
#include "cityview/panels/management/management_center_ui_controller.h"

#include "city/management/management_center.h"
#include "city/venues/attraction.h"
#include "cityview/panels/management/management_center_ui_view.h"
#include "economy/wallets/wallet.h"
#include "ui/audio/sound_effects_model.h"

namespace Fennowick
{
ManagementCenterBuildTabController::ManagementCenterBuildTabController(IManagementCenterModel& model,
                                                                       ISoftCurrencyWalletModel& wallet,
                                                                       ISoundEffectsModel& sounds)
    : model(model), wallet(wallet), sounds(sounds)
{
}

void ManagementCenterBuildTabController::SetView(ManagementCenterBuildTabUIView& list)
{
    // The view has to be stored and given its rows before the evaluation below, which walks them.
    view = list;
    std::vector<UnlockableEntityVisualData> venues;
    for (IMapAttractionModel* venue : model.UnlockableEntities())
        venues.emplace_back(*venue);
    view->Initialize(venues);
    EvaluateUnlockableEntities();
}

ManagementCenterTabId ManagementCenterBuildTabController::Id() const
{
    return ManagementCenterTabId::Build;
}

void ManagementCenterBuildTabController::Enable()
{
    // Adds to the subscriptions without clearing them, so the tab must be disabled before it is
    // enabled again. Otherwise one click would build twice.
    subscriptions += model.OnEntityBuilt.Subscribe([this] { HandleEntityBuilt(); });
    subscriptions += wallet.OnChange.Subscribe([this] { EvaluateEntityUnlockButtonsInteractability(); });
    subscriptions += view->OnUnlockableEntityClick.Subscribe([this](WorkstationId id) { BuildEntity(id); });
    // Changes of the wallet or the venues were not heard while the tab was off.
    EvaluateUnlockableEntities();
    view->ResetScroll();
}

void ManagementCenterBuildTabController::EvaluateUnlockableEntities()
{
    for (const auto& row : view->UnlockableUIs)
        EvaluateUnlockableEntity(*row);
}

void ManagementCenterBuildTabController::EvaluateUnlockableEntity(AttractionUnlockableElementUI& row)
{
    const IMapAttractionModel& venue = *row.VisualEntity.Entity;
    // Locked is tested first, so a venue of a later city shows as locked whatever its other state.
    if (venue.IsEntityLocked())
        row.SetLockedState();
    else if (venue.IsEntityBuilt())
        row.SetBuiltState();
    else
        row.SetAvailableState({venue.BuildCost(), CurrencyType::Soft, model.CurrentMap()},
                              wallet.CanSpend(venue.BuildCost()));
}

void ManagementCenterBuildTabController::EvaluateEntityUnlockButtonsInteractability()
{
    for (const auto& row : view->UnlockableUIs)
    {
        const IMapAttractionModel& venue = *row->VisualEntity.Entity;
        // Locked rows show no button. For the others an exact amount is enough: with a cost of
        // 500, a balance of 500 enables the button and 499 does not.
        if (!venue.IsEntityLocked())
            row->SetInteractable(wallet.Current() >= venue.BuildCost());
    }
}

void ManagementCenterBuildTabController::BuildEntity(WorkstationId id)
{
    model.BuildEntity(id);
    // Brings the buttons up to date without relying on a wallet event, which this tab may no
    // longer be subscribed to once the build has closed the panel.
    EvaluateEntityUnlockButtonsInteractability();
}

void ManagementCenterBuildTabController::HandleEntityBuilt()
{
    // The same event has just closed the panel and disabled this tab, but a raise under way still arrives.
    EvaluateUnlockableEntities();
    sounds.PlayStadiumBuilt();
}

ManagementCenterUIController::ManagementCenterUIController(IManagementCenterModel& model,
                                                           LazyView<ManagementCenterUIView> lazyView,
                                                           const PanelServices& services)
    : model(model), view(std::move(lazyView)), sounds(services.Sounds), camera(services.Camera, services.City),
      buildTab(Own<ManagementCenterBuildTabController>(model, services.Wallet, services.Sounds))
{
    subscriptions += model.OnManagementCenterInteraction.Subscribe([this] { Enable(); });
    subscriptions += model.OnEntityBuilt.Subscribe([this] { HandleEntityBuilt(); });
    for (IMapAttractionModel* venue : model.UnlockableEntities())
    {
        // Whether the venue is built is asked at each tap, so a venue stops opening the centre
        // once it stands. `venue` is captured by value because the loop variable is gone by then.
        subscriptions += venue->OnInteraction.Subscribe([this, venue] {
            if (!venue->IsEntityBuilt())
                Enable();
        });
    }
}

void ManagementCenterUIController::Close()
{
    // Existing yields the panel only if it has been made, so closing does not create one.
    if (ManagementCenterUIView* panel = Existing(view))
        panel->Close();
}

void ManagementCenterUIController::WhenDisposed()
{
    // The panel stays for the next city, and must not go on showing this one.
    subscriptions.Clear();
    Close();
}

void ManagementCenterUIController::Enable()
{
    // The HUD's badge stays in reach above the open panel. A second tap must not take the centre for the place that
    // the camera goes back to.
    const bool alreadyOpen = viewIsSetUp && view.Value()->IsOpen();
    // Raised after `alreadyOpen` is taken, so a listener that closes panels cannot change that
    // answer.
    OnOpen.Raise(*this);
    // The exchange returns the old value, so the set-up runs on the first opening only; a repeat
    // would double the panel's subscriptions.
    if (!std::exchange(viewIsSetUp, true))
        SetupView();
    // Sets the mark for this opening; the subscription made in SetupView covers later changes.
    view.Value()->SetBuildNotificationActive(model.IsNextEntityAvailable());
    if (!alreadyOpen)
        camera.FocusCamera(InterestPoint::ManagementCenterUI);
    sounds.PlayEntityUI();
    HandleTabChanged(ManagementCenterTabId::Build);
}

void ManagementCenterUIController::SetupView()
{
    ManagementCenterUIView& panel = *view.Value();
    panel.Initialize();
    subscriptions += panel.OnClose.Subscribe([this] { Disable(); });
    subscriptions += panel.OnTabChanged.Subscribe([this](ManagementCenterTabId tab) { HandleTabChanged(tab); });
    subscriptions += model.OnUnlockableEntityAvailable.Subscribe(
        [this](bool available) { view.Value()->SetBuildNotificationActive(available); });
    buildTab.SetView(*panel.BuildTab);
}

void ManagementCenterUIController::HandleTabChanged(ManagementCenterTabId tab)
{
    // Makes the Enable below start from no subscriptions, as this also runs when the panel is
    // already open.
    buildTab.Disable();
    buildTab.Enable();
    view.Value()->Open(tab);
}

void ManagementCenterUIController::Disable()
{
    // False only while a finished build closes the panel; the camera then stays where it is.
    if (restoreCamera)
        camera.RestoreLastPosition();
    buildTab.Disable();
    sounds.PlayEntityUI();
}

void ManagementCenterUIController::HandleEntityBuilt()
{
    // Close has to reach Disable through OnClose before it returns, because the flag is raised
    // again right after it. The player's own closing therefore still restores the camera.
    restoreCamera = false;
    Close();
    restoreCamera = true;
}
}
