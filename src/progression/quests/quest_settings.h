#pragma once

#include "economy/rewards/generic_reward_settings.h"
#include "foundation/settings/remote_settings.h"
#include "progression/quests/quest_category_id.h"

#include <limits>
#include <optional>
#include <vector>

namespace Fennowick
{

enum class RequirementId
{
    CityBuiltRequirement,
    StadiumBuiltRequirement,
};
DESCRIBE_ENUM(RequirementId, CityBuiltRequirement, StadiumBuiltRequirement)

/// How many cities or venues the player must have before a quest shows.
struct RequirementData
{
    RequirementId Id{};
    Number Value;

    bool operator==(const RequirementData&) const = default;
    static void Describe(auto& fields, auto& self) { fields("id", self.Id)("value", self.Value); }

    /// Counted in an `int`, as the trackers count.
    static void Require(Needs& needs, const RequirementData& self)
    {
        needs.CountedUpTo("value", self.Value, std::numeric_limits<int>::max());
    }
};

struct QuestData
{
    /// Saves remember it. The quests of a category come up in the order of their ids.
    int Id = 0;
    QuestCategoryId CategoryId{};
    std::optional<RequirementData> Requirement;
    Number ObjectiveValue;
    /// Paid as it stands: a soft amount is money, not seconds of production.
    std::optional<CurrencyReward> Reward;

    /// A record without its requirement or its reward equals no other.
    bool operator==(const QuestData& other) const;

    static void Describe(auto& fields, auto& self)
    {
        fields("id", self.Id)("categoryId", self.CategoryId)("requirement", self.Requirement);
        fields("objectiveValue", self.ObjectiveValue)("reward", self.Reward);
    }

    /// A quest is tracked by its requirement and pays its reward. Its trackers count in an `int`.
    static void Require(Needs& needs, const QuestData& self)
    {
        needs.That(self.Requirement.has_value(), "requirement", "must be there");
        needs.That(self.Reward.has_value(), "reward", "must be there");
        CurrencyReward::RequireAmount(needs, "reward", *self.Reward, CurrencyReward::Reading::AsItStands);
        needs.CountedUpTo("objectiveValue", self.ObjectiveValue, std::numeric_limits<int>::max());
    }
};

/// One list for all cities.
struct QuestSettings
{
    std::vector<QuestData> Quests;

    bool operator==(const QuestSettings&) const = default;
    static void Describe(auto& fields, auto& self) { fields("quests", self.Quests); }
};

namespace RemoteSettings
{
extern RemoteConfigObject<Fennowick::QuestSettings> QuestSettings;
}

using IQuestSettings = SettingsSource<QuestSettings>;
using RemoteQuestSettings = RemoteAdapter<RemoteSettings::QuestSettings>;

}
