/*
 * Adds up the venues' scores again whenever one of their three parts changes, and reports a change
 * of the capped total.
 */
#include "city/map/map_score_model.h"

#include "city/venues/attraction_score_manager.h"

#include <algorithm>
#include <utility>

namespace Fennowick
{

MapScoreModel::MapScoreModel(int maxScore, std::vector<IScoreable*> scoreables)
    : maxScore(maxScore), scoreables(std::move(scoreables))
{
    for (IScoreable* venue : this->scoreables)
        for (Event<>* changed :
             {&venue->OnIncomeScoreChanged, &venue->OnQueueScoreChanged, &venue->OnCapacityScoreChanged})
            subscriptions += changed->Subscribe([this] { EvaluateScore(); });
    EvaluateScore();
}

void MapScoreModel::EvaluateScore()
{
    int sum = 0;
    for (const IScoreable* venue : scoreables)
        sum += venue->CurrentScore();

    // The cap is applied before the comparison: with a cap of 100, a sum that rises from 120 to
    // 130 raises no event.
    const int previous = std::exchange(score, std::min(maxScore, sum));
    if (score != previous)
        OnScoreChanged.Raise();
}

}
