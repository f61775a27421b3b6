/*
 * Defines the calendar's two remote settings, each bound to its key and to the default it starts
 * from.
 */
#include "events/calendar/calendar_settings.h"

namespace Fennowick
{

RemoteConfigObject<CalendarSettings> RemoteSettings::CalendarSettings{"calendarSettings",
                                                                      DefaultResource{"calendar-settings"}};
RemoteConfigObject<bool> RemoteSettings::CalendarAB{"scheduleEnabled", true};

}
