/*
 * Turns an accepted event into a reveal on the screen. The controller hears of the acceptance from
 * the model and shows the event at once if its city is open. Otherwise it leaves a pending reveal
 * with the session and asks for the change of city, and the reveal follows when a city opens. The
 * item carries the texts, icons and colour from the event and its venue to the view.
 */
#include "events/calendar/calendar_reveal.h"

#include "cityview/scene/map_settings.h"
#include "economy/open_city.h"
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
    // Holds a share of the event, which keeps it alive after the calendar that made it is gone.
    // The first city to open ends the wait, so the event is shown once.
    PendingEventReveal(std::shared_ptr<CalendarEventModel> event, IEarnItemFeedback& reveals, IOpenCity& session)
    {
        subscriptions += session.OnCityOpened().Subscribe([this, event = std::move(event), &reveals] {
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
    // The venue is looked up by the event's workstation, so `mapSettings` has to be that of the
    // event's own city.
    const IWorkstationVisualSettings& venue = mapSettings.GetWorkstationVisualSettings(event.WorkstationId());
    sprite = venue.Icon;
    BackgroundColor = venue.FullScreenUIColor().ActiveTabColor;
}

void CalendarEarnedItemView::Show(const IEarnableItem& item)
{
    // A cast to a reference throws `std::bad_cast` for an item of another kind, before any field
    // of the view has changed.
    const auto& event = dynamic_cast<const EarnedItemCalendar&>(item);
    boostDescription->SetText(event.BoostDescription);
    boostIcon->SetSprite(event.BoostSprite);
    SetBackgroundColor(event.BackgroundColor);
    EarnedItemView::Show(item);
}

CalendarController::CalendarController(CalendarModel& model, IEarnItemFeedback& earnItemFeedback, MapId city,
                                       IOpenCity& session, Disposable& sessionOwner,
                                       std::function<void(MapId)> changeCity)
    : earnItemFeedback(earnItemFeedback), city(city), session(session), sessionOwner(sessionOwner),
      changeCity(std::move(changeCity))
{
    subscriptions += model.OnEventTriggered.Subscribe([this](auto& event) { HandleEventTriggered(event); });
}

void CalendarController::HandleEventTriggered(CalendarEventModel& event)
{
    if (event.MapId() == city)
    {
        earnItemFeedback.Show(std::make_shared<EarnedItemCalendar>(event, MapSettings::Load(event.MapId())));
        return;
    }
    // The wait has to be in place before the change of city is asked for, or an opening that
    // follows at once would go unheard.
    sessionOwner.Own<PendingEventReveal>(event.shared_from_this(), earnItemFeedback, session);
    changeCity(event.MapId());
}

}
