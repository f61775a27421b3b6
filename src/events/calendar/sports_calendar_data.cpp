/*
 * Saves a shared schedule together with a hint of its type, and reads it back through the codec
 * that expects that hint.
 */
#include "events/calendar/sports_calendar_data.h"

#include "foundation/serialization/type_hints.h"

namespace Engine
{

using Fennowick::CalendarScheduleData;

Value Codec<std::shared_ptr<CalendarScheduleData>>::Write(const Subject& schedule, const WriteOptions& options)
{
    // Having no schedule is a normal state: null becomes an empty value without a hint, and is not
    // dereferenced.
    return schedule ? Velmora::Serialization::WithTypeHint(WriteValue(*schedule, options), typeid(CalendarScheduleData))
                    : Value();
}

void Codec<std::shared_ptr<CalendarScheduleData>>::Read(const Value& value, Subject& schedule,
                                                        const ReadOptions& options)
{
    Velmora::Serialization::HintedCodec<CalendarScheduleData, CalendarScheduleData>::Read(value, schedule, options);
}

}
