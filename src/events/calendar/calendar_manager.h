#pragma once

#include "foundation/prelude.h"

namespace Fennowick
{

class CalendarController;
class CalendarModel;
class CalendarTimerUIController;
class CalendarUIController;
class OpenCalendarButtonUIController;
struct SportsCalendarData;

/// Builds the calendar for the open city. Its events are hosted in the highest city reached that the settings know,
/// whichever is open. A schedule that cannot be drawn is logged, and the city opens without one.
class CalendarManager : public Disposable
{
public:
    Owned<CalendarModel> Model;
    Owned<CalendarUIController> UIController;
    Owned<OpenCalendarButtonUIController> OpenCalendarButton;

    explicit CalendarManager(SportsCalendarData& data);

private:
    void WhenDisposed() override;

    Owned<CalendarController> controller;
    Owned<CalendarTimerUIController> timerController;
};

}
