/*
 * Measures quests by reading counts and levels from the models of venues, entrances, offers and
 * the management centre. StartTracking subscribes to one event of the model and evaluates at once;
 * each later event evaluates again. The trackers take their icon and colour once, in their
 * constructors.
 */
#include "progression/quests/trackers.h"

#include "city/entrance/entrance.h"
#include "city/management/management_center.h"
#include "city/venues/attraction.h"
#include "cityview/scene/map_settings.h"
#include "economy/visuals/workstation_visual_settings.h"
#include "offers/placements/ad_placement.h"
#include "offers/placements/ad_placement_icon_database.h"
#include "progression/quests/quest_icon_database.h"

namespace Fennowick
{

REGISTER_DATABASE(QuestIconDatabase);

namespace Quests::Trackers
{

void BaseQuestTracker::StartTracking()
{
    AddListeners();
    // Earlier progress counts too: with a level of 5 and a goal of 3, the quest completes inside
    // this call, so listeners have to be attached before it.
    EvaluateProgress();
}

void BaseQuestTracker::EvaluateProgress()
{
    // Raised by every evaluation, whether or not the number has changed, and always ahead of
    // completion.
    OnQuestProgress.Raise();
    if (IsComplete())
        OnQuestCompleted.Raise();
}

void BaseQuestTracker::LookLike(Fennowick::MapId city, WorkstationId building)
{
    const IWorkstationVisualSettings& look = MapSettings::Load(city).GetWorkstationVisualSettings(building);
    icon = look.Icon;
    iconBackgroundColor = look.IconBackgroundColor;
}

ReachStadiumTracker::ReachStadiumTracker(const QuestData& data, IManagementCenterModel& managementCenter)
    : BaseQuestTracker(data), managementCenter(managementCenter)
{
    icon = QuestIconDatabase::Instance()->StadiumSprite;
    iconBackgroundColor = QuestIconDatabase::Instance()->StadiumBackgroundColor;
}

MapId ReachStadiumTracker::MapId() const
{
    // Follows the player: the answer changes with the current city, although the count covers them
    // all.
    return managementCenter->CurrentMap();
}

int ReachStadiumTracker::IntCurrentProgress() const
{
    return managementCenter->TotalAttractionsBuilt();
}

void ReachStadiumTracker::AddListeners()
{
    ListenTo(managementCenter->OnEntityBuilt);
}

EntranceRoundTimeTracker::EntranceRoundTimeTracker(const QuestData& data, IMapEntranceModel& entrance)
    : BaseQuestTracker(data), entrance(entrance)
{
    // Here the name means the constructor's parameter, a plain reference, and not the member
    // handle that it hides.
    LookLike(entrance.MapId(), entrance.Id());
}

MapId EntranceRoundTimeTracker::MapId() const
{
    return entrance->MapId();
}

int EntranceRoundTimeTracker::IntCurrentProgress() const
{
    return entrance->RoundTimeLevel();
}

void EntranceRoundTimeTracker::AddListeners()
{
    ListenTo(entrance->OnRoundTimeUpgrade);
}

IncomeLevelTracker::IncomeLevelTracker(const QuestData& data, IMapAttractionModel& venue)
    : BaseQuestTracker(data), venue(venue)
{
    LookLike(venue.MapId(), venue.Id());
}

MapId IncomeLevelTracker::MapId() const
{
    return venue->MapId();
}

int IncomeLevelTracker::IntCurrentProgress() const
{
    return venue->IncomeLevel();
}

void IncomeLevelTracker::AddListeners()
{
    ListenTo(venue->OnIncomeUpgrade);
}

AdUsesTracker::AdUsesTracker(const QuestData& data, IAdPlacementModel& placement)
    : BaseQuestTracker(data), placement(placement)
{
    icon = AdPlacementIconDatabase::Instance()->GetIcon(placement.Id());
    // Offers differ by icon only and share one background colour.
    iconBackgroundColor = QuestIconDatabase::Instance()->DefaultIconBackgroundColor;
}

int AdUsesTracker::IntCurrentProgress() const
{
    return placement->UseCount();
}

void AdUsesTracker::AddListeners()
{
    // The evaluation reads the use count while the event is being raised, so the model has to
    // count the use before it raises the event.
    ListenTo(placement->OnRewardGranted);
}

}

}
