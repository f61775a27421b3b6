#pragma once

#include "foundation/prelude.h"

namespace Fennowick
{

/// The slots that canvases are drawn in. Their order is that of the table "UI/CanvasSortingOrderSettings".
enum class CanvasId
{
    World,
    PersistentUI,
    PersistentUIOverlays,
    PersistentUIPopups,
    FullscreenUI,
    WorldSpaceUI,
    FullscreenUIOverlays,
    UIParticles,
    PersistentUIOverlayText,
    ItemEarned,
    AdBadges,
    ItemEarnedCard = 12,
    CloudSaveConflict,
    ItemEarnedParticles,
    LoadingScreen,
    Transition,
};
DESCRIBE_ENUM(CanvasId, World, PersistentUI, PersistentUIOverlays, PersistentUIPopups, FullscreenUI, WorldSpaceUI,
              FullscreenUIOverlays, UIParticles, PersistentUIOverlayText, ItemEarned, AdBadges, ItemEarnedCard,
              CloudSaveConflict, ItemEarnedParticles, LoadingScreen, Transition)

}
