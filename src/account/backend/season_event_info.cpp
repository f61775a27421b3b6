/*
 * Describes one season event, filled either with fixed defaults or from a parsed response, and
 * renders it as a line of text.
 */
#include "account/backend/season_event_info.h"

namespace Fennowick
{

// Active from the start and ending at the largest date, so this default season does not run out.
SeasonEventInfo::SeasonEventInfo()
    : SeasonId("1"), SeasonName("candy"), Active(true), StartTimeUtc(DateTime::Now()), EndTimeUtc(DateTime::MaxValue)
{
}

// Only "active" is read without a lookup first. Another key that is absent leaves its member
// default-initialized, not at the default constructor's values.
SeasonEventInfo::SeasonEventInfo(const Value& response) : Active(response["active"].AsBool())
{
    if (const Value* id = response.Find("seasonId"))
        SeasonId = id->AsText();
    if (const Value* name = response.Find("seasonName"))
        SeasonName = name->AsText();
    if (const Value* start = response.Find("startTimeUtc"))
        StartTimeUtc = DateTimeExtensions::FromUnixTimestamp(start->AsInteger());
    if (const Value* end = response.Find("endTimeUtc"))
        EndTimeUtc = DateTimeExtensions::FromUnixTimestamp(end->AsInteger());
    if (const Value* version = response.Find("minAppVersion"))
        MinVersion = SemanticVersion(version->AsText());
}

std::string SeasonEventInfo::ToString() const
{
    // SeasonName appears under the label EventName.
    return fmt::format("Active={}, EventName={}, SeasonId={}, StartTimeUtc={}, EndTimeUtc={}, MinVersion={}",
                       Active ? "True" : "False", SeasonName, SeasonId, StartTimeUtc.ToString(), EndTimeUtc.ToString(),
                       MinVersion.ToString());
}

}
