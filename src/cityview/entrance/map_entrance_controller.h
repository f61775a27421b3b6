#pragma once

#include "city/entrance/entrance.h"
#include "cityview/entities/map_entity_controller.h"
#include "cityview/entities/round_timer.h"
#include "cityview/entrance/map_entrance_view.h"

namespace Fennowick
{

/// Binds the entrance to its building. It gives each queue a lane with its signs and its round timer, and throws coins
/// when a guest is let in.
class MapEntranceController final : public MapEntityController<IMapEntranceModel, MapEntranceView>
{
public:
    MapEntranceController(IMapEntranceModel& model, IEpicUpgradeManagerModel& epicUpgrades, MapEntranceView& view,
                          ISoundEffectsModel& audioModel);

private:
    void WhenDisposed() override;
    void OnMeshChanged();
    void EvaluateQueueViewsStatus();
    void CreateTimers();

    OrderedMap<EntranceQueueModel*, Handle<MapEntranceQueueView>> queues;
    std::vector<Owned<MapEntityTimerUIController>> timers;
};

}
