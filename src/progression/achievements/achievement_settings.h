#pragma once

#include "foundation/number/number.h"
#include "foundation/settings/remote_settings.h"

#include <limits>
#include <string>
#include <vector>

namespace Fennowick
{

enum class AchievementCategoryId
{
    BuildStadium,
    UpgradeStadium,
    BuildCity,
};
DESCRIBE_ENUM(AchievementCategoryId, BuildStadium, UpgradeStadium, BuildCity)

struct AchievementData
{
    /// Saves remember it.
    int Id = 0;
    /// Its name in the games service. The second is for the other kind of phone, and is not read here.
    std::string GoogleId, AppleId;
    AchievementCategoryId CategoryId{};
    Number ObjectiveValue;

    /// Equal only to itself, so every refresh of a list that is not empty counts as a change.
    bool operator==(const AchievementData& other) const { return this == &other; }

    static void Describe(auto& fields, auto& self)
    {
        fields("id", self.Id)("googleId", self.GoogleId)("appleId", self.AppleId);
        fields("categoryId", self.CategoryId)("objectiveValue", self.ObjectiveValue);
    }

    /// Its trackers count in an `int`.
    static void Require(Needs& needs, const AchievementData& self)
    {
        needs.CountedUpTo("objectiveValue", self.ObjectiveValue, std::numeric_limits<int>::max());
    }
};

struct AchievementSettings
{
    std::vector<AchievementData> Achievements;

    bool operator==(const AchievementSettings&) const = default;
    static void Describe(auto& fields, auto& self) { fields("achievements", self.Achievements); }
};

namespace RemoteSettings
{
extern RemoteConfigObject<Fennowick::AchievementSettings> AchievementSettings;
}

using IAchievementSettings = SettingsSource<AchievementSettings>;
using RemoteAchievementSettings = RemoteAdapter<RemoteSettings::AchievementSettings>;

}
