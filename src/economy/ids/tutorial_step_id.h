#pragma once

#include "engine/core/record.h"

namespace Fennowick
{

/// The ten steps of the first session, in the order they run, and from 102 on the lessons that wait for their feature.
/// Saves hold these numbers.
enum class TutorialStepId
{
    Invalid = -1,
    Welcome = 0,
    Start,
    FirstGuests,
    StadiumUpgrade,
    EntranceUpgrade,
    TimedGenerator,
    FinalExplanation,
    BuildSecondStadium,
    FirstPrestige,
    PrestigeCompleted,
    EntranceBottleneck = 102,
    QuestsUnlock,
    ScheduleUnlock,
    AdvertisementCampaignUnlock,
    ShopEpicUpgrade,
    CityManagementUnlock,
    TobbinTutorialStep,
};
DESCRIBE_ENUM(TutorialStepId, Invalid, Welcome, Start, FirstGuests, StadiumUpgrade, EntranceUpgrade, TimedGenerator,
              FinalExplanation, BuildSecondStadium, FirstPrestige, PrestigeCompleted, EntranceBottleneck, QuestsUnlock,
              ScheduleUnlock, AdvertisementCampaignUnlock, ShopEpicUpgrade, CityManagementUnlock, TobbinTutorialStep)

}
