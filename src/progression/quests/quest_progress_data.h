#pragma once

#include "economy/ids/map_id.h"
#include "foundation/prelude.h"

#include <set>
#include <vector>

namespace Fennowick
{

/// What the save remembers of the quests.
struct QuestProgressData
{
    /// Quests whose reward was claimed, in whichever city.
    std::set<int> CompletedQuestIds;
    /// The quests on each city's screen, from top to bottom.
    OrderedMap<MapId, std::vector<int>> VisibleQuestIds;

    static void Describe(auto& fields, auto& self)
    {
        fields("completedQuestIds", self.CompletedQuestIds)("visibleQuestIds", self.VisibleQuestIds);
    }
};

}
