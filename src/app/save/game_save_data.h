#pragma once

#include "app/save/base_save_data.h"
#include "app/save/game_session_data.h"
#include "city/map/game_context_data.h"
#include "economy/wallets/player_data.h"
#include "foundation/persistence/game_save_file.h"
#include "services/analytics/analytics_data.h"

namespace Fennowick
{

/// Everything the game keeps between runs, but for the player's settings. A member that a save lacks reads as a new
/// one.
struct GameSaveData : Velmora::Persistence::BaseSaveData
{
    PlayerData PlayerModel;
    AnalyticsData AnalyticsModel;
    Fennowick::GameSessionData GameSessionData;
    GameContextDataMap GameContextsData;

    /// Replaces whatever record the city had.
    GameContextData& CreateGameContextModel(MapId mapId, const std::vector<WorkstationId>& workstationIds);
    /// Null for a city that was never reached.
    GameContextData* GetGameContextModel(MapId id);
    /// Notes the running version in the history without stamping it.
    void UpdateVersionHistory();

    static void Describe(auto& fields, auto& self)
    {
        fields("playerModel", self.PlayerModel);
        fields("analyticsModel", self.AnalyticsModel);
        fields("gameSessionData", self.GameSessionData);
        fields("gameContextModels", self.GameContextsData);
        BaseSaveData::Describe(fields, self);
    }

    /// The city in play is one that the player holds. One that the save keeps no record of was never reached, and
    /// opening it would give it away: the highest city that the save holds is opened instead, or the first city when
    /// it holds none. Whether the balance still lists the city is the session's to judge. A sports event in a city
    /// that the save does not hold is left out, as is money that a gift paid into a wallet that it does not hold.
    static void Mend(auto& mending, GameSaveData& self)
    {
        BaseSaveData::Mend(mending, self);
        const auto held = [&](MapId id) { return id > MapId::Invalid && self.GameContextsData.contains(id); };
        MapId highest = MapId::Map0;
        for (const auto& [id, city] : self.GameContextsData)
            if (held(id))
                highest = id;
        MapId& active = self.GameSessionData.ActiveMapId;
        // One that could not be read as a city names none, whatever its default is.
        const bool unread = mending.Mended("gameSessionData.activeMapId");
        mending.Unless(!unread && (held(active) || active == highest), "gameSessionData.activeMapId", active,
                       "names no city that the save holds", highest);
        // Hosting an event opens its city, which must be one that the player holds.
        const auto inHeldCities = [&](const std::string& key, CalendarScheduleData* schedule) {
            if (!schedule)
                return;
            std::vector<CalendarEventData> kept;
            for (size_t index = 0; index < schedule->EventsData.size(); ++index)
                if (CalendarEventData& event = schedule->EventsData[index]; held(event.MapId) || event.MapId == active)
                    kept.push_back(std::move(event));
                else
                    mending.Report(mending.Entry(key + ".eventsData", index) + ".mapId",
                                   "names no city that the save holds, and its event is left out");
            schedule->EventsData = std::move(kept);
        };
        // Money that a gift paid is taken back from the wallet that took it: one that the save does not hold would be
        // opened for it, with a new city's money, and the money would stay where it went.
        if (auto& paid = self.GameSessionData.RemoteRewardData.UnsentGiftPaid)
        {
            std::vector<PaidCurrency> kept;
            for (size_t index = 0; index < paid->size(); ++index)
            {
                const std::string key =
                    mending.Entry("gameSessionData.remoteRewardData.unsentGiftPaid", index) + ".mapId";
                const PaidCurrency& each = (*paid)[index];
                // One whose city could not be read names none, as it was read.
                if (each.CurrencyType != CurrencyType::Soft ||
                    (each.MapId != MapId::Invalid &&
                     self.PlayerModel.SoftCurrencyWallets.contains(static_cast<int>(each.MapId))))
                    kept.push_back(each);
                else
                    mending.Report(key, "names no city whose wallet the save holds, and nothing is taken back for it");
            }
            *paid = std::move(kept);
        }
        SportsCalendarData& calendar = self.GameSessionData.SportsCalendar;
        inHeldCities("gameSessionData.sportsCalendar.activeSchedule", calendar.ActiveSchedule.get());
        for (size_t index = 0; index < calendar.LapsedSchedules.size(); ++index)
            inHeldCities(mending.Entry("gameSessionData.sportsCalendar.lapsedSchedules", index) + ".schedule",
                         calendar.LapsedSchedules[index].Schedule.get());
    }
};

}
