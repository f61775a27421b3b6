#pragma once

#include "economy/ids/map_id.h"
#include "foundation/prelude.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <string>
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

    /// How many quests a city's screen shows.
    static constexpr size_t MostVisibleQuests = 3;

    /// A screen shows each quest once, and no more of them than it holds.
    static void Mend(auto& mending, QuestProgressData& self)
    {
        for (auto& [map, ids] : self.VisibleQuestIds)
        {
            const std::string key = "visibleQuestIds[" + CamelCase(EnumName(map)) + "]";
            std::vector<int> kept;
            for (size_t index = 0; index < ids.size(); ++index)
                if (std::ranges::find(kept, ids[index]) == kept.end())
                    kept.push_back(ids[index]);
                else
                    mending.Report(mending.Entry(key, index), "is a quest shown before it, and is left out");
            ids = std::move(kept);
            mending.AtMostEntries(key, ids, MostVisibleQuests);
        }
    }
};

}
