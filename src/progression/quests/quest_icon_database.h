/*
 * Holds the sprite and colours for quest icons as a described resource.
 */
#pragma once

#include "engine/canvas/sprite.h"
#include "foundation/pools/resources_database.h"
#include "foundation/prelude.h"

namespace Fennowick
{

/// The looks of the quests that belong to no single building.
struct QuestIconDatabase : ResourcesDatabase<QuestIconDatabase>
{
    Sprite StadiumSprite;
    Color StadiumBackgroundColor;
    Color DefaultIconBackgroundColor;

    // These strings are the keys of the stored resource, so renaming one means changing the stored
    // data as well.
    static void Describe(auto& fields, auto& self)
    {
        fields("stadiumSprite", self.StadiumSprite)("stadiumBackgroundColor", self.StadiumBackgroundColor);
        fields("defaultIconBackgroundColor", self.DefaultIconBackgroundColor);
    }
};

}
