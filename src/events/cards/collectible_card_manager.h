#pragma once

#include "events/cards/card_interfaces.h"
#include "foundation/prelude.h"

namespace Fennowick
{

class CameraManager;
class IAnalyticsManager;
class ICatalogModel;
class IInventoryModel;
class ISoundEffectsModel;
class PersistentUI;
struct CollectibleCardCollectionData;

/// Builds the card album of one loaded save. No view is made until the album is first opened.
class CollectibleCardManager : public Disposable
{
public:
    Handle<CollectibleCardDatabase> CardDatabase;
    Handle<CollectibleCardCollectionModel> Model;

    CollectibleCardManager(CollectibleCardCollectionData& data, IInventoryModel& inventory,
                           const ICatalogModel& catalog, PersistentUI& hud, CameraManager& cameraManager,
                           IAnalyticsManager& analytics, ISoundEffectsModel& sounds);

    void Initialize();
};

}
