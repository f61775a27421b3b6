#include "events/calendar/calendar_reveal.h"

#include "app/city/map_manager.h"
#include "app/session/game_context.h"
#include "app/session/game_session.h"
#include "cityview/scene/map_settings.h"
#include "economy/visuals/fullscreen_ui_color_database.h"
#include "economy/visuals/workstation_visual_settings.h"
#include "events/calendar/calendar_boost_looks.h"
#include "events/calendar/calendar_model.h"
#include "ui/reveals/earn_item_feedback.h"

namespace Fennowick
{

REGISTER_COMPONENT(CalendarEarnedItemView);

namespace
{

/// Waits for the next city to open. The session owns it, because the calendar goes with the city that is left.
class PendingEventReveal final : public Disposable
{
public:
    PendingEventReveal(std::shared_ptr<CalendarEventModel> event, IEarnItemFeedback& reveals)
    {
        subscriptions += GameContext::OnGameContextInitialized.Subscribe([this, event = std::move(event), &reveals] {
            Dispose();
            reveals.Show(std::make_shared<EarnedItemCalendar>(*event, MapSettings::Load(event->MapId())));
        });
    }
};

}

EarnedItemCalendar::EarnedItemCalendar(const CalendarEventModel& event, const MapSettings& mapSettings)
    : BoostDescription(DescribeBoost(event)), BoostSprite(CalendarBoostIconDatabase::Instance()->Get(event.Type())),
      title(event.Title), description(event.Description)
{
    const IWorkstationVisualSettings& venue = mapSettings.GetWorkstationVisualSettings(event.WorkstationId());
    sprite = venue.Icon;
    BackgroundColor = venue.FullScreenUIColor().ActiveTabColor;
}

void CalendarEarnedItemView::Show(const IEarnableItem& item)
{
    const auto& event = dynamic_cast<const EarnedItemCalendar&>(item);
    boostDescription->SetText(event.BoostDescription);
    boostIcon->SetSprite(event.BoostSprite);
    SetBackgroundColor(event.BackgroundColor);
    EarnedItemView::Show(item);
}

CalendarController::CalendarController(CalendarModel& model, IEarnItemFeedback& earnItemFeedback)
    : earnItemFeedback(earnItemFeedback)
{
    subscriptions += model.OnEventTriggered.Subscribe([this](auto& event) { HandleEventTriggered(event); });
}

void CalendarController::HandleEventTriggered(CalendarEventModel& event)
{
    const GameContext& city = *GameContext::Current();
    if (event.MapId() == city.Id())
    {
        earnItemFeedback.Show(std::make_shared<EarnedItemCalendar>(event, MapSettings::Load(event.MapId())));
        return;
    }
    GameSession::Current()->Own<PendingEventReveal>(event.shared_from_this(), earnItemFeedback);
    city.MapManager->ChangeMap(event.MapId());
}

}
