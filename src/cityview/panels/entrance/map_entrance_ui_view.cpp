/*
 * Passes taps on the two upgrade rows on as the page's own events, and plays the particles at its
 * pivot.
 */
#include "cityview/panels/entrance/map_entrance_ui_view.h"

#include "cityview/effects/particle_pools.h"

namespace Fennowick
{
REGISTER_COMPONENT(EntranceBonusProgressUI);
REGISTER_COMPONENT(EntranceStatsUI);
REGISTER_COMPONENT(MapEntranceCommonUpgradeUIView);
REGISTER_COMPONENT(MapEntranceUIView);

void MapEntranceCommonUpgradeUIView::WhenCreated()
{
    // Made once on creation; the controller's subscriptions to the page's events come and go with
    // each opening.
    subscriptions += UpgradeQueueButton->OnUpgradeClick.Subscribe([this] { OnUpgradeQueueClick.Raise(); });
    subscriptions += UpgradeRoundTimeButton->OnUpgradeClick.Subscribe([this] { OnUpgradeRoundTimeClick.Raise(); });
}

void MapEntranceCommonUpgradeUIView::PlayHappyParticles()
{
    HappyParticlesViewFactory::PlayAndDisable(*happyParticlesPivot, *this);
}
}
