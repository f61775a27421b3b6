/*
 * Holds the table of panel colour schemes and hands them out by id. Callers get a reference into
 * the entries and not a copy, so it is valid only as long as that vector is left unchanged.
 */
#pragma once

#include "economy/visuals/fullscreen_ui_colors.h"
#include "engine/canvas/sprite.h"
#include "foundation/pools/resources_database.h"

#include <vector>

namespace Fennowick
{

/// One colour scheme of the main panels.
struct FullscreenUIColorDatabaseEntry
{
    // The enum starts at 1, so a zeroed id would name no scheme, while this default names a real
    // one.
    FullscreenUIColors Id = FullscreenUIColors::Blue;
    /// The scheme's own colour.
    Color ActiveTabColor;
    Color InactiveTabColor, UnlockedSelection, LockedSelection, FontColor;
    Sprite BackgroundGradient;

    // The type of self is deduced, so the same field list serves both const and mutable entries.
    static void Describe(auto& fields, auto& self)
    {
        fields("id", self.Id)("activeTabColor", self.ActiveTabColor)("inactiveTabColor", self.InactiveTabColor);
        fields("unlockedSelection", self.UnlockedSelection)("lockedSelection", self.LockedSelection);
        fields("fontColor", self.FontColor)("backgroundGradient", self.BackgroundGradient);
    }
};

using IFullscreenUIColorSettings = FullscreenUIColorDatabaseEntry;

struct FullscreenUIColorDatabase : ResourcesDatabase<FullscreenUIColorDatabase>
{
    std::vector<FullscreenUIColorDatabaseEntry> Entries;

    static void Describe(auto& fields, auto& self) { fields("entries", self.Entries); }

    /// Throws for an id without an entry.
    const IFullscreenUIColorSettings& GetById(FullscreenUIColors id) const;
};

}
