/*
 * Defines the remote achievement settings object with its key and its default resource.
 */
#include "progression/achievements/achievement_settings.h"

namespace Fennowick
{

RemoteConfigObject<AchievementSettings> RemoteSettings::AchievementSettings{"achievementSettings",
                                                                            DefaultResource{"achievement-settings"}};

}
