/*
 * Runs the screen on which the player browses cities, previews them and moves to or unlocks
 * another. Enable is the way in: it fills the rows through SyncView, opens the screen, hides the
 * guests and starts the idle reward routine; OnClosed undoes what must not outlast the screen.
 * Subscriptions are split by lifetime: `subscriptions` lasts until disposal, `whileOpen` only
 * until the screen closes. A second, small controller keeps the notification on the button that
 * opens the screen.
 */
#include "cityview/panels/cities/city_management_ui_controller.h"

#include "city/management/management_center_model.h"
#include "city/map/game_context_data.h"
#include "city/map/map_model.h"
#include "cityview/camera/camera_drag.h"
#include "cityview/panels/cities/city_management_ui_view.h"
#include "cityview/panels/management/management_center_view.h"
#include "economy/balance/map_balance.h"
#include "economy/boosts/timed_boost_manager.h"
#include "economy/idle/map_idle_reward_manager.h"
#include "economy/wallets/wallets_provider.h"
#include "engine/render/camera.h"
#include "ui/audio/sound_effects_model.h"
#include "ui/hud/hud_buttons.h"

namespace Fennowick
{
namespace
{
constexpr float IdleRewardRefreshSeconds = 60;
constexpr LayerMask UsualLayers = 0x7FFFFFFF;
}

CityManagementUIController::CityManagementUIController(ManagementCenterModel& model, IWalletsProvider& wallets,
                                                       LazyView<CityManagementUIView> lazyView,
                                                       ManagementCenterView& building, const PanelServices& services)
    : model(model), wallets(wallets), view(std::move(lazyView)), services(services),
      cameraMovement(services.Camera, services.City)
{
    subscriptions += model.OnCityManagementInteraction.Subscribe([this] { Enable(); });
    // `this->model` is the member; the bare name would be the constructor's parameter, which the
    // lambda does not capture. Enable comes before the preview, so that the screen is set up and
    // open when the preview appears.
    subscriptions +=
        building.CityAvailableNotification->OnClick.Subscribe([this, bubble = building.CityAvailableNotification] {
            bubble->GetNode().SetActive(false);
            Enable();
            HandleMapPreviewClick(this->model.NextMap());
        });
}

// Defaulted here, where MapIdleRewardManager is a complete type, as the unique_ptrs in
// idleRewardManagers need to delete it.
CityManagementUIController::~CityManagementUIController() = default;

void CityManagementUIController::Close()
{
    // Existing may give null, so a screen that was never made is not made just to be closed.
    if (CityManagementUIView* screen = Existing(view))
        screen->Close();
}

void CityManagementUIController::WhenDisposed()
{
    // The screen stays for the next city, and must not go on showing this one.
    subscriptions.Clear();
    whileOpen.Clear();
    idleRewardRoutine.Dispose();
    if (const CityManagementUIView* screen = Existing(view); screen && screen->IsOpen())
    {
        // OnClosed is no longer subscribed, so the guests are shown again by hand; the camera is
        // not moved back.
        Close();
        ShowGuests(true);
    }
}

void CityManagementUIController::Enable()
{
    OnOpen.Raise(*this);
    // The runner set in SetupView doubles as the mark that it has run. Running it again would
    // subscribe to the screen twice, and each tap would act twice.
    if (!idleRewardRoutine.IsRunnerSet())
        SetupView();
    // Cleared first, because Enable can come again while the screen is open.
    whileOpen.Clear();
    whileOpen += services.Wallet.OnChange.Subscribe([this] { EvaluateInteractability(); });
    SyncView();
    view.Value()->Open();
    services.Sounds.PlayEntityUI();
    ShowGuests(false);
    idleRewardRoutine.Start(IdleRewardUpdateRoutine());
    cameraMovement.FocusCamera(InterestPoint::City);
}

void CityManagementUIController::SetupView()
{
    CityManagementUIView& screen = *view.Value();
    idleRewardRoutine.Setup(screen);
    subscriptions += screen.OnClose.Subscribe([this] { OnClosed(); });
    subscriptions += screen.OnMapPreviewClick.Subscribe([this](MapId map) { HandleMapPreviewClick(map); });
    subscriptions += screen.OnAvailableMapClick.Subscribe([this](MapId map) {
        Close();
        model.ChangeMap(map);
    });
    subscriptions += screen.OnUnlockedMapClick.Subscribe([this](MapId map) {
        Close();
        model.PromptUnlockNewMap(map);
    });
}

void CityManagementUIController::OnClosed()
{
    whileOpen.Clear();
    idleRewardRoutine.Stop();
    ShowGuests(true);
    cameraMovement.RestoreLastPosition();
    services.Sounds.PlayEntityUI();
}

void CityManagementUIController::ShowGuests(bool shown)
{
    // Showing sets the fixed UsualLayers, not whatever mask was there before; hiding draws every
    // layer but Guests.
    if (services.Camera)
        services.Camera->Camera().CullingMask = shown ? UsualLayers : ~Layers::MaskOf("Guests");
}

void CityManagementUIController::SyncView()
{
    std::vector<MapVisualData> maps;
    int totalAttractions = 0;
    for (const auto& [id, balance] : model.Maps())
        totalAttractions += maps.emplace_back(*balance).TotalAttractions;

    CityManagementUIView& screen = *view.Value();
    screen.Setup(maps);
    screen.ResetScroll();
    screen.SetTotalProgression(model.TotalAttractionsBuilt(), totalAttractions);
    for (const auto& row : screen.CityUIs)
        EvaluateCityState(*row);
}

void CityManagementUIController::EvaluateCityState(CitySelectionElementUI& row)
{
    const MapVisualData& city = row.MapData;
    const CurrencyInfo& price = city.UnlockCost;
    // The first test that holds decides, so the current city is shown as current even if it also
    // counts as available.
    if (model.IsCurrent(city.Id))
        row.SetCurrentState(model.GetAttractionsBuilt(city.Id), city.TotalAttractions);
    else if (model.IsAvailable(city.Id))
        row.SetAvailableState(model.GetAttractionsBuilt(city.Id), city.TotalAttractions);
    else if (model.IsUnlocked(city.Id))
        row.SetUnlockedState(price, wallets.GetSoftCurrencyWallet(price.SourceWalletId).CanSpend(price.Value));
    else
        row.SetLockedState(price, city.AttractionsToUnlock);
}

void CityManagementUIController::EvaluateInteractability()
{
    // Runs on each wallet change while the screen is open. It only refreshes whether the price can
    // be used; the states set by EvaluateCityState stay.
    const CityManagementUIView& screen = *view.Value();
    for (const auto& row : screen.CityUIs)
        row->SetCurrencyInteractable(model.CanUnlockNewMap(row->MapData.Id));
    if (CityPreviewUIView& preview = *screen.CityPreviewUI; preview.IsOpen())
        preview.SetCurrencyInteractable(model.CanUnlockNewMap(preview.ActiveMapId));
}

void CityManagementUIController::HandleMapPreviewClick(MapId map)
{
    const IMapBalance& city = *model.Maps().at(map);
    std::vector<UnlockableEntityVisualData> venues;
    for (const IWorkstationBalanceModel* venue : city.Workstations())
        venues.emplace_back(map, venue->Id());

    CityPreviewUIView& preview = *view.Value()->CityPreviewUI;
    preview.Setup(MapVisualData(city), venues);
    preview.SetCurrencyInteractable(model.CanUnlockNewMap(map));
    preview.SetActive(true);
}

Routine CityManagementUIController::IdleRewardUpdateRoutine()
{
    // Made on the first opening and kept for later ones.
    if (idleRewardManagers.empty())
        CreateIdleRewardManagers();
    // Updates before it waits, so rewards show at once and then again after 60 seconds, 120 and so
    // on. The loop has no end of its own: OnClosed or WhenDisposed stops it.
    for (;;)
    {
        UpdateIdleReward();
        co_yield WaitForSeconds(IdleRewardRefreshSeconds);
    }
}

void CityManagementUIController::CreateIdleRewardManagers()
{
    for (auto& [id, record] : services.Cities)
    {
        // The current city gets no manager, nor does a record whose city the model does not list;
        // UpdateIdleReward leaves rows without one alone.
        if (model.IsCurrent(id) || !model.Maps().contains(id))
            continue;
        idleRewardManagers[id] = std::make_unique<MapIdleRewardManager>(
            id, record.IdleReward, RemoteIdleRewardSettings::Instance(), DateTimeProvider::Instance(),
            wallets.GetSoftCurrencyWallet(id), services.IncomeBoost, services.ProductionWithoutScene(record));
    }
}

void CityManagementUIController::UpdateIdleReward()
{
    for (const auto& row : view.Value()->CityUIs)
    {
        const auto found = idleRewardManagers.find(row->MapData.Id);
        if (found == idleRewardManagers.end())
            continue;
        const auto& [id, city] = *found;
        row->SetIdleReward({city->GetIdleReward(), CurrencyType::Soft, id}, TimeSpan::FromSeconds(city->IdleTime()));
    }
}

OpenCityManagementButtonUIController::OpenCityManagementButtonUIController(ManagementCenterModel& model,
                                                                           OpenCityManagementButton& button)
{
    subscriptions += model.OnNewMapAvailable.Subscribe(
        [view = Handle(button)](bool available) { view->SetNotificationActive(available); });
    subscriptions += button.OnClick.Subscribe([&model] { model.OpenCityManagement(); });
    // The event reports only later changes, so the present state is set by hand.
    button.SetNotificationActive(model.NewMapAvailable());
}
}
