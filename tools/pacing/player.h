#pragma once

#include "pacing/town.h"

#include <functional>

namespace Pacing
{

/// The kinds of upgrade that a player cares for, besides income levels.
struct Taste
{
    bool Seats = true;
    bool Queues = true;
    bool Entrance = true;
};

/// A greedy player, who always buys the cheapest thing on sale and empties the stall when it is full. It saves up for
/// the next venue or city once no upgrade is small change beside that price. It watches no advertisement, takes no
/// reward, spends no hard currency and never leaves.
class SimulatedPlayer
{
public:
    SimulatedPlayer(Town& town, Taste taste) : town(town), taste(taste) {}

    /// Makes at most one purchase.
    void Act();
    bool CanAffordAnything();
    /// It has paid for the next city, or built the last venue of the last one.
    bool IsDone() const;

private:
    struct Offer
    {
        Number Price;
        /// What it weighs against the other offers.
        Number FeltPrice;
        std::function<void()> Buy;
    };

    std::vector<Offer> Offers();

    Town& town;
    Taste taste;
    bool boughtNextCity = false;
};

}
