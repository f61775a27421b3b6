#pragma once

#include "pacing/player.h"

#include <limits>
#include <vector>

namespace Pacing
{

inline constexpr int Minute = 60, Hour = 60 * Minute;
inline constexpr int LooksPerVenue = 4;

/// What happened while the simulated player was in one city. Times are seconds since it arrived.
struct Stay
{
    MapId City{};
    int Seconds = 0;
    /// False when the time ran out first.
    bool Finished = false;
    /// For each venue, when it got each of its looks; the first is when it was built.
    std::vector<std::vector<int>> Looks;
    int LongestWithNothingToBuy = 0;
    /// When the entrance first turned a guest away with an upgrade still for sale; 0 if it never did.
    int FirstJam = 0;
    int MostGuests = 0;
    /// Tickets and venue visits paid for in the second minute, when the first guests have walked in.
    int EarlyPayments = 0;
    /// What guests paid in five minutes, as a share of the production that the HUD showed meanwhile.
    double LowestPaidShare = std::numeric_limits<double>::infinity(), HighestPaidShare = 0;
};

/// Plays one city on the game's default settings, from its opening until the player is done or two days are up. Cities
/// share nothing but the count of their venues, so each can be played by itself.
Stay PlayCity(MapId city, Taste taste, uint64_t seed);

}
