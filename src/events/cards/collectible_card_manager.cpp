/*
 * Puts the card album together: a card database over the catalog, a model over that database and
 * the saved data, and two controllers that join the model to the album window and its HUD button.
 * The constructor only wires these up; Initialize must follow to start the model.
 */
#include "events/cards/collectible_card_manager.h"

#include "events/cards/album_controllers.h"
#include "events/cards/album_views.h"
#include "events/cards/card_collection_model.h"
#include "ui/hud/hud_buttons.h"
#include "ui/hud/persistent_ui.h"

namespace Fennowick
{

CollectibleCardManager::CollectibleCardManager(CollectibleCardCollectionData& data, IInventoryModel& inventory,
                                               const ICatalogModel& catalog, PersistentUI& hud,
                                               CameraManager& cameraManager, IAnalyticsManager& analytics,
                                               ISoundEffectsModel& sounds)
{
    // Comes first because the model is built on a reference to it.
    CardDatabase = Own<CollectibleCardDatabase>(catalog);
    Model =
        Own<CollectibleCardCollectionModel>(data, inventory, *CardDatabase, RemoteCollectibleCardSettings::Instance(),
                                            analytics, RemoteCollectibleCardBoostSettings::Instance());

    // Only the window's controller receives this lazy view; the button's controller works on the
    // model and the HUD button alone.
    const auto window =
        CreateLazyView<CollectibleCardCollectionView>("CollectibleCardCollectionView", hud.FullScreenUIContainer);
    Own<CollectibleCardCollectionUIController>(*Model, window, cameraManager, *hud.OpenCardCollectionButtonView);
    Own<OpenCardCollectionButtonUIController>(*Model, *hud.OpenCardCollectionButtonView, sounds);
}

void CollectibleCardManager::Initialize()
{
    Model->Initialize();
}

}
