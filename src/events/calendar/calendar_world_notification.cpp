/*
 * Decides whether one venue's marker shows, by testing every condition anew when the calendar or
 * the venue's line changes. Opening the calendar or the end of an accept window hides the marker
 * without a test. Nothing is polled, so a change in the remote switch or the tutorial's progress
 * shows only at the next such event.
 */
#include "events/calendar/calendar_world_notification.h"

#include "cityview/lines/line_manager_view.h"
#include "cityview/lines/line_views.h"
#include "cityview/venues/map_attraction_view.h"
#include "events/calendar/calendar_hud_controllers.h"

namespace Fennowick
{

REGISTER_COMPONENT(CalendarWorldNotificationView);

CalendarWorldNotificationController::CalendarWorldNotificationController(MapId mapId, CalendarModel& model,
                                                                         MapAttractionView& attractionView,
                                                                         ITutorialStepStateProvider& tutorialStepState)
    : mapId(mapId), model(model), attractionView(attractionView), tutorialStepState(tutorialStepState),
      view(CreateLazyView<CalendarWorldNotificationView>("CalendarWorldNotification", attractionView.GetNode()))
{
    const auto evaluate = [this] { EvaluateNotification(); };
    subscriptions += model.OnEventAvailable.Subscribe(evaluate);
    subscriptions += model.OnEventTriggered.Subscribe(evaluate);
    subscriptions += model.OnActiveScheduleChange.Subscribe(evaluate);
    subscriptions += model.OnInteract.Subscribe([this] { HideView(); });
    subscriptions += model.OnAvailableEventExpired.Subscribe([this] { HideView(); });
    // The model is held by plain reference, so this controller must not outlast it.
    subscriptions += model.OnDisposed.Subscribe([this] { Dispose(); });
    // A new mesh may come with another queue or pivot, and the marker stands at that pivot.
    subscriptions += attractionView.LineView().OnMeshChanged.Subscribe(evaluate);
}

bool CalendarWorldNotificationController::HasAvailableEvent() const
{
    // One schedule serves all cities, so the city is compared as well as the venue.
    const auto isHere = [this](const auto& event) {
        return event->MapId() == mapId && event->WorkstationId() == attractionView->WorkstationId() &&
               event->Available();
    };
    return model.ActiveSchedule() && std::ranges::any_of(model.ActiveSchedule()->Events(), isHere);
}

void CalendarWorldNotificationController::EvaluateNotification()
{
    const QueueView* queue = attractionView->LineView().QueueView();
    // Past this test the queue is known to exist, which the positioning below relies on.
    if (!*RemoteSettings::CalendarAB.Value() || !HasCalendarLessonBegun(tutorialStepState) || !queue ||
        !HasAvailableEvent())
    {
        HideView();
        return;
    }
    // Tested before `Value` makes the marker, so that the click is subscribed once. Subscribing at
    // each evaluation would make one click trigger several times.
    if (!view.IsValueCreated())
        subscriptions += view.Value()->OnClick.Subscribe([this] { model.TriggerAvailableEvent(); });
    view.Value()->GetNode().SetPosition(queue->ParticlePivot().Position());
    view.Value()->SetActive(true);
}

void CalendarWorldNotificationController::HideView()
{
    // Looks only for a marker already made, so hiding does not create one.
    if (CalendarWorldNotificationView* marker = Existing(view))
        marker->SetActive(false);
}

}
