#pragma once

#include "economy/ids/map_id.h"
#include "progression/quests/active_quest_model.h"

#include <functional>

// These build quests over the open city.
namespace Fennowick
{

class IAdPlacementsManager;
class IManagementCenterModel;
class IMapModel;
class IWalletsProvider;

/// What the quests watch, read as each quest begins: the open city's buildings, a city's model (the open one's, or one
/// without a scene for another city; null for a city that has none), and the advertisement placements.
struct QuestSources
{
    std::function<IManagementCenterModel&()> ManagementCenter;
    std::function<IMapModel*(MapId)> CityModel;
    std::function<const IAdPlacementsManager&()> Placements;
};

/// Knows what each category measures. A building of another city is read from that city's model without a scene.
class QuestTrackerFactory final : public IQuestTrackerFactory
{
public:
    explicit QuestTrackerFactory(QuestSources sources) : sources(std::move(sources)) {}

    std::unique_ptr<IQuestTracker> Create(const QuestData& data) override;

private:
    QuestSources sources;
};

class RequirementTrackerFactory final : public IRequirementTrackerFactory
{
public:
    explicit RequirementTrackerFactory(std::function<IManagementCenterModel&()> managementCenter)
        : managementCenter(std::move(managementCenter))
    {
    }

    std::unique_ptr<IRequirementTracker> Create(const RequirementData& data) override;

private:
    std::function<IManagementCenterModel&()> managementCenter;
};

class ActiveQuestFactory final : public IActiveQuestFactory
{
public:
    ActiveQuestFactory(IWalletsProvider& wallets, IQuestTrackerFactory& trackers,
                       IRequirementTrackerFactory& requirements)
        : wallets(wallets), trackers(trackers), requirements(requirements)
    {
    }

    std::shared_ptr<IActiveQuestModel> Create(const QuestData& data) override;

private:
    IWalletsProvider& wallets;
    IQuestTrackerFactory& trackers;
    IRequirementTrackerFactory& requirements;
};

}
