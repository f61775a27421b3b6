/*
 * Turns the type of a calendar event into what the player is shown for it, a localized sentence
 * and an icon. DescribeBoost picks the sentence by type and fills it with figures read from the
 * event, while Get looks the icon up in authored entries. In both, a type that is not covered
 * throws, so a gap does not pass as an empty text or picture.
 */
#include "events/calendar/calendar_boost_looks.h"

#include "engine/resources/content_check.h"
#include "events/calendar/calendar_event_model.h"
#include "foundation/formatters/time_formatter.h"

namespace Fennowick
{

REGISTER_DATABASE(CalendarBoostIconDatabase);

const StaticLocalizedText& CalendarEventTypeExtensions::ToDescription(CalendarEventType type)
{
    // Function statics are built on the first call and live on, so the returned reference stays
    // valid for callers that keep it.
    static const StaticLocalizedText income("Main/schedule_event_description_earnings");
    static const StaticLocalizedText roundTime("Main/schedule_event_description_faster_matches");
    static const StaticLocalizedText guestRate("Main/schedule_event_description_guest_rate");
    switch (type)
    {
    case CalendarEventType::Income: return income;
    case CalendarEventType::RoundTime: return roundTime;
    case CalendarEventType::GuestRate: return guestRate;
    }
    throw NotSupportedError("There is no such type of calendar event.");
}

std::string DescribeBoost(const CalendarEventModel& event)
{
    // BoostDuration is in seconds. The multiplier goes first and the duration second, the order
    // that the localized texts must expect.
    const std::string duration = TimeFormatter::Format(event.BoostDuration(), TimeFormatterUnit::All);
    return CalendarEventTypeExtensions::ToDescription(event.Type()).Format(event.BoostMultiplier(), duration);
}

Sprite CalendarBoostIconDatabase::Get(CalendarEventType type) const
{
    // The first match wins, so a second entry for the same type has no effect.
    const auto found = std::ranges::find(Entries, type, &IconEntry::Type);
    if (found == Entries.end())
        throw KeyNotFoundError("There is no boost icon for " + EnumName(type));
    return found->Sprite;
}

}
