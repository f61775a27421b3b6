#pragma once

#include "city/entrance/map_entrance_data.h"
#include "city/venues/map_attraction_data.h"
#include "economy/epic/epic_upgrade_progress_data.h"
#include "economy/idle/idle_reward_data.h"
#include "economy/ids/map_id.h"
#include "foundation/prelude.h"

#include <algorithm>
#include <deque>
#include <map>
#include <vector>

namespace Fennowick
{

/// How many income, queue and seat upgrades were bought in one city.
struct GameContextAnalyticsData
{
    int StadiumUpgradeCount = 0;
    int QueueUpgradeCount = 0;
    int CapacityUpgradeCount = 0;

    static void Describe(auto& fields, auto& self)
    {
        fields("stadiumUpgradeCount", self.StadiumUpgradeCount);
        fields("queueUpgradeCount", self.QueueUpgradeCount);
        fields("capacityUpgradeCount", self.CapacityUpgradeCount);
    }

    static void Mend(auto& mending, GameContextAnalyticsData& self)
    {
        mending.NotNegative("stadiumUpgradeCount", self.StadiumUpgradeCount);
        mending.NotNegative("queueUpgradeCount", self.QueueUpgradeCount);
        mending.NotNegative("capacityUpgradeCount", self.CapacityUpgradeCount);
    }
};

/// The saved state of one city that the player has reached. The city's models change it in place.
struct GameContextData
{
    MapId Id = MapId::Map0;
    MapEntranceData Entrance;
    /// Venue models refer to their record, which stays where it is when the balance adds a venue.
    std::deque<MapAttractionData> Attractions;
    IdleRewardData IdleReward;
    GameContextAnalyticsData AnalyticsData;
    EpicUpgradeProgressData EpicUpgrades;

    GameContextData() = default;
    GameContextData(MapId id, const std::vector<WorkstationId>& workstationIds);

    /// Adds a record for each venue that has none. Venues that are no longer listed keep theirs.
    void UpdateWorkstations(const std::vector<WorkstationId>& workstationIds);
    /// Makes this city `id`, with the entrance and every venue back at their first levels.
    void ApplyPrestige(MapId id);
    /// For a saved id that the balance does not know. Reported as an exception, because it should never be needed.
    void OverrideMapId(MapId id);
    void OverrideEntrance(const MapEntranceData& entrance) { Entrance = entrance; }

    static void Describe(auto& fields, auto& self)
    {
        fields("id", self.Id);
        fields("entrance", self.Entrance);
        fields("attractions", self.Attractions);
        fields("idleReward", self.IdleReward);
        fields("analyticsData", self.AnalyticsData);
        fields("epicUpgrades", self.EpicUpgrades);
    }

    /// Each venue has one record. The list names its venues by the records' own ids, so one whose id is damaged into
    /// another venue's would leave the one with the lower levels in play, perhaps the sound one, and keep the other
    /// as a venue more that stands: records that name the same venue are read as one, at the higher of their levels,
    /// where the first of them lies. A record whose id cannot be read, or names no venue, belongs to none: kept, it
    /// would count as a venue more that stands, and it is left out. The venue whose id was lost starts at its first
    /// level.
    static void Mend(auto& mending, GameContextData& self)
    {
        std::deque<MapAttractionData> kept;
        for (size_t index = 0; index < self.Attractions.size(); ++index)
        {
            const MapAttractionData& record = self.Attractions[index];
            // Reported as its own record was read: the list may have left out entries before it.
            if (record.Id == WorkstationId::Invalid)
                continue;
            const std::string id = mending.Entry("attractions", index) + ".id";
            const auto same = std::ranges::find(kept, record.Id, &MapAttractionData::Id);
            if (same == kept.end())
            {
                kept.push_back(record);
                continue;
            }
            same->IncomeLevel = std::max(same->IncomeLevel, record.IncomeLevel);
            same->CapacityLevel = std::max(same->CapacityLevel, record.CapacityLevel);
            same->QueueLevel = std::max(same->QueueLevel, record.QueueLevel);
            mending.Report(id, "names the same venue as an earlier record, and the two are read as one");
        }
        self.Attractions = std::move(kept);
    }

    /// A record is the city that it is filed under: an id that names another, damaged, would open that city with this
    /// one's venues. The first city's record that names no city is kept so: the game starts over there, as after a
    /// prestige. A later city's would start the first city over with the later one's record in its place.
    static void FiledUnder(auto& mending, MapId key, GameContextData& self)
    {
        mending.Unless(self.Id == key || (self.Id == MapId::Invalid && key == MapId::Map0), "id", self.Id,
                       "names another city than the one it is filed under", key);
    }
};

using GameContextDataMap = std::map<MapId, GameContextData>;

}
