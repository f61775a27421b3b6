/*
 * Defines the remote quest list, with its key and default resource, and how two quest records
 * compare.
 */
#include "progression/quests/quest_settings.h"

namespace Fennowick
{

RemoteConfigObject<QuestSettings> RemoteSettings::QuestSettings{"questSettings", DefaultResource{"quest-settings"}};

bool QuestData::operator==(const QuestData& other) const
{
    // The presence tests matter because two empty optionals would otherwise compare equal.
    return Id == other.Id && CategoryId == other.CategoryId && ObjectiveValue == other.ObjectiveValue && Requirement &&
           Requirement == other.Requirement && Reward && Reward == other.Reward;
}

}
