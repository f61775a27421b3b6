#pragma once

#include "foundation/prelude.h"

#include <vector>

namespace Fennowick
{

class IScoreable;

/// How interesting a city is to guests: the scores of all its venues, built or not, up to a cap.
class MapScoreModel : public Disposable
{
public:
    Event<> OnScoreChanged;

    MapScoreModel(int maxScore, std::vector<IScoreable*> scoreables);

    int Score() const { return score; }
    int MaxScore() const { return maxScore; }

private:
    void EvaluateScore();

    int maxScore;
    std::vector<IScoreable*> scoreables;
    int score = 0;
};

}
