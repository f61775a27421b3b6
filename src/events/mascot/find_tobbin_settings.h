#pragma once

#include "economy/ids/map_id.h"
#include "economy/rewards/card_draw_settings.h"
#include "events/mascot/find_tobbin_spawner_data.h"
#include "foundation/settings/remote_settings.h"

#include <algorithm>

namespace Fennowick
{

/// The seconds before one mascot of a cycle appears.
struct FindTobbinSpawnTimerSettings
{
    float SpawnTimerMin = 0, SpawnTimerMax = 0;

    static void Describe(auto& fields, auto& self)
    {
        fields("spawnTimerMin", self.SpawnTimerMin)("spawnTimerMax", self.SpawnTimerMax);
    }

    static void Require(Needs& needs, const FindTobbinSpawnTimerSettings& self)
    {
        needs.Ordered("spawnTimerMin", self.SpawnTimerMin, "spawnTimerMax", self.SpawnTimerMax);
        needs.Seconds("spawnTimerMax", self.SpawnTimerMax);
    }
};

/// One city's hiding places.
struct TobbinSpawnPositionMapSettings
{
    Fennowick::MapId MapId = Fennowick::MapId::Map0;
    std::vector<Vector3> SpawnPositions;

    static void Describe(auto& fields, auto& self)
    {
        fields("mapId", self.MapId)("spawnPositions", self.SpawnPositions);
    }
};

struct FindTobbinSettings
{
    /// One for each mascot of a cycle; the last serves all further ones.
    std::vector<FindTobbinSpawnTimerSettings> SpawnTimers;
    /// Seconds, also those while the game is closed.
    float CycleDuration = 0;
    std::vector<TobbinSpawnPositionMapSettings> SpawnPositions;
    int MaxTobbinsPerCycle = 0;
    /// Not read: the reward has settings of its own.
    int RewardAmount = 0;

    static void Describe(auto& fields, auto& self)
    {
        fields("spawnTimers", self.SpawnTimers)("cycleDuration", self.CycleDuration);
        fields("spawnPositions", self.SpawnPositions)("maxTobbinsPerCycle", self.MaxTobbinsPerCycle);
        fields("rewardAmount", self.RewardAmount);
    }

    /// The mascot hides in every city, at one of the places listed for it, which lie within the city.
    static void Require(Needs& needs, const FindTobbinSettings& self)
    {
        needs.Unread("rewardAmount");
        needs.NotEmpty("spawnTimers", self.SpawnTimers).Positive("cycleDuration", self.CycleDuration);
        needs.Seconds("cycleDuration", self.CycleDuration);
        for (const MapId city : EnumValues<MapId>())
        {
            if (city == MapId::Invalid)
                continue;
            const auto places = std::ranges::find(self.SpawnPositions, city, &TobbinSpawnPositionMapSettings::MapId);
            needs.That(places != self.SpawnPositions.end() && !places->SpawnPositions.empty(), "spawnPositions",
                       fmt::format("must list places in {}", EnumName(city)));
        }
        // A saved mascot further out than any city reaches is drawn another place.
        for (size_t city = 0; city < self.SpawnPositions.size(); ++city)
            for (size_t place = 0; place < self.SpawnPositions[city].SpawnPositions.size(); ++place)
                needs.That(glm::all(glm::lessThanEqual(glm::abs(self.SpawnPositions[city].SpawnPositions[place]),
                                                       Vector3(TobbinData::Reach))),
                           fmt::format("spawnPositions[{}].spawnPositions[{}]", city, place),
                           fmt::format("must lie within {} of the city's origin on every axis", TobbinData::Reach));
    }
};

/// The chances of the mascot's one card. Here `AmountToReward` is his money, in seconds of the city's production,
/// and not a count of cards.
struct FindTobbinRewardSettings : ICardDrawSettings
{
    static void Require(Needs& needs, const FindTobbinRewardSettings& self)
    {
        needs.ProductionSeconds("amountToReward", self.AmountToReward);
        self.RequireChances(needs, "");
    }
};

namespace RemoteSettings
{
extern RemoteConfigObject<Fennowick::FindTobbinSettings> FindTobbinSettings;
extern RemoteConfigObject<Fennowick::FindTobbinRewardSettings> FindTobbinRewardSettings;
}

using IFindTobbinSettings = SettingsSource<FindTobbinSettings>;
using RemoteTobbinSettings = RemoteAdapter<RemoteSettings::FindTobbinSettings>;
using RemoteFindTobbinRewardSettings = RemoteAdapter<RemoteSettings::FindTobbinRewardSettings>;

}
