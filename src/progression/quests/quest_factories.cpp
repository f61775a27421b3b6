/*
 * Turns quest records into live quests with the trackers that feed them. A category is looked up
 * first in a table of cities, then in a table of advertisement placements, and the match decides
 * which tracker is made and what it watches. Requirements are chosen by their own id. Buildings
 * and placements are fetched through the source functions at the moment of creation, so the
 * factories themselves can be made before the city is ready.
 */
#include "progression/quests/quest_factories.h"

#include "city/management/management_center_model.h"
#include "city/map/map_model.h"
#include "city/venues/attraction.h"
#include "offers/placements/ad_placement.h"
#include "progression/quests/requirements.h"
#include "progression/quests/trackers.h"

#include <array>

namespace Fennowick
{

using namespace Quests::Requirements;
using namespace Quests::Trackers;

namespace
{

using enum QuestCategoryId;

// One city's categories. The position of an entry in Tickets, not its enum value, says which venue
// it measures.
struct CityCategories
{
    MapId City;
    QuestCategoryId VenueCount;
    QuestCategoryId Entrance;
    /// For the venues from the first to the fifth.
    std::array<QuestCategoryId, 5> Tickets;
};

// A category missing from both this table and Placements gets no tracker.
constexpr CityCategories Cities[] = {
    {MapId::Map0,
     HarbourdaleReachStadium,
     HarbourdaleEntranceEfficiencyLevel,
     {TennisTicketLevel, AthleticsTicketLevel, PoolTicketLevel, RacingTicketLevel, SoccerTicketLevel}},
    {MapId::Map1,
     SummerCityReachStadium,
     SummerCityEntranceEfficiencyLevel,
     {BeachVolleyTicketLevels, BeachSoccerTicketLevel, SurfingTicketLevel, SailingTicketLevel, BmxTicketLevel}},
    {MapId::Map2,
     SnowlandReachStadium,
     SnowlandEntranceEfficiencyLevel,
     {SkiingTicketLevel, BobsledTicketLevel, FigureSkatingTicketLevel, HockeyTicketLevel, SnowballFightTicketLevel}},
    {MapId::Map3,
     ExtremeTownReachStadium,
     ExtremeTownEntranceEfficiencyLevel,
     {ClimbingTicketLevel, RaftingTicketLevel, SkateboardingTicketLevel, ZorbingTicketLevel,
      SkydivingFightTicketLevel}},
    {MapId::Map4,
     SpringTownReachStadium,
     SpringTownEntranceEfficiencyLevel,
     {BasketballTicketLevel, BaseballTicketLevel, EquestrianismTicketLevel, GolfTicketLevel,
      AmericanFootballTicketLevel}},
    {MapId::Map5,
     FightingCityReachStadium,
     FightingCityEntranceEfficiencyLevel,
     {BoxingTicketLevel, FencingTicketLevel, MMATicketLevel, WrestlingTicketLevel, KungFuTicketLevel}},
};

constexpr std::pair<QuestCategoryId, AdSource> Placements[] = {
    {VipAdUses, AdSource::InvestorReward},
    {CityBoostAdUses, AdSource::CityBoost},
    {AdvertisementCampaignAdUses, AdSource::ProductionMultiplier},
};

// A city without a model gives no tracker, and the quest then stays without progress or reward.
std::unique_ptr<IQuestTracker> TrackEntrance(const QuestData& data, const IMapModel* model)
{
    return model ? std::make_unique<EntranceRoundTimeTracker>(data, model->Entrance()) : nullptr;
}

std::unique_ptr<IQuestTracker> TrackVenue(const QuestData& data, const IMapModel* model, size_t slot)
{
    // Slot 0 is Workstation1 and slot 3 is the value three above it, so the workstation ids must
    // run on without a gap.
    const auto id = static_cast<WorkstationId>(static_cast<size_t>(WorkstationId::Workstation1) + slot);
    if (model)
        for (IMapAttractionModel* venue : model->Attractions())
            if (venue->Id() == id)
                return std::make_unique<IncomeLevelTracker>(data, *venue);
    // Reached when the city has no model or its model has no venue with this id.
    return nullptr;
}

std::unique_ptr<IQuestTracker> TrackPlacement(const QuestData& data, const IAdPlacementsManager& placements,
                                              AdSource source)
{
    return std::make_unique<AdUsesTracker>(data, placements.GetPlacementModel(source));
}

}

std::unique_ptr<IQuestTracker> QuestTrackerFactory::Create(const QuestData& data)
{
    for (const CityCategories& categories : Cities)
    {
        // The count comes from the management center of the open city; the row's City is not used
        // here.
        if (data.CategoryId == categories.VenueCount)
            return std::make_unique<ReachStadiumTracker>(data, sources.ManagementCenter());
        if (data.CategoryId == categories.Entrance)
            return TrackEntrance(data, sources.CityModel(categories.City));
        // FencingTicketLevel, for example, is found in the Map5 row at slot 1, which leads to that
        // city's second venue.
        for (size_t slot = 0; slot < categories.Tickets.size(); ++slot)
            if (data.CategoryId == categories.Tickets[slot])
                return TrackVenue(data, sources.CityModel(categories.City), slot);
    }
    for (const auto& [category, source] : Placements)
        if (data.CategoryId == category)
            return TrackPlacement(data, sources.Placements(), source);
    return nullptr;
}

std::unique_ptr<IRequirementTracker> RequirementTrackerFactory::Create(const RequirementData& data)
{
    // The record's own check keeps the value within an int, so the cast does not overflow for a
    // checked record.
    const int goal = static_cast<int>(data.Value);
    switch (data.Id)
    {
    case RequirementId::CityBuiltRequirement: return std::make_unique<CityBuiltRequirement>(goal, managementCenter());
    case RequirementId::StadiumBuiltRequirement:
        return std::make_unique<StadiumBuiltRequirement>(goal, managementCenter());
    }
    // Remote data can hold a number outside the enum. The throw passes through the quest's
    // constructor, and the manager model then skips that one record.
    throw InvalidOperationError(fmt::format("Invalid Requirement Id. Id: {}", static_cast<int>(data.Id)));
}

std::shared_ptr<IActiveQuestModel> ActiveQuestFactory::Create(const QuestData& data)
{
    // The quest obtains both trackers while it is constructed and keeps neither factory, but it
    // does keep the wallets, which must outlive it.
    return std::make_shared<ActiveQuestModel>(data, wallets, trackers, requirements);
}

}
