#include "events/calendar/sports_calendar_data.h"

namespace Engine
{

Value Codec<Fennowick::CalendarScheduleHint>::Write(const Subject&, const WriteOptions&)
{
    return "CalendarScheduleData, Harbourdale";
}

void Codec<Fennowick::CalendarScheduleHint>::Read(const Value& value, Subject&, const ReadOptions&)
{
    // The form is "Namespace.Type, Module", and only the type's own name counts.
    std::string_view name = value.AsString();
    name = name.substr(0, name.find(','));
    if (name.substr(name.rfind('.') + 1) != "CalendarScheduleData")
        value.Fail("A calendar schedule cannot be a " + value.AsString());
}

}
