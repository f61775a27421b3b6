/*
 * Declares the wording and the icon database for calendar boosts, both keyed by CalendarEventType,
 * so a new type needs a text in ToDescription and an entry in the database.
 */
#pragma once

#include "engine/canvas/sprite.h"
#include "events/calendar/calendar_event_type.h"
#include "foundation/localization/localized_text.h"
#include "foundation/pools/resources_database.h"

namespace Fennowick
{

class CalendarEventModel;

namespace CalendarEventTypeExtensions
{
/// Takes the multiplier and the duration.
const StaticLocalizedText& ToDescription(CalendarEventType type);
}

/// "Income x2 for 1m 00s".
std::string DescribeBoost(const CalendarEventModel& event);

struct CalendarBoostIconDatabase : ResourcesDatabase<CalendarBoostIconDatabase>
{
    struct IconEntry
    {
        // An entry whose type is not set counts as one for Income.
        CalendarEventType Type = CalendarEventType::Income;
        Engine::Sprite Sprite;

        static void Describe(auto& fields, auto& self) { fields("type", self.Type)("sprite", self.Sprite); }
    };

    // Order matters where two entries share a type, since Get returns the earlier one.
    std::vector<IconEntry> Entries;

    /// Throws for a type without an entry.
    Sprite Get(CalendarEventType type) const;

    static void Describe(auto& fields, auto& self) { fields("entries", self.Entries); }
};

}
