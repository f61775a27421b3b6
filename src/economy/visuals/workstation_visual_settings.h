/*
 * Describes the look of one sport: its icon, the colour behind it and the colour scheme of its
 * panel. The scheme is stored as an id and resolved through the colour database on request.
 */
#pragma once

#include "economy/ids/map_id.h"
#include "economy/ids/workstation_id.h"
#include "economy/ids/workstation_visual_id.h"
#include "economy/visuals/fullscreen_ui_colors.h"
#include "engine/canvas/sprite.h"

#include <string>
#include <vector>

namespace Fennowick
{
// A declaration is enough here, as the scheme is merely returned by reference.
struct FullscreenUIColorDatabaseEntry;

/// How one sport looks in the interface.
struct WorkstationVisualElementsDatabaseEntry
{
    WorkstationVisualId Id = WorkstationVisualId::Invalid;
    FullscreenUIColors PanelColor = FullscreenUIColors::Blue;
    Sprite Icon;
    Color IconBackgroundColor;

    const FullscreenUIColorDatabaseEntry& FullScreenUIColor() const;

    static void Describe(auto& fields, auto& self)
    {
        // The key differs from the member's name, so data must use "fullScreenUIColor".
        fields("id", self.Id)("fullScreenUIColor", self.PanelColor);
        fields("icon", self.Icon)("iconBackgroundColor", self.IconBackgroundColor);
    }
};

using IWorkstationVisualSettings = WorkstationVisualElementsDatabaseEntry;
} // namespace Fennowick
