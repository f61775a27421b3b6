#include "events/calendar/calendar_manager.h"

#include "app/city/map_manager.h"
#include "app/city/map_model_factory.h"
#include "app/session/game_context.h"
#include "app/session/game_session.h"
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
#include "ui/reveals/item_earned_manager.h"
#include "ui/ui_manager.h"

namespace Fennowick
{

namespace
{

/// The furthest city reached that has events, or else the first one reached. A city that the balance has dropped keeps
/// its record but has no venues to offer.
GameContextData& SourceCity(const GameSession& session, const CalendarSettings& settings)
{
    MapId highestWithEvents = MapId::Map0;
    for (const CalendarEventSettings& entry : settings.Events)
        highestWithEvents = std::max(highestWithEvents, entry.MapId);
    GameContextData* source = nullptr;
    for (auto& [id, record] : session.AllGameData())
        if (session.Balance->TryGetMap(id) && (!source || id <= highestWithEvents))
            source = &record;
    return *source; // the open city always qualifies
}

}

CalendarManager::CalendarManager(SportsCalendarData& data)
{
    const GameSession& session = *GameSession::Current();
    const GameContext& city = *GameContext::Current();
    const std::shared_ptr<const CalendarSettings> settings = RemoteCalendarEventSettings::Instance().Value();
    const MapModel& source = MapModelFactory::GetViewlessModel(SourceCity(session, *settings));

    IDateTimeProvider& clock = DateTimeProvider::Instance();
    IRandomProvider& random = RandomProvider::Instance();
    CalendarEventDataFactory events(random, settings->Events, source.Attractions(), CalendarEventTextsData::Load());
    auto schedules =
        std::make_unique<CalendarScheduleDataFactory>(clock, random, settings->GeneralSettings, std::move(events));
    Model = MakeOwned<CalendarModel>(clock, data, settings->GeneralSettings, std::move(schedules),
                                     CalendarEventModelFactory::Instance(),
                                     session.Player->WalletsManager.HardCurrencyWallet(), *city.CoroutineRunner,
                                     AnalyticsManager::Instance(), *city.MapManager->ManagementCenter);
    Log::Guard([this] { Model->Initialize(); });

    const PersistentUI& hud = *session.UIManager->PersistentUIView;
    IEarnItemFeedback& reveals = *session.UIManager->ItemEarnedFeedback;
    const MapSettings& looks = MapSettings::Load(source.MapId());
    controller = MakeOwned<CalendarController>(*Model, reveals);
    UIController = MakeOwned<CalendarUIController>(
        *Model, CalendarViewFactory::CreateLazyCalendarUIView(hud.FullScreenUIContainer), looks, reveals);
    OpenCalendarButton =
        MakeOwned<OpenCalendarButtonUIController>(*Model, *hud.OpenCalendarButton, looks, session.TutorialState());
    timerController =
        MakeOwned<CalendarTimerUIController>(*Model, CalendarViewFactory::CreateTimerLazy(hud.UpperBadgeContainer));
}

void CalendarManager::WhenDisposed()
{
    Model.Reset();
    controller.Reset();
    UIController.Reset();
    timerController.Reset();
    OpenCalendarButton.Reset();
}

}
