#pragma once

#include <set>

namespace Fennowick
{

/// The achievements that were completed, so that none is reported twice.
struct AchievementProgressData
{
    std::set<int> CompletedAchievementIds;

    static void Describe(auto& fields, auto& self) { fields("completedAchievementIds", self.CompletedAchievementIds); }
};

}
