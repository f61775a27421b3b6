#include "events/cards/album_controllers.h"

#include "cityview/camera/camera_drag.h"
#include "cityview/camera/camera_manager.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "events/cards/album_filter_controllers.h"
#include "ui/audio/sound_effects_model.h"
#include "ui/hud/hud_buttons.h"

namespace Fennowick
{

namespace
{
constexpr LayerMask CityAndInterface = 0x7FFFFFFF;
}

CollectibleCardCollectionScrollUIController::CollectibleCardCollectionScrollUIController(
    CollectibleCardCollectionModel& model, CollectibleCardCollectionScrollUIView& view)
    : model(model), view(view)
{
    subscriptions += model.OnFilterUpdate.Subscribe([this] { Sync(); });
}

void CollectibleCardCollectionScrollUIController::Sync()
{
    const auto& cards = model.Cards();
    while (controllers.size() < cards.size())
        controllers.emplace_back(Resources::Instantiate<CollectibleCardView>("CollectibleCardView", &*view->Content));
    for (size_t index = 0; index < controllers.size(); ++index)
    {
        controllers[index].SetActive(index < cards.size());
        if (index < cards.size())
            controllers[index].Sync(*cards[index], model.LastCardEarned());
    }
    view->ScrollToTop();
}

CollectibleCardCollectionUIController::CollectibleCardCollectionUIController(
    CollectibleCardCollectionModel& model, LazyView<CollectibleCardCollectionView> view, CameraManager& cameraManager,
    OpenCardCollectionButtonView& openCollectionButtonView)
    : model(model), view(std::move(view)), cameraManager(cameraManager),
      openCollectionButtonView(openCollectionButtonView)
{
    subscriptions += model.OnInteract.Subscribe([this] { HandleModelInteract(); });
}

void CollectibleCardCollectionUIController::InitializeView()
{
    CollectibleCardCollectionView& window = *view.Value();
    subscriptions += window.CloseableUI::OnClose.Subscribe([this] { HandleViewClose(); });
    auto& dropdown =
        Own<FilterDropdownUIController>(CreateLazyView<FilterDropdownUIView>("FilterDropdownUIView", window.GetNode()));
    filterSelectionController = &Own<CollectibleCardFilterSelectionController>(model, *window.FilterTabs, dropdown);
    Own<CollectibleCardCollectionScrollUIController>(model, *window.CollectibleCardCollectionScrollUIView);
}

void CollectibleCardCollectionUIController::HandleModelInteract()
{
    if (!view.IsValueCreated())
        InitializeView();
    CollectibleCardCollectionView& window = *view.Value();
    SetCullingMask(Layers::MaskOf(Layers::UI));
    window.GetNode().SetAsLastSibling();
    window.SetActive(true);
    model.ResetFilters();
    window.SetTotalBoost(model.GetTotalStickerBoostEarnings());
    openCollectionButtonView->SetIconActive(true);
    openCollectionButtonView->SetGlow(false);
}

void CollectibleCardCollectionUIController::HandleViewClose()
{
    // The window also closes when the session's interface is taken down.
    if (!cameraManager)
        return;
    filterSelectionController->Disable();
    model.ClearLastCardEarned();
    SetCullingMask(CityAndInterface);
}

void CollectibleCardCollectionUIController::SetCullingMask(LayerMask mask)
{
    cameraManager->ActiveCamera->Camera().CullingMask = mask;
}

OpenCardCollectionButtonUIController::OpenCardCollectionButtonUIController(CollectibleCardCollectionModel& model,
                                                                           OpenCardCollectionButtonView& view,
                                                                           ISoundEffectsModel& sounds)
{
    subscriptions += view.OnClick.Subscribe([&model, &sounds] {
        sounds.PlayEntityUI();
        model.Interact();
    });
}

}
