#pragma once

#include "city/venues/map_attraction_model.h"
#include "cityview/entities/map_entity_controller.h"
#include "cityview/lines/queue_controller.h"
#include "cityview/venues/map_attraction_view.h"

namespace Fennowick
{

/// Binds a venue to its plot. It keeps the three looks in step with the model, hands each new look's waypoints and
/// seats to the model, and turns what happens there into coins, fireworks, confetti and bounces.
class MapAttractionController final : public MapEntityController<MapAttractionModel, MapAttractionView>
{
public:
    MapAttractionController(MapAttractionModel& model, IEpicUpgradeManagerModel& epicUpgrades, MapAttractionView& view,
                            ISoundEffectsModel& audioModel);

private:
    void WhenDisposed() override;
    void ListenToModel();
    void ListenToView();
    void OnMeshChanged();
    void OnLineMeshChanged();
    void OnGrandstandMeshChanged();

    LetteringController letteringController;
    Owned<QueueController> queueController;
};

}
