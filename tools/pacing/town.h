#pragma once

#include "support/fixture_city.h"

namespace Fennowick
{
class MapAttractionView;
class MapView;
}

namespace Pacing
{

using namespace Fennowick;

/// A newly reached city at work: the game's own models on the game's own scene, so that guests walk the real streets
/// and stand in the real lines. Whatever is only there to be looked at is left out. One at a time.
class Town final : public Disposable
{
public:
    Town(FixtureSave& save, MapId id);

    ISoftCurrencyWalletModel& Wallet;
    Owned<ManagementCenterModel> Center;
    Owned<MapModel> Map;

private:
    void WhenDisposed() override;
    void BindEntrance();
    void BindVenue(MapAttractionModel& venue, MapAttractionView& plot);
    void Start();

    MapView& view;
    Owned<EpicUpgradeManagerModel> epicUpgrades;
    int guestsAlive = 0;
};

}
