/*
 * Joins a city's balance, its saved record and its modifiers into models. `CreateAll` first adds
 * the records that are missing and then builds each venue through `Create`; the order matters,
 * because `Create` throws for a venue without a record. The record has to outlive the venues built
 * over it.
 */
#include "city/map/map_entity_model_factory.h"

#include "city/entrance/map_entrance_model.h"
#include "city/map/game_context_data.h"
#include "city/venues/map_attraction_model.h"
#include "economy/balance/game_balance.h"

#include <algorithm>

namespace Fennowick
{

Owned<IMapAttractionModel> MapEntityModelFactory::Create(GameContextData& record, WorkstationId workstationId,
                                                         const MapModifiers& modifiers) const
{
    if (workstationId == WorkstationId::Entrance)
        throw ArgumentError("Invalid workstation id.");

    const auto data = std::ranges::find(record.Attractions, workstationId, &MapAttractionData::Id);
    if (data == record.Attractions.end())
        throw InvalidOperationError(
            fmt::format("{} has no record of {}.", EnumName(record.Id), EnumName(workstationId)));

    // The record's own id chooses the balance, so it must be settled before a model is built.
    const IMapBalance& city = services.Balance.GetMap(record.Id);
    return MakeOwned<MapAttractionModel>(record.Id, city.GameSettings(), record, *data,
                                         city.GetWorkstationBalance(workstationId), modifiers, services);
}

std::vector<IMapAttractionModel*> MapEntityModelFactory::CreateAll(GameContextData& record,
                                                                   const MapModifiers& modifiers,
                                                                   Disposable& owner) const
{
    std::vector<WorkstationId> ids;
    // The balance lists the entrance among its workstations, but `Create` refuses that id, so it
    // is left out here.
    for (const IWorkstationBalanceModel* balance : services.Balance.GetMap(record.Id).Workstations())
        if (balance->Id() != WorkstationId::Entrance)
            ids.push_back(balance->Id());
    // The balance may have gained a venue since the player last opened this city.
    record.UpdateWorkstations(ids);

    std::vector<IMapAttractionModel*> venues;
    for (const WorkstationId id : ids)
    {
        Owned<IMapAttractionModel> venue = Create(record, id, modifiers);
        // The plain pointer is taken before the venue moves to its owner. The returned list owns
        // nothing and is good only while `owner` keeps the venues.
        venues.push_back(venue.Get());
        owner.Adopt(std::move(venue));
    }
    return venues;
}

Owned<MapEntranceModel> MapEntityModelFactory::CreateEntrance(GameContextData& record, const IGuestRate& guestRate,
                                                              const MapModifiers& modifiers) const
{
    return MakeOwned<MapEntranceModel>(record.Id, record.Entrance, services.Balance.GetMap(record.Id).Entrance(),
                                       guestRate, modifiers, services);
}

}
