/*
 * Wires the calendar together for the city that is opening. The constructor picks the city that
 * hosts the events, builds the factories that draw them from its attractions, then builds and
 * initializes the model, and last the controllers that work on it. Two cities are in play and may
 * differ: the host gives the venues and the looks, while the open city tells the reveal controller
 * whether the player has to travel first.
 */
#include "events/calendar/calendar_manager.h"

#include "city/management/management_center_model.h"
#include "city/map/game_context_data.h"
#include "city/map/map_model.h"
#include "cityview/scene/map_settings.h"
#include "economy/balance/game_balance.h"
#include "economy/wallets/player.h"
#include "events/calendar/calendar_hud_controllers.h"
#include "events/calendar/calendar_reveal.h"
#include "events/calendar/calendar_ui_controller.h"
#include "events/calendar/calendar_views.h"
#include "foundation/timers/coroutine_runner.h"
#include "services/analytics/analytics_manager.h"
#include "ui/hud/hud_buttons.h"
#include "ui/hud/persistent_ui.h"
#include "ui/reveals/earn_item_feedback.h"

namespace Fennowick
{

namespace
{

/// The furthest city reached that has events, or else the first one reached. A city that the balance has dropped keeps
/// its record but has no venues to offer.
GameContextData& SourceCity(const CalendarServices& session, const CalendarSettings& settings)
{
    MapId highestWithEvents = MapId::Map0;
    for (const CalendarEventSettings& entry : settings.Events)
        highestWithEvents = std::max(highestWithEvents, entry.MapId);
    GameContextData* source = nullptr;
    // The map runs in rising order of its ids, so the last match wins. With events up to city 3, a
    // player who reached 1 to 4 gets 3. If the balance keeps only 4 and 5 of those reached,
    // neither is low enough, and the first one found, 4, stays.
    for (auto& [id, record] : session.Cities)
        if (session.Balance.TryGetMap(id) && (!source || id <= highestWithEvents))
            source = &record;
    return *source; // the open city always qualifies
}

}

CalendarManager::CalendarManager(SportsCalendarData& data, const CalendarServices& services)
{
    const std::shared_ptr<const CalendarSettings> settings = RemoteCalendarEventSettings::Instance().Value();
    const MapModel& source = services.CityWithoutScene(SourceCity(services, *settings));

    IDateTimeProvider& clock = DateTimeProvider::Instance();
    IRandomProvider& random = RandomProvider::Instance();
    CalendarEventDataFactory events(random, settings->Events, source.Attractions(), CalendarEventTextsData::Load());
    auto schedules =
        std::make_unique<CalendarScheduleDataFactory>(clock, random, settings->GeneralSettings, std::move(events));
    Model = MakeOwned<CalendarModel>(clock, data, settings->GeneralSettings, std::move(schedules),
                                     CalendarEventModelFactory::Instance(services.PauseNotifier, services.Boosts),
                                     services.HardCurrency, services.Runner, AnalyticsManager::Instance(),
                                     services.ManagementCenter);
    // Runs before the controllers below are built, so they start from a model that has already
    // read the save and do not hear what it raises here.
    Log::Guard([this] { Model->Initialize(); });

    const PersistentUI& hud = services.Hud;
    IEarnItemFeedback& reveals = services.Reveals;
    // The looks follow the host city, not `services.City`, because the events take place at the
    // host's venues.
    const MapSettings& looks = MapSettings::Load(source.MapId());
    controller = MakeOwned<CalendarController>(*Model, reveals, services.City, services.Session, services.SessionOwner,
                                               services.ChangeCity);
    UIController = MakeOwned<CalendarUIController>(
        *Model, CalendarViewFactory::CreateLazyCalendarUIView(hud.FullScreenUIContainer), looks, reveals);
    OpenCalendarButton =
        MakeOwned<OpenCalendarButtonUIController>(*Model, *hud.OpenCalendarButton, looks, services.Tutorial);
    timerController =
        MakeOwned<CalendarTimerUIController>(*Model, CalendarViewFactory::CreateTimerLazy(hud.UpperBadgeContainer));
}

void CalendarManager::WhenDisposed()
{
    // The model goes first: its disposal raises `OnDisposed` while the controllers still exist.
    Model.Reset();
    controller.Reset();
    UIController.Reset();
    timerController.Reset();
    OpenCalendarButton.Reset();
}

}
