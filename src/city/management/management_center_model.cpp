/*
 * Decides what the player can build or buy next and takes the price of a new city. Wallet changes
 * and finished buildings lead to OnMoneyChange, which compares both offers with their last known
 * state and reports only the flips. City progress is read from the shared game data, while the
 * highest reached city and the next venue are cached and must be evaluated again when their
 * sources change.
 */
#include "city/management/management_center_model.h"

#include "city/map/city_analytics.h"
#include "city/map/game_context_data.h"
#include "city/map/map_entity_model_factory.h"
#include "city/venues/attraction.h"
#include "economy/balance/game_balance.h"
#include "economy/wallets/wallets_provider.h"

#include <algorithm>
#include <utility>

namespace Fennowick
{

namespace
{

constexpr double InitialCurrency = 150;

// The entrance does not count, and an income level above 0 means built: an entrance at 1 and
// venues at 3, 0 and 1 give 2.
int CountBuilt(const GameContextData& city)
{
    return static_cast<int>(std::ranges::count_if(city.Attractions, [](const MapAttractionData& venue) {
        return venue.Id != WorkstationId::Entrance && venue.IncomeLevel > 0;
    }));
}

}

ManagementCenterModel::ManagementCenterModel(const std::map<MapId, GameContextData>& allGameData,
                                             GameContextData& gameData, const MapModifiers& modifiers,
                                             const CityServices& services)
    : allGameData(allGameData), gameData(gameData), balance(services.Balance), walletProvider(services.Wallets),
      localWallet(services.Wallets.GetSoftCurrencyWallet(gameData.Id)), analytics(services.Analytics),
      unlockableEntities(MapEntityModelFactory(services).CreateAll(gameData, modifiers, *this))
{
    subscriptions += localWallet.OnChange.Subscribe([this] { OnMoneyChange(); });
    // Has to come first: evaluating the next venue ends in OnMoneyChange, which needs the highest
    // city to know which one is for sale.
    EvaluateHighestAvailableMap();
    EvaluateNextEntityToUnlock();
}

const OrderedMap<MapId, IMapBalance*>& ManagementCenterModel::Maps() const
{
    return balance.Maps();
}

MapId ManagementCenterModel::CurrentMap() const
{
    return gameData.Id;
}

MapId ManagementCenterModel::NextMap() const
{
    return balance.GetNextMap(CurrentMap());
}

// Counts from the highest city reached, not from the open one. With the second city open and the
// fourth reached, this is the fifth, while NextMap is the third.
MapId ManagementCenterModel::FirstUnreachedMap() const
{
    return balance.GetNextMap(highestAvailableMap);
}

bool ManagementCenterModel::IsNextEntityAvailable() const
{
    // With nothing left to build there is no next venue, and the answer is false.
    return nextEntityToUnlock && nextEntityToUnlock->BuildCost() <= localWallet.Current();
}

int ManagementCenterModel::TotalAttractionsBuilt() const
{
    int total = 0;
    for (const auto& [id, city] : allGameData)
        total += CountBuilt(city);
    return total;
}

int ManagementCenterModel::GetAttractionsBuilt(MapId map) const
{
    const auto city = allGameData.find(map);
    return city == allGameData.end() ? 0 : CountBuilt(city->second);
}

bool ManagementCenterModel::IsAvailable(MapId map) const
{
    const MapId next = FirstUnreachedMap();
    // Once the last city is reached there is no next one, and every city counts as available.
    return next == MapId::Invalid || map < next;
}

bool ManagementCenterModel::IsUnlocked(MapId map) const
{
    // Only the first unreached city can qualify, however many venues stand; those after it wait
    // their turn. A requirement of 12 is met by exactly 12.
    return IsAvailable(map) ||
           (map == FirstUnreachedMap() && TotalAttractionsBuilt() >= balance.GetMap(map).AttractionsToUnlock());
}

// Also handles Invalid, which NewMapAvailable passes after the last city: it counts as available,
// so the answer is false before any price is looked up.
bool ManagementCenterModel::CanUnlockNewMap(MapId map) const
{
    // A city is sold once. Asking for a wallet creates it, so that comes last.
    if (IsAvailable(map) || !IsUnlocked(map))
        return false;
    const CurrencyInfo price = balance.GetMap(map).MapCost();
    return walletProvider.GetSoftCurrencyWallet(price.SourceWalletId).CanSpend(price.Value);
}

void ManagementCenterModel::BuildEntity(WorkstationId id)
{
    const auto venue = std::ranges::find(unlockableEntities, id, &IMapAttractionModel::Id);
    if (venue == unlockableEntities.end())
        throw InvalidOperationError(fmt::format("This entity is not available on this map. Entity: {}", EnumName(id)));

    (*venue)->Build();
    // Build reports no result, so a refusal shows only in the venue still not being built.
    if (!(*venue)->IsEntityBuilt())
        return;

    analytics.StadiumBuilt(id, CurrentMap(), walletProvider.HardCurrencyWallet().Current());
    OnEntityBuilt.Raise(id);
    EvaluateNextEntityToUnlock();
}

void ManagementCenterModel::PromptUnlockNewMap(MapId map)
{
    if (CanUnlockNewMap(map))
        OnNewMapUnlockPrompt.Raise(map);
}

void ManagementCenterModel::ConfirmUnlockNewMap(MapId map)
{
    // The game data is shared and may have gained a city since the last evaluation. Without this,
    // a city already owned could pass the check below and be paid for twice.
    EvaluateHighestAvailableMap();
    if (!CanUnlockNewMap(map))
        throw InvalidOperationError(fmt::format("Map not available for unlocking. MapId: {}", EnumName(map)));

    const CurrencyInfo price = balance.GetMap(map).MapCost();
    walletProvider.GetSoftCurrencyWallet(price.SourceWalletId).Spend(price.Value);
    analytics.PrestigeBuilt(map, walletProvider.HardCurrencyWallet().Current());
    OnNewMapUnlock.Raise(map);
}

void ManagementCenterModel::ChangeMap(MapId map)
{
    // Any city up to the highest reached passes, so the player can also go back.
    if (map > highestAvailableMap)
        throw InvalidOperationError(fmt::format("Map {} not unlocked yet.", EnumName(map)));
    OnMapChangeRequest.Raise(map);
}

void ManagementCenterModel::EarnInitialCurrency()
{
    localWallet.Earn(Number(InitialCurrency), CurrencyEarnSource::Prestige);
}

void ManagementCenterModel::EvaluateHighestAvailableMap()
{
    // Starts from the open city, so the result is never lower than that.
    highestAvailableMap = gameData.Id;
    for (const auto& [id, city] : allGameData)
        highestAvailableMap = std::max(highestAvailableMap, city.Id);
}

void ManagementCenterModel::EvaluateNextEntityToUnlock()
{
    // Picks the cheapest available venue; on equal cost the earlier one stays. Costs of 300, 100
    // and 100 give the second.
    nextEntityToUnlock = nullptr;
    for (IMapAttractionModel* venue : unlockableEntities)
        if (!venue->IsEntityBuilt() && venue->IsEntityAvailable() &&
            (!nextEntityToUnlock || venue->BuildCost() < nextEntityToUnlock->BuildCost()))
            nextEntityToUnlock = venue;
    // A new target has a new price, so what is affordable can change without any money moving.
    OnMoneyChange();
}

void ManagementCenterModel::OnMoneyChange()
{
    // The new state is stored before the event goes out, so a listener that spends money and comes
    // back here compares with the current state. If the next venue costs 100, a balance going 90,
    // 120, 150 raises its event once.
    if (const bool now = NewMapAvailable(); std::exchange(previousPrestigeState, now) != now)
        OnNewMapAvailable.Raise(now);
    if (const bool now = IsNextEntityAvailable(); std::exchange(previousUnlockState, now) != now)
        OnUnlockableEntityAvailable.Raise(now);
}

}
