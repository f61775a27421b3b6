/*
 * Connects the hunt's model to what the player sees of it. A spawn raised by the model leads to
 * Show, which creates the mascot's view and a pair of controllers for it. A city change moves the
 * mascot in the model first and then rebuilds the controllers. Initialize must follow
 * construction, once the persistent UI exists, to make the badge and start the model.
 */
#include "events/mascot/find_tobbin_manager.h"

#include "city/management/management_center.h"
#include "engine/resources/resources.h"
#include "events/mascot/tobbin_controllers.h"
#include "events/mascot/tobbin_views.h"
#include "ui/hud/hud_buttons.h"
#include "ui/hud/persistent_ui.h"
#include "ui/ui_manager.h"

namespace Fennowick
{

FindTobbinManager::FindTobbinManager(FindTobbinSpawnerData& data, ISoundEffectsModel& soundEffects,
                                     IManagementCenterWrapper& managementCenter, IMapModelWrapper& modelWrapper,
                                     CollectibleCardDatabase& cardDatabase, IEarnItemFeedback& reveals,
                                     IAnalytics& analytics, OpenCardCollectionButtonView& albumButton,
                                     ITutorialStepStateProvider& tutorial, const TobbinHuntServices& hunt)
    : FindTobbinModel(FindTobbinModelFactory::Create(data, managementCenter, modelWrapper, cardDatabase, analytics,
                                                     tutorial, hunt)),
      soundEffects(soundEffects), managementCenter(managementCenter), reveals(reveals), albumButton(albumButton),
      tutorial(tutorial)
{
    // Subscribed before Initialize starts the model, so a mascot who spawns during that call is
    // shown too.
    subscriptions += FindTobbinModel->OnSpawn.Subscribe([this](const auto& tobbin) { Show(tobbin); });
    subscriptions += managementCenter.OnManagementCenterChange.Subscribe([this] { HandleCityChange(); });
}

void FindTobbinManager::Initialize()
{
    const PersistentUI& hud = *UIManager::Current()->PersistentUIView;
    BadgeUIController = MakeOwned<TobbinBadgeUIController>(
        *FindTobbinModel, CreateLazyView<FindTobbinBadgeUIView>("FindTobbinBadgeUIView", hud.UpperBadgeContainer),
        CreateLazyView<FindTobbinPopupUIView>("FindTobbinPopupUIView", hud.PopupsContainer));
    // Comes last, so that the badge's controller already exists when the model raises its first
    // events.
    FindTobbinModel->Initialize();
}

void FindTobbinManager::Show(const std::shared_ptr<TobbinModel>& tobbin)
{
    auto& view = Resources::Instantiate<TobbinView>("TobbinView");
    const auto dialog = CreateLazyView<TobbinFoundDialogBoxUIView>(
        "TobbinFoundDialogBoxUIView", UIManager::Current()->PersistentUIView->PopupsContainer);
    controllers.emplace_back(MakeOwned<TobbinController>(tobbin, view, soundEffects));
    controllers.emplace_back(
        MakeOwned<TobbinUIController>(*tobbin, view, dialog, *FindTobbinModel, reveals, *albumButton, tutorial));
}

void FindTobbinManager::HandleCityChange()
{
    // The model moves the mascot before Show runs, so the new view is built for a mascot who
    // already has his place in this city.
    FindTobbinModel->OnMapChange(managementCenter.Current()->CurrentMap());
    // Drops the controllers of each mascot shown in the old city, untracked ones included; only
    // the cycle's mascot is shown again below.
    controllers.clear();
    // Moving a mascot does not raise OnSpawn, so he has to be shown from here.
    if (FindTobbinModel->IsTobbinActive())
        Show(FindTobbinModel->ActiveTobbin());
}

void FindTobbinManager::WhenDisposed()
{
    // The controllers and the badge hold references to the model, so they go before it does.
    controllers.clear();
    BadgeUIController.Reset();
    FindTobbinModel.Reset();
}

}
