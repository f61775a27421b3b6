/*
 * Works the capped score out afresh on each request, which lets SetLevel compare it before and
 * after a change.
 */
#include "city/venues/attraction_score_manager.h"

#include "economy/balance/balance_data.h"

#include <algorithm>

namespace Fennowick
{

AttractionScoreManager::AttractionScoreManager(const GeneralGameSettingsData& settings, int maxScore, int incomeLevel,
                                               int queueLevel, int capacityLevel)
    : maxScore(maxScore), income{settings.IncomeUpgradeScoreValue, incomeLevel},
      queue{settings.QueueUpgradeScoreValue, queueLevel}, capacity{settings.CapacityUpgradeScoreValue, capacityLevel}
{
}

int AttractionScoreManager::CurrentScore() const
{
    const auto points = [](const Track& track) { return track.Level * track.PointsPerLevel; };
    return std::min(maxScore, points(income) + points(queue) + points(capacity));
}

void AttractionScoreManager::SetLevel(Track& track, int level, const Event<>& changed) const
{
    const int before = CurrentScore();
    track.Level = level;
    // At the cap a new level may change nothing: with a cap of 100 and 5 points per level, 98
    // becomes 100 and raises the event, but the level after that stays silent.
    if (CurrentScore() != before)
        changed.Raise();
}

}
