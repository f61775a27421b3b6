#pragma once

#include "cityview/panels/panel_services.h"
#include "cityview/panels/upgrades/upgrade_elements.h"
#include "ui/audio/sound_effects_model.h"
#include "ui/widgets/button_click_feedback.h"

namespace Fennowick
{
/// The sound and the flash of a level bought. The last two levels of an upgrade get neither.
inline void PlayUpgradeFeedback(AttractionUpgradeElementUI& row, int level, int maxLevel, const PanelServices& services)
{
    if (level < maxLevel - 1 && services.Sounds.PlayUpgradeButtonClick())
        ButtonClickFeedback::PlayButtonClickRoutine(*row.Button, ButtonFeedbackOptions::Visual);
}
}
