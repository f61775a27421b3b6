#pragma once

#include "city/entrance/entrance.h"
#include "city/guests/guest_generator_model.h"
#include "city/management/management_center_model.h"
#include "city/map/city_services.h"
#include "city/map/game_context_data.h"
#include "city/map/map_model.h"
#include "city/venues/map_attraction_model.h"
#include "economy/balance/game_balance.h"
#include "economy/boosts/timed_boost_manager.h"
#include "economy/epic/epic_upgrade_manager_model.h"
#include "economy/wallets/player_data.h"
#include "economy/wallets/wallets_manager.h"
#include "services/analytics/analytics_manager_interface.h"

#include <string>
#include <vector>

// The real city models on a plain street plan, without a session, a window or any content. Tests, benchmarks and
// balancing tools share it, so it uses no test framework. Step it with `Frame::Step`.
namespace Fennowick
{

/// Three cities of five venues in round figures, for tests that should not move with the game's tuning.
/// Venue n (from 0) costs 1000 n to build, earns n + 1 per guest and level, and has level + 1 seats and level + 2
/// places in its queue; its rounds last 10 seconds. The entrance takes 4, 2 or 1 seconds and has up to four lanes.
GameBalanceData SmallBalance();

/// Notes the city's analytics events as "Name value".
class FixtureAnalytics final : public IAnalyticsManager
{
public:
    std::vector<std::string> Sent;

    bool CanSendEvents() const override { return true; }
    void SendSafeEvent(const std::function<void()>&) override {}
    void LogException(const Platform::ExceptionReport&, const std::optional<std::string>&) override {}

    void StadiumBuilt(WorkstationId id, MapId, int) override { Sent.push_back("StadiumBuilt " + EnumName(id)); }
    void PrestigeBuilt(MapId id, int) override { Sent.push_back("PrestigeBuilt " + EnumName(id)); }
    void ImprovedStadium(int count) override { Sent.push_back(fmt::format("ImprovedStadium {}", count)); }
    void QueueUpgraded(int count) override { Sent.push_back(fmt::format("QueueUpgraded {}", count)); }
    void SeatsUpgraded(int count) override { Sent.push_back(fmt::format("SeatsUpgraded {}", count)); }

private:
    void SendEvent(const std::string&, Value) override {}
};

/// What a session offers its cities: a new save, a balance, wallets and boosts. It must outlive them.
struct FixtureSave
{
    /// Pass `*RemoteGameBalanceSettings::Instance().Value()` to play the game's own balance.
    explicit FixtureSave(GameBalanceData balance = SmallBalance(),
                         TimedGeneratorSettings generators = {0, 30, 60, 5, 10});
    ~FixtureSave();

    /// Creates the record of a city that has none, as buying it does.
    GameContextData& Record(MapId id);
    CityServices Services();

    Handle<ICoroutineRunner> Runner;
    IGameBalanceSettings BalanceSettings;
    IEpicUpgradeSettings EpicSettings{EpicUpgradeSettings{}};
    IIncomeGenerationSettings IncomeSettings{*RemoteIncomeGenerationSettings::Instance().Value()};
    ITimedGeneratorSettings GeneratorSettings;
    GameBalance Balance{BalanceSettings};
    GameContextDataMap Records;
    PlayerData Player;
    WalletsManager Wallets{Player};
    TimedBoostManagerData BoostData;
    TimedBoostManager Boosts{BoostData, *Runner};
    FixtureAnalytics Analytics;
};

/// A guest's bare node, which lasts as long as the guest and counts itself in `alive`.
class GuestBody final : public Disposable
{
public:
    GuestBody(IGuestModel& guest, Node& parent, int& alive);

private:
    void WhenDisposed() override;

    Node& node;
    int& alive;
};

/// An open city: an avenue from the road through the entrance to five venues, with one stand. It does what the views do
/// for the models: it gives guests their nodes, and lays new queues and seats when a venue grows. One at a time.
class FixtureCity final : public Disposable
{
public:
    static inline const Vector3 BusStop{0, 0, -62};

    FixtureCity(FixtureSave& save, MapId id);

    /// The opening wave and the steady stream of guests.
    void StartGuests();

    /// From 0.
    MapAttractionModel& Venue(int index) const { return *Map->AvailableAttractions().at(index); }
    IMapEntranceModel& Entrance() const { return Map->Entrance(); }
    GuestGeneratorModel& Guests() const { return Map->GuestGenerator(); }

    ISoftCurrencyWalletModel& Wallet;
    Owned<EpicUpgradeManagerModel> EpicUpgrades;
    Owned<ManagementCenterModel> Center;
    Owned<MapModel> Map;
    /// Ordinary guests and bus guests alike.
    int GuestsAlive = 0;

private:
    void WhenDisposed() override;
    void BindEntrance();
    void BindVenue(MapAttractionModel& venue, int index);
    void BindGuest(IGuestModel& guest);

    Node& root;
};

/// A chain of waypoints under `parent`, head first.
Waypoints PlaceWaypoints(Node& parent, const std::vector<Vector3>& positions);

}
