#pragma once

#include "events/calendar/calendar_model.h"
#include "ui/lazy_view.h"

namespace Fennowick
{

class CalendarTimerUIView;
class ITutorialStepStateProvider;
class OpenCalendarButton;
struct MapSettings;

/// Nothing points at an event before the calendar's lesson has begun.
bool HasCalendarLessonBegun(const ITutorialStepStateProvider& tutorial);

/// The HUD's calendar button: a bubble that accepts the available event, or else a countdown to the next one.
class OpenCalendarButtonUIController : public Disposable
{
public:
    OpenCalendarButtonUIController(CalendarModel& model, OpenCalendarButton& view, const MapSettings& mapSettings,
                                   ITutorialStepStateProvider& tutorialStepState);

private:
    void WhenDisposed() override { timerRoutine.Dispose(); }
    void OnCalendarABChange();
    void EvaluateNotification();
    void ShowSchedule(const CalendarScheduleModel& schedule);
    Routine CountDownTo(Handle<CalendarEventModel> event);

    CalendarModel& model;
    Handle<OpenCalendarButton> view;
    const MapSettings& mapSettings;
    ITutorialStepStateProvider& tutorialStepState;
    UniqueCoroutine timerRoutine;
};

/// Counts down the boost of the event accepted last. Only an acceptance shows the badge, so a boost that outlasts a
/// restart or a change of city has none.
class CalendarTimerUIController : public Disposable
{
public:
    CalendarTimerUIController(CalendarModel& model, LazyView<CalendarTimerUIView> view);

private:
    void WhenDisposed() override;
    void HandleEventTriggered(CalendarEventModel& event);
    Routine CountDown(std::shared_ptr<CalendarEventModel> event);

    CalendarModel& model;
    LazyView<CalendarTimerUIView> view;
    UniqueCoroutine timerRoutine;
};

}
