/*
 * Declares the session-wide section of the save and pairs its records with the keys they are
 * stored under. The field initialisers are what a fresh record starts with, and Describe is the
 * one list that names the fields. A field added to the struct has no key until it is listed there
 * as well.
 */
#pragma once

#include "economy/boosts/timed_boost_data.h"
#include "economy/ids/map_id.h"
#include "economy/rewards/remote_reward_data.h"
#include "events/calendar/sports_calendar_data.h"
#include "events/cards/collectible_card_collection_data.h"
#include "events/mascot/find_tobbin_spawner_data.h"
#include "foundation/time/clock_ledger.h"
#include "offers/daily/daily_reward_data.h"
#include "offers/placements/ad_placements_data.h"
#include "progression/achievements/achievement_progress_data.h"
#include "progression/quests/quest_progress_data.h"
#include "progression/tutorial/tutorial_data.h"
#include "services/notifications/notification_incentive_data.h"

namespace Fennowick
{

/// The part of the save that belongs to no one city: the city in play, and one record for each session-wide feature.
struct GameSessionData
{
    TutorialData Tutorial;
    // The type is qualified because the field bears the same name, which would otherwise hide it
    // inside the struct.
    Fennowick::AdPlacementsData AdPlacementsData;
    Fennowick::DailyRewardData DailyRewardData;
    MapId ActiveMapId = MapId::Map0;
    Fennowick::TimedBoostManagerData TimedBoostManagerData;
    QuestProgressData QuestData;
    SportsCalendarData SportsCalendar;
    AchievementProgressData AchievementData;
    NotificationIncentiveData NotificationPermissionData;
    FindTobbinSpawnerData FindTobbinData;
    CollectibleCardCollectionData CardCollectionData;
    Fennowick::RemoteRewardData RemoteRewardData;
    /// What the game has seen of the device's clock.
    Velmora::ClockLedger Clock;

    std::string ToString() const;

    // Since self is a template parameter, one list can serve both a const record and one being
    // filled. The keys belong to the stored format: the 1.17.0 step, for instance, looks up
    // findTobbinData by that text, so a renamed key no longer matches older saves.
    static void Describe(auto& fields, auto& self)
    {
        fields("tutorial", self.Tutorial);
        fields("adPlacementsData", self.AdPlacementsData);
        fields("dailyRewardData", self.DailyRewardData);
        fields("activeMapId", self.ActiveMapId);
        fields("timedBoostManagerData", self.TimedBoostManagerData);
        fields("questData", self.QuestData);
        fields("sportsCalendar", self.SportsCalendar);
        fields("achievementData", self.AchievementData);
        fields("notificationPermissionData", self.NotificationPermissionData);
        fields("findTobbinData", self.FindTobbinData);
        fields("cardCollectionData", self.CardCollectionData);
        fields("remoteRewardData", self.RemoteRewardData);
        fields("clock", self.Clock);
    }
};

}
