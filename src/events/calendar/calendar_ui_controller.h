#pragma once

#include "events/calendar/calendar_model.h"
#include "ui/closeables/non_stackable_ui.h"
#include "ui/lazy_view.h"

namespace Fennowick
{

class CalendarEventUIView;
class CalendarScheduleUIView;
class CalendarUIView;
class IEarnItemFeedback;
struct MapSettings;

/// Binds one card of the list to an event. The card hides itself once its event has passed.
class CalendarEventUIController : public Disposable
{
public:
    CalendarEventUIController(CalendarEventUIView& view, const MapSettings& mapSettings);

    void Enable(CalendarEventModel& event);
    void Disable();

private:
    void WhenDisposed() override;
    void SyncView();
    TimeSpan ShowCountdown();
    Routine CountDown();

    Handle<CalendarEventUIView> view;
    const MapSettings& mapSettings;
    Handle<CalendarEventModel> model;
    Subscriptions modelSubscriptions;
    UniqueCoroutine timerRoutine;
};

/// Fills the screen from a schedule, and reveals that schedule's prize even while the screen is closed.
class CalendarScheduleUIController : public Disposable
{
public:
    CalendarScheduleUIController(CalendarScheduleUIView& view, const MapSettings& mapSettings,
                                 IEarnItemFeedback& earnItemFeedback);

    /// Null shows an empty list.
    void SetCalendarScheduleModel(CalendarScheduleModel* schedule);
    void Enable();
    void Disable();

private:
    void WhenDisposed() override;
    void SyncView();
    void FillEntries();
    Routine CountDownToNextSchedule();

    Handle<CalendarScheduleUIView> view;
    const MapSettings& mapSettings;
    IEarnItemFeedback& earnItemFeedback;
    Handle<CalendarScheduleModel> model;
    Subscriptions modelSubscriptions;
    std::vector<CalendarEventUIController*> eventControllers;
    UniqueCoroutine timerRoutine;
};

/// Opens and closes the calendar's screen, a main panel.
class CalendarUIController : public Disposable, public INonStackableUI
{
public:
    /// `mapSettings` are those of the city whose venues host the events.
    CalendarUIController(CalendarModel& model, LazyView<CalendarUIView> view, const MapSettings& mapSettings,
                         IEarnItemFeedback& earnItemFeedback);

    void Enable();
    void Close() override { Disable(); }

private:
    void WhenDisposed() override;
    void Disable();

    CalendarModel& model;
    LazyView<CalendarUIView> view;
    const MapSettings& mapSettings;
    IEarnItemFeedback& earnItemFeedback;
    Owned<CalendarScheduleUIController> scheduleController;
};

}
