/*
 * Keeps two parts of the HUD in step with the calendar: the button that opens it and the badge
 * that times a running boost. The button's controller answers changes in the model, the view or
 * the remote switch by evaluating everything anew, then shows either the available event or a
 * countdown to the next. The badge's controller waits for an acceptance, creates its view at the
 * first one, and counts down until the boost ends. Both countdowns are routines that refresh once
 * a second.
 */
#include "events/calendar/calendar_hud_controllers.h"

#include "cityview/scene/map_settings.h"
#include "economy/ids/tutorial_step_state_provider.h"
#include "economy/visuals/workstation_visual_settings.h"
#include "events/calendar/calendar_boost_looks.h"
#include "events/calendar/calendar_views.h"
#include "foundation/formatters/time_formatter.h"
#include "foundation/timers/yielder.h"
#include "ui/hud/hud_buttons.h"

namespace Fennowick
{

bool HasCalendarLessonBegun(const ITutorialStepStateProvider& tutorial)
{
    // A step in progress counts too, since the lesson itself needs the button to point at its
    // event.
    return tutorial.IsStepComplete(TutorialStepId::ScheduleUnlock) ||
           tutorial.IsStepInProgress(TutorialStepId::ScheduleUnlock);
}

OpenCalendarButtonUIController::OpenCalendarButtonUIController(CalendarModel& model, OpenCalendarButton& view,
                                                               const MapSettings& mapSettings,
                                                               ITutorialStepStateProvider& tutorialStepState)
    : model(model), view(view), mapSettings(mapSettings), tutorialStepState(tutorialStepState), timerRoutine(view)
{
    // One handler serves all these signals because it derives the whole look from current state,
    // so their order does not matter.
    const auto evaluate = [this] { EvaluateNotification(); };
    subscriptions += model.OnEventAvailable.Subscribe(evaluate);
    subscriptions += model.OnAvailableEventExpired.Subscribe(evaluate);
    subscriptions += model.OnEventTriggered.Subscribe(evaluate);
    subscriptions += model.OnActiveScheduleChange.Subscribe(evaluate);
    subscriptions += view.OnClick.Subscribe([&model] { model.Interact(); });
    subscriptions += view.TriggerNotification->OnClick.Subscribe([&model] { model.TriggerAvailableEvent(); });
    subscriptions += view.OnEnabled.Subscribe(evaluate);
    subscriptions += RemoteSettings::CalendarAB.OnValueChange.Subscribe([this] { OnCalendarABChange(); });
    // The subscriptions report later changes only, so the first look is set here.
    EvaluateNotification();
}

void OpenCalendarButtonUIController::OnCalendarABChange()
{
    // The handle is tested because the remote value can change when the button no longer exists.
    if (!view)
        return;
    // The button is switched on before evaluating, because EvaluateNotification shows a schedule
    // only on an active button.
    view->SetActive(*RemoteSettings::CalendarAB.Value());
    EvaluateNotification();
}

void OpenCalendarButtonUIController::EvaluateNotification()
{
    // On a hidden button only the bubble is switched off; the rest waits for OnEnabled, which
    // evaluates again.
    const bool isShown = view->GetNode().IsActiveInHierarchy();
    const bool isEnabled = *RemoteSettings::CalendarAB.Value();
    const bool isTaught = HasCalendarLessonBegun(tutorialStepState);
    if (isShown && isEnabled && isTaught && model.ActiveSchedule())
    {
        ShowSchedule(*model.ActiveSchedule());
        return;
    }
    view->TriggerNotification->GetNode().SetActive(false);
    if (isShown && !isEnabled)
        view->SetActive(false);
    else if (isShown && !isTaught)
        view->SetTimerActive(false);
}

void OpenCalendarButtonUIController::ShowSchedule(const CalendarScheduleModel& schedule)
{
    const CalendarEventModel* available = schedule.FirstAvailableEvent();
    OpenCalendarButtonTriggerNotification& bubble = *view->TriggerNotification;
    // The old countdown is stopped first, or it would go on writing its text over the new look.
    timerRoutine.Stop();
    view->SetTimerActive(false);
    view->SetNotificationActive(available != nullptr);
    bubble.GetNode().SetActive(available != nullptr);
    if (available)
    {
        bubble.SetWorkstationIcon(mapSettings.GetWorkstationVisualSettings(available->WorkstationId()).Icon);
        bubble.SetBoostIcon(CalendarBoostIconDatabase::Instance()->Get(available->Type()));
        return;
    }
    // No event is available at this point, so one that is neither over nor boosting has yet to
    // start. The first match is the nearest because events are stored by start time.
    const auto isAhead = [](const auto& event) { return !event->IsOver() && !event->BoostActive(); };
    if (const auto next = std::ranges::find_if(schedule.Events(), isAhead); next != schedule.Events().end())
        timerRoutine.Start(CountDownTo(next->get()));
}

Routine OpenCalendarButtonUIController::CountDownTo(Handle<CalendarEventModel> event)
{
    // The handle is tested on each round, so the loop also ends when the event is gone, as after a
    // change of schedule.
    for (bool hasBegun = false; event && !hasBegun;)
    {
        const TimeSpan remaining = event->RemainingTimeToAvailable();
        // Noted before the wait, so the final text stays for one more second: with 0.4 s left the
        // loop runs once more, finds -0.6 s, waits and leaves.
        hasBegun = remaining <= TimeSpan::Zero;
        view->SetTimerText(remaining);
        co_yield Yielder::WaitOneSecond;
    }
    // Keep this last: it can reach ShowSchedule, which stops the very routine that is running
    // here.
    EvaluateNotification();
}

CalendarTimerUIController::CalendarTimerUIController(CalendarModel& model, LazyView<CalendarTimerUIView> view)
    : model(model), view(std::move(view))
{
    subscriptions += model.OnEventTriggered.Subscribe([this](auto& event) { HandleEventTriggered(event); });
}

void CalendarTimerUIController::HandleEventTriggered(CalendarEventModel& event)
{
    // This must be asked before Value is called, since Value creates the badge. It makes sure that
    // the click is subscribed and the routine set up once, however many events are accepted.
    if (!view.IsValueCreated())
    {
        subscriptions += view.Value()->OnClick.Subscribe([this] { model.Interact(); });
        timerRoutine.Setup(*view.Value());
    }
    view.Value()->ShowTimer();
    // The routine holds a shared pointer, so the event outlives its schedule for as long as the
    // badge reads it. A newer acceptance takes over the countdown.
    timerRoutine.Start(CountDown(event.shared_from_this()));
}

Routine CalendarTimerUIController::CountDown(std::shared_ptr<CalendarEventModel> event)
{
    while (event->BoostActive())
    {
        view.Value()->SetTimerText(TimeFormatter::Format(event->BoostRemainingDuration(), TimeFormatterUnit::All));
        co_yield Yielder::WaitOneSecond;
    }
    view.Value()->HideTimer();
}

void CalendarTimerUIController::WhenDisposed()
{
    // The routine goes first because it writes to the badge. Existing then yields a badge only if
    // one was made, so disposal does not create one.
    timerRoutine.Dispose();
    if (CalendarTimerUIView* badge = Existing(view))
        badge->Dispose();
}

}
