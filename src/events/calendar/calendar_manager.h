#pragma once

#include "economy/ids/map_id.h"
#include "foundation/prelude.h"

#include <functional>
#include <map>

namespace Velmora
{
class IApplicationPauseNotifier;
}

namespace Fennowick
{

class CalendarController;
class CalendarModel;
class CalendarTimerUIController;
class CalendarUIController;
class OpenCalendarButtonUIController;
class HardCurrencyWallet;
class IEarnItemFeedback;
class IGameBalance;
class IManagementCenterModel;
class IOpenCity;
class ITimedBoostManager;
class ITutorialStepStateProvider;
class MapModel;
class PersistentUI;
struct GameContextData;
struct SportsCalendarData;

/// What the calendar uses of the session and of the city that it opens with. The city's set-up hands it over.
struct CalendarServices
{
    /// The city that opens, its runner and its management centre.
    MapId City;
    ICoroutineRunner& Runner;
    IManagementCenterModel& ManagementCenter;
    /// The record of every city reached, the balance, and a city's model from its record without its scene.
    std::map<MapId, GameContextData>& Cities;
    const IGameBalance& Balance;
    std::function<const MapModel&(GameContextData&)> CityWithoutScene;
    HardCurrencyWallet& HardCurrency;
    ITimedBoostManager& Boosts;
    IApplicationPauseNotifier& PauseNotifier;
    const PersistentUI& Hud;
    IEarnItemFeedback& Reveals;
    ITutorialStepStateProvider& Tutorial;
    /// The session, which outlives the city: it keeps a reveal for the next city, and opens that city.
    IOpenCity& Session;
    Disposable& SessionOwner;
    std::function<void(MapId)> ChangeCity;
};

/// Builds the calendar for the open city. Its events are hosted in the highest city reached that the settings know,
/// whichever is open. A schedule that cannot be drawn is logged, and the city opens without one.
class CalendarManager : public Disposable
{
public:
    Owned<CalendarModel> Model;
    Owned<CalendarUIController> UIController;
    Owned<OpenCalendarButtonUIController> OpenCalendarButton;

    CalendarManager(SportsCalendarData& data, const CalendarServices& services);

private:
    void WhenDisposed() override;

    Owned<CalendarController> controller;
    Owned<CalendarTimerUIController> timerController;
};

}
