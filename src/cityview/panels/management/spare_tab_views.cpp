/*
 * Registers the prestige page and its row as components.
 */
#include "cityview/panels/management/spare_tab_views.h"

namespace Fennowick
{
REGISTER_COMPONENT(PrestigeUnlockableElementUI);
REGISTER_COMPONENT(ManagementCenterPrestigeTabUIView);
}
