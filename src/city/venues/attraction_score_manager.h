#pragma once

#include "foundation/prelude.h"

namespace Fennowick
{

struct GeneralGameSettingsData;

/// Something that makes a city more interesting to guests. An event is raised only when the score has changed.
class IScoreable
{
public:
    Event<> OnIncomeScoreChanged;
    Event<> OnQueueScoreChanged;
    Event<> OnCapacityScoreChanged;

    virtual int MaxScore() const = 0;
    virtual int CurrentScore() const = 0;

protected:
    ~IScoreable() = default;
};

/// A venue's score: points for each of its levels, up to a cap.
class AttractionScoreManager final : public IScoreable
{
public:
    AttractionScoreManager(const GeneralGameSettingsData& settings, int maxScore, int incomeLevel, int queueLevel,
                           int capacityLevel);

    int MaxScore() const override { return maxScore; }
    int CurrentScore() const override;

    void HandleIncomeUpgrade(int currentLevel) { SetLevel(income, currentLevel, OnIncomeScoreChanged); }
    void HandleQueueUpgrade(int currentLevel) { SetLevel(queue, currentLevel, OnQueueScoreChanged); }
    void HandleCapacityUpgrade(int currentLevel) { SetLevel(capacity, currentLevel, OnCapacityScoreChanged); }

private:
    struct Track
    {
        int PointsPerLevel;
        int Level;
    };

    void SetLevel(Track& track, int level, const Event<>& changed) const;

    int maxScore;
    Track income;
    Track queue;
    Track capacity;
};

}
