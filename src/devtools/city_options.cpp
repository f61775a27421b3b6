// The options that change the open city. A level is set by storing the one below it and buying the last step with
// money made for the purpose, so that the city, its looks and its panels follow as they do for a player.
#include "devtools/debug_options.h"

#include "app/city/map_manager.h"
#include "app/session/game_context.h"
#include "app/session/game_session.h"
#include "city/entrance/entrance.h"
#include "city/guests/guest_generator_model.h"
#include "city/management/management_center_model.h"
#include "city/map/game_context_data.h"
#include "city/map/map_model.h"
#include "city/venues/attraction.h"
#include "economy/visuals/workstation_id_extensions.h"
#include "economy/wallets/player.h"
#include "engine/console/debug_options.h"

#include <algorithm>

namespace Fennowick
{

using namespace DebugTargets;

namespace
{

using Venue = IMapAttractionModel;

/// One of the three things that a venue sells by the level.
struct Track
{
    // Also the name of the option in the console.
    const char* Name;
    // Points at the saved level of this track. SetLevel writes through it, and compares it to
    // recognise the income track.
    int MapAttractionData::*Saved;
    int (IUpgradeableAttraction::*Level)() const;
    int (IUpgradeableAttraction::*MaxLevel)() const;
    Number (IUpgradeableAttraction::*Cost)() const;
    void (IUpgradeableAttraction::*Upgrade)();
};

// Income stands first because its SetLevel call is the one that can build the venue, and MaxOutMap
// works through the rows in this order. The console's callbacks keep references to these rows, so
// the table must outlive them.
const Track Tracks[] = {
    {"IncomeLevel", &MapAttractionData::IncomeLevel, &Venue::IncomeLevel, &Venue::MaxIncomeLevel,
     &Venue::IncomeUpgradeCost, &Venue::UpgradeIncome},
    {"CapacityLevel", &MapAttractionData::CapacityLevel, &Venue::CapacityLevel, &Venue::MaxCapacityLevel,
     &Venue::CapacityUpgradeCost, &Venue::UpgradeCapacity},
    {"QueueLevel", &MapAttractionData::QueueLevel, &Venue::QueueLevel, &Venue::MaxQueueLevel, &Venue::QueueUpgradeCost,
     &Venue::UpgradeQueue},
};

GameContextData& SavedCity()
{
    return Session().AllGameData().at(City().Id());
}

/// Leaves the wallet as it was, also when the price is so large that the balance drowns in it.
void BuyForNothing(Number price, const std::function<void()>& buy)
{
    ISoftCurrencyWalletModel& wallet = Session().Player->WalletsManager.GetActiveSoftCurrencyWallet();
    // With 50 in the wallet and a price of 200, the balance goes to 250 and the purchase brings it
    // back to 50. If the purchase takes nothing, the surplus 200 is spent silently. If the price
    // is so large that the 50 is lost in rounding, the purchase leaves 0 and the 50 is given back
    // silently.
    const Number before = wallet.Current();
    wallet.Earn(price, CurrencyEarnSource::Hack);
    buy();
    if (wallet.Current() < before)
        wallet.EarnSilent(before - wallet.Current(), CurrencyEarnSource::Hack);
    else
        wallet.SpendSilent(wallet.Current() - before);
}

/// Null when no city is open, or it has no such venue.
Venue* FindVenue(WorkstationId id)
{
    if (!OpenCity())
        return nullptr;
    const std::vector<Venue*>& venues = City().MapManager->ManagementCenter->UnlockableEntities();
    // Searches by the id of each venue, not by pointer, and falls through to null when there is no
    // match.
    const auto found = std::ranges::find(venues, id, &Venue::Id);
    return found == venues.end() ? nullptr : *found;
}

/// Through the management centre, which would otherwise go on offering the venue.
void Build(const Venue& venue)
{
    BuyForNothing(venue.BuildCost(), [&] { City().MapManager->ManagementCenter->BuildEntity(venue.Id()); });
}

// Works on the saved level directly, so it can lower a level as well as raise it. Level 1 takes a
// path of its own, since there is no lower step to buy from.
void SetLevel(Venue& venue, const Track& track, int level)
{
    // The console can pass any number; one outside 1 to the track's maximum changes nothing.
    if (level < 1 || level > (venue.*track.MaxLevel)())
        return;

    // A reference into the saved data, so the assignments below change the save itself.
    int& saved = (*std::ranges::find(SavedCity().Attractions, venue.Id(), &MapAttractionData::Id)).*track.Saved;
    const bool isIncome = track.Saved == &MapAttractionData::IncomeLevel;
    if (level > 1)
    {
        // An income level above 1 belongs to a built venue, so an unbuilt one is built first. A
        // locked venue is not built here, but its level is still stored.
        if (isIncome && !venue.IsEntityBuilt() && !venue.IsEntityLocked())
            Build(venue);
        saved = level - 1;
        // The price is read after the store, so it is that of the last step alone: for level 5 the
        // save says 4, and the step from 4 to 5 is paid for.
        BuyForNothing((venue.*track.Cost)(), [&] { (venue.*track.Upgrade)(); });
        return;
    }

    // Income goes back to 0 because the venue is then built again, while capacity and queue start
    // at 1 and need no purchase.
    saved = isIncome ? 0 : 1;
    if (isIncome)
        Build(venue);
    // No upgrade runs on this path, so this call is what tells the venue that its stored level was
    // rewritten.
    venue.OnPrestigeApplied();
}

void MaxOutEntrance()
{
    IMapEntranceModel& entrance = City().MapManager->ActiveMap->Entrance();
    MapEntranceData& saved = SavedCity().Entrance;
    // At the maximum there is no step left to buy. Otherwise, with a maximum of 20, 19 is stored
    // and one upgrade bought. Queue and round time are checked separately, so one may be full
    // while the other is raised.
    if (!entrance.IsMaxQueueLevel())
    {
        saved.QueueLevel = entrance.MaxQueueLevel() - 1;
        BuyForNothing(entrance.QueueUpgradeCost(), [&] { entrance.UpgradeQueue(); });
    }
    if (!entrance.IsMaxRoundTimeLevel())
    {
        saved.RoundTimeLevel = entrance.MaxRoundTimeLevel() - 1;
        BuyForNothing(entrance.RoundTimeUpgradeCost(), [&] { entrance.UpgradeRoundTime(); });
    }
}

void MaxOutMap()
{
    MaxOutEntrance();
    // Each venue gets its three tracks in table order, income first. Each track has its own
    // maximum, read from the venue at hand.
    for (Venue* venue : City().MapManager->ManagementCenter->UnlockableEntities())
        for (const Track& track : Tracks)
            SetLevel(*venue, track, (venue->*track.MaxLevel)());
}

void FillGuests()
{
    GuestGeneratorModel& generator = City().MapManager->ActiveMap->GuestGenerator();
    // Trying to spawn is the whole work of the loop, which ends at the first guest the generator
    // refuses.
    while (generator.TrySpawnGuest(GuestInitializeState::RandomLocation, Vector3(0)))
    {
    }
}

}

void VelmoraDebugOptions::AddBenchmarkOptions()
{
    AddButton("Benchmark", "FillGuests", FillGuests);
    AddButton("Benchmark", "MaxOutMap", MaxOutMap);
}

void VelmoraDebugOptions::AddWorkstationOptions()
{
    const std::string category = "Workstations";
    DebugOption selection{.Category = category,
                          .Name = "SelectedWorkstation",
                          .Get = [this] { return static_cast<int>(selectedWorkstation); },
                          .Set = [this](int value) { selectedWorkstation = static_cast<WorkstationId>(value); }};
    for (const WorkstationId id : EnumValues<WorkstationId>())
        selection.Choices.push_back(EnumName(id));
    DebugOptions::Add(this, selection);

    // Evaluated whenever the text is asked for. With no city open, Map0 is passed instead, since
    // City() would throw.
    const auto selectedName = [this] {
        return WorkstationIdExtensions::ToLocalizedString(selectedWorkstation, OpenCity() ? City().Id() : MapId::Map0);
    };
    DebugOptions::Add(this, {.Category = category, .Name = "SelectedWorkstationName", .Text = selectedName});

    for (const Track& track : Tracks)
    {
        // The venue is looked up on each call instead of being kept, because the open city can
        // change while the option stays listed. Without a venue the level reads 0.
        const auto get = [this, &track] {
            const Venue* venue = FindVenue(selectedWorkstation);
            return venue ? (venue->*track.Level)() : 0;
        };
        // Selecting a venue that the open city lacks makes this do nothing, without an error.
        const auto set = [this, &track](int level) {
            if (Venue* venue = FindVenue(selectedWorkstation))
                SetLevel(*venue, track, level);
        };
        DebugOptions::Add(this, {.Category = category, .Name = track.Name, .Get = get, .Set = set});
    }
}

}
