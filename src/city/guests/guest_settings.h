#pragma once

#include "foundation/prelude.h"

namespace Fennowick
{

/// How guests walk, choose and give up.
struct GuestSettings
{
    float MoveSpeed = 8; // world units per second
    float RotationSpeed = 8;
    int MostProfitableCount = 2;
    float MostProfitableWeight = 2;
    float DefaultWeight = 1;
    float MinTicketsToGiveUp = 2;
    int InitialTicketsCount = 5;
    float PauseAfterQueueFullDuration = 4; // seconds
    int EntranceAttempts = 1;              // retries at a full entrance
};

/// When guests show a bubble.
struct GuestReactionSettings
{
    /// The most bubbles shown at once.
    static constexpr int MAX_REACTIONS = 5;

    float HappyReactionTriggerRatio = 0.5f;
    float HappyReactionChance = 0.3f;
    int RoundsInQueueToTriggerReaction = 1;
    float NeutralReactionTriggerRatio = 0.5f;
    float NeutralReactionChance = 0.05f;
};

/// How full a city is when it opens.
struct GuestSpawnSettings
{
    float MapCapacityPercentage = 1.5f;
    float AttractionCapacityPercentage = 1;
    int MinGuestsPerEntranceQueue = 3;
    int MaxGuestsPerEntranceQueue = 5;
};

/// One guest's own figures.
struct GuestData
{
    GuestData(const GuestSettings& settings, const GuestReactionSettings& reactionSettings)
        : ReactionSettings(reactionSettings), MoveSpeed(settings.MoveSpeed),
          PauseAfterQueueFullDuration(settings.PauseAfterQueueFullDuration),
          InitialTicketsCount(settings.InitialTicketsCount), EntranceAttempts(settings.EntranceAttempts)
    {
    }

    GuestReactionSettings ReactionSettings;
    float MoveSpeed;
    float PauseAfterQueueFullDuration;
    int InitialTicketsCount;
    int EntranceAttempts; // retries left
};

/// A guest spends one ticket on every choice of where to go, and leaves the city with none.
struct AIData
{
    int MaxAvailableTickets = 0;
    int AvailableTickets = 0;
};

}
