/*
 * Runs the calendar's screen in three layers: the outermost controller opens and closes it, a
 * schedule controller fills the list from the active schedule, and a card controller binds each
 * card to one event. Changes in the models come down as fresh syncs, while a click goes up to the
 * event's model, whose own events then redraw the card. Syncs are skipped on inactive nodes, so a
 * node has to be activated before it is filled. Cards and their controllers are reused from
 * schedule to schedule, so subscriptions to a model are kept apart from those to the view.
 */
#include "events/calendar/calendar_ui_controller.h"

#include "cityview/scene/map_settings.h"
#include "economy/visuals/fullscreen_ui_color_database.h"
#include "economy/visuals/workstation_visual_settings.h"
#include "events/calendar/calendar_boost_looks.h"
#include "events/calendar/calendar_views.h"
#include "foundation/formatters/time_formatter.h"
#include "foundation/providers/date_time_provider.h"
#include "foundation/timers/yielder.h"
#include "ui/reveals/earn_item_feedback.h"

namespace Fennowick
{

CalendarEventUIController::CalendarEventUIController(CalendarEventUIView& view, const MapSettings& mapSettings)
    : view(view), mapSettings(mapSettings), timerRoutine(view)
{
    // The button learns of the window's end up to a second late.
    subscriptions += view.OnClick.Subscribe([this] {
        if (model && model->Available())
            model->Trigger();
    });
}

void CalendarEventUIController::Enable(CalendarEventModel& event)
{
    model = event;
    // A card is bound again to other events, so the former event's subscriptions go first.
    // Otherwise its expiry would hide a card that by now shows another event.
    modelSubscriptions.Clear();
    modelSubscriptions += event.OnEventAvailable.Subscribe([this] { SyncView(); });
    modelSubscriptions += event.OnTriggered.Subscribe([this] { SyncView(); });
    modelSubscriptions += event.OnAvailableEventExpired.Subscribe([this] { Disable(); });
    // This must come before the sync, which returns early on an inactive node and would leave the
    // former event's texts on the card.
    view->GetNode().SetActive(true);
    SyncView();
    timerRoutine.Start(CountDown());
}

void CalendarEventUIController::Disable()
{
    modelSubscriptions.Clear();
    view->GetNode().SetActive(false);
}

void CalendarEventUIController::SyncView()
{
    // Under a closed screen the card keeps its old contents. Opening the screen enables the cards
    // again, and that fills them.
    if (!view->GetNode().IsActiveInHierarchy())
        return;
    const IWorkstationVisualSettings& venue = mapSettings.GetWorkstationVisualSettings(model->WorkstationId());
    view->SetTexts(model->Title, model->Description);
    view->SetVenue(venue.Icon, venue.FullScreenUIColor().UnlockedSelection);
    view->SetBoost(DescribeBoost(*model), CalendarBoostIconDatabase::Instance()->Get(model->Type()),
                   venue.FullScreenUIColor().InactiveTabColor);
    view->SetInteractButton(model->State());
}

// Picks the time that matters in the event's state: until it can be accepted, until that window
// closes, or until the boost ends. The result is not clamped, because a negative one tells
// `CountDown` that the moment has passed.
TimeSpan CalendarEventUIController::ShowCountdown()
{
    const CalendarEventState state = model->State();
    TimeSpan remaining = model->RemainingTimeToAvailable();
    if (state == CalendarEventState::InProgress)
        remaining = model->BoostRemainingDuration();
    if (state == CalendarEventState::Available)
        remaining = model->RemainingTimeToAccept();

    // The timer is hidden in one case only: a tutorial event that is waiting to be accepted.
    view->SetTimerActive(state != CalendarEventState::Available || !model->IsTutorialEvent());
    if (remaining >= TimeSpan::Zero)
        view->SetTimerText(TimeFormatter::Format(remaining, TimeFormatterUnit::All));
    return remaining;
}

// Refreshes the timer each second. With two seconds left it shows 2, 1 and 0; the pass that finds
// less than zero leaves the text alone, waits one more second and then hides the card.
Routine CalendarEventUIController::CountDown()
{
    for (bool hasPassed = false; model && !hasPassed;)
    {
        hasPassed = ShowCountdown() < TimeSpan::Zero;
        co_yield Yielder::WaitOneSecond;
    }
    Disable();
}

void CalendarEventUIController::WhenDisposed()
{
    modelSubscriptions.Clear();
    // The routine uses this controller but runs on the card, which may outlast it, so it has to
    // end here.
    timerRoutine.Dispose();
}

CalendarScheduleUIController::CalendarScheduleUIController(CalendarScheduleUIView& view, const MapSettings& mapSettings,
                                                           IEarnItemFeedback& earnItemFeedback)
    : view(view), mapSettings(mapSettings), earnItemFeedback(earnItemFeedback), timerRoutine(view)
{
}

void CalendarScheduleUIController::SetCalendarScheduleModel(CalendarScheduleModel* schedule)
{
    model = schedule;
    // Cleared for null too, or the former schedule would go on revealing prizes and redrawing the
    // list.
    modelSubscriptions.Clear();
    if (schedule)
    {
        modelSubscriptions += schedule->OnScheduleRewardGranted.Subscribe(
            [this](const CurrencyInfo& prize) { earnItemFeedback.Show(prize); });
        modelSubscriptions += schedule->OnEventTriggered.Subscribe([this] { SyncView(); });
    }
    SyncView();
}

void CalendarScheduleUIController::Enable()
{
    view->GetNode().SetActive(true);
    SyncView();
    // Only opening scrolls to the top. A sync while the screen is open leaves the player's place
    // in the list alone.
    view->ResetScroll();
}

void CalendarScheduleUIController::Disable()
{
    if (view)
        view->GetNode().SetActive(false);
}

void CalendarScheduleUIController::SyncView()
{
    if (!view->GetNode().IsActiveInHierarchy())
        return;
    FillEntries();

    // The tutorial's schedule shows neither a prize line nor a countdown to the next schedule, and
    // nor does an empty list.
    const bool isRegular = model && !model->IsTutorial();
    view->SetBonusRewardActive(isRegular);
    view->SetNextScheduleActive(isRegular);
    // Filling the list may have added cards after this entry, so it is moved back to the end.
    view->SetNextScheduleEntryAsLastSibling();
    // Stopped before the early return, so that the countdown of a regular schedule does not run on
    // under a tutorial's.
    timerRoutine.Stop();
    if (!isRegular)
        return;
    view->SetBonusRewardText(
        LocalizedText("Main/schedule_bonus_reward_description").Format(model->HardCurrencyReward()));
    view->SetProgress(std::min(model->TriggeredEventCount(), model->EventsRequiredForReward()),
                      static_cast<int>(model->Events().size()));
    timerRoutine.Start(CountDownToNextSchedule());
}

// Grows the cards to the longest schedule met so far and never removes any. With four cards and a
// schedule of three events, the first three are bound in order and the fourth is hidden.
void CalendarScheduleUIController::FillEntries()
{
    const size_t count = model ? model->Events().size() : 0;
    while (view->EventViews.size() < count)
        view->EventViews.emplace_back(CalendarViewFactory::CreateCalendarEventUIView(view->EventsContainer()));
    // Counts the cards, not the events: cards left by an earlier controller need one here as well,
    // if only to be hidden. Card and controller share an index.
    while (eventControllers.size() < view->EventViews.size())
        eventControllers.push_back(
            &Own<CalendarEventUIController>(*view->EventViews[eventControllers.size()], mapSettings));

    for (size_t index = 0; index < eventControllers.size(); ++index)
    {
        CalendarEventModel* event = index < count ? model->Events()[index].get() : nullptr;
        if (event && !event->IsOver())
            eventControllers[index]->Enable(*event);
        else
            eventControllers[index]->Disable();
    }
}

Routine CalendarScheduleUIController::CountDownToNextSchedule()
{
    // Ends with the model or when stopped, not at zero: the text stays at zero until another
    // schedule is set.
    while (model)
    {
        const TimeSpan remaining =
            std::max(model->NextScheduleStartTime() - DateTimeProvider::Instance().UtcNow(), TimeSpan::Zero);
        view->SetNextScheduleTimerText(TimeFormatter::Format(remaining, TimeFormatterUnit::All));
        co_yield Yielder::WaitOneSecond;
    }
}

void CalendarScheduleUIController::WhenDisposed()
{
    modelSubscriptions.Clear();
    timerRoutine.Dispose();
}

CalendarUIController::CalendarUIController(CalendarModel& model, LazyView<CalendarUIView> lazyView,
                                           const MapSettings& mapSettings, IEarnItemFeedback& earnItemFeedback)
    : model(model), view(std::move(lazyView)), mapSettings(mapSettings), earnItemFeedback(earnItemFeedback)
{
    subscriptions += model.OnInteract.Subscribe([this] { Enable(); });
    subscriptions += model.OnActiveScheduleChange.Subscribe([this] {
        // Only an open screen is bound to the new schedule at once. Otherwise `Enable` hands over
        // the active one at the next opening.
        if (const CalendarUIView* screen = Existing(view); screen && screen->IsOpen())
            scheduleController->SetCalendarScheduleModel(this->model.ActiveSchedule());
    });
}

void CalendarUIController::Enable()
{
    // Listeners hear of the opening before the screen is made or shown.
    OnOpen.Raise(*this);
    CalendarUIView& screen = *view.Value();
    // The screen is made on first use, so its close event and the schedule controller are set up
    // at the first opening and kept for later ones.
    if (!scheduleController)
    {
        subscriptions += screen.CloseableUI::OnClose.Subscribe([this] { Disable(); });
        scheduleController =
            MakeOwned<CalendarScheduleUIController>(*screen.ScheduleView, mapSettings, earnItemFeedback);
    }
    screen.SetActive(true);
    scheduleController->SetCalendarScheduleModel(model.ActiveSchedule());
    scheduleController->Enable();
}

void CalendarUIController::Disable()
{
    if (CalendarUIView* screen = Existing(view))
    {
        screen->Withdraw();
        scheduleController->Disable();
    }
}

void CalendarUIController::WhenDisposed()
{
    // Dropped before the screen closes, so that its close event does not lead back into `Disable`,
    // which is called directly below. The schedule controller is released last because `Disable`
    // still uses it.
    subscriptions.Clear();
    if (CalendarUIView* screen = Existing(view))
        screen->Close();
    Disable();
    scheduleController.Reset();
}

}
