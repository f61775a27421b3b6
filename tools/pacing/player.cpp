/*
 * Decides, turn by turn, what a greedy player does with the money in the town's wallet. Each turn
 * builds a fresh list of offers from the current state of the city, picks the one that feels
 * cheapest and buys it if the wallet allows. Upgrades feel as dear as they are, while the next
 * venue or city is weighed at a fraction of its price, so this one comparison also decides when to
 * save.
 */
#include "pacing/player.h"

#include "city/generators/timed_generator_model.h"
#include "economy/balance/map_balance.h"

#include <algorithm>

namespace Pacing
{
namespace
{

/// An upgrade that costs less than this share of the next venue or city is small change.
constexpr double SmallChange = 0.04;

}

void SimulatedPlayer::Act()
{
    for (TimedGeneratorModel* stall : town.Map->TimedGenerators())
        if (stall->IsRewardAvailable())
            stall->CollectReward();

    const std::vector<Offer> offers = Offers();
    const auto wanted = std::ranges::min_element(offers, std::less(), &Offer::FeltPrice);
    // No other offer is tried when the favourite is too dear, which is how the player saves up. A
    // venue for 1000 feels like 40, so an upgrade for 30 is bought before it and one for 50 has to
    // wait. An empty list gives end().
    if (wanted != offers.end() && town.Wallet.CanSpend(wanted->Price))
        wanted->Buy();
}

bool SimulatedPlayer::CanAffordAnything()
{
    // Goes by real prices, so this can be true while Act holds the money back for a venue or city.
    return std::ranges::any_of(Offers(), [this](const Offer& offer) { return town.Wallet.CanSpend(offer.Price); });
}

bool SimulatedPlayer::IsDone() const
{
    return boughtNextCity || (town.Center->NextMap() == MapId::Invalid && !town.Center->NextEntityToUnlock());
}

std::vector<SimulatedPlayer::Offer> SimulatedPlayer::Offers()
{
    std::vector<Offer> offers;
    const auto upgrade = [&](Number price, std::function<void()> buy) { offers.push_back({price, price, buy}); };
    const auto goal = [&](Number price, std::function<void()> buy) {
        offers.push_back({price, price * SmallChange, buy});
    };

    for (IMapAttractionModel* venue : town.Map->Attractions())
    {
        if (!venue->IsEntityBuilt())
            continue;
        if (!venue->IsMaxIncomeLevel())
            upgrade(venue->IncomeUpgradeCost(), [venue] { venue->UpgradeIncome(); });
        if (taste.Seats && !venue->IsMaxCapacityLevel())
            upgrade(venue->CapacityUpgradeCost(), [venue] { venue->UpgradeCapacity(); });
        if (taste.Queues && !venue->IsMaxQueueLevel())
            upgrade(venue->QueueUpgradeCost(), [venue] { venue->UpgradeQueue(); });
    }

    IMapEntranceModel& entrance = town.Map->Entrance();
    if (taste.Entrance && !entrance.IsMaxRoundTimeLevel())
        upgrade(entrance.RoundTimeUpgradeCost(), [&entrance] { entrance.UpgradeRoundTime(); });
    if (taste.Entrance && !entrance.IsMaxQueueLevel())
        upgrade(entrance.QueueUpgradeCost(), [&entrance] { entrance.UpgradeQueue(); });

    ManagementCenterModel& center = *town.Center;
    // At most one goal is on offer, and the next city becomes it only when no venue is left to
    // unlock.
    if (const IMapAttractionModel* venue = center.NextEntityToUnlock())
        goal(venue->BuildCost(), [&center, id = venue->Id()] { center.BuildEntity(id); });
    else if (center.NextMap() != MapId::Invalid)
        goal(center.Maps().at(center.NextMap())->MapCost().Value, [this] {
            town.Center->ConfirmUnlockNewMap(town.Center->NextMap());
            boughtNextCity = true;
        });
    return offers;
}

}
