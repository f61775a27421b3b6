/*
 * Draws the events of a calendar schedule at random and looks up the texts they use. The schedule
 * factory picks the number of events and their start times, then asks the event factory for the
 * event at each time. That one draws a built venue, then settings that fit it, and takes title and
 * description from the texts of the same venue. The free functions answer questions about those
 * texts from a copy that is loaded once and shared.
 */
#include "events/calendar/calendar_data_factories.h"

#include "city/venues/attraction.h"
#include "engine/resources/resources.h"
#include "events/calendar/calendar_event_model.h"
#include "foundation/collections/list_extensions.h"
#include "foundation/util/saturate.h"

#include <cmath>

namespace Fennowick
{

namespace
{
constexpr int SecondsBeforeTutorialEvent = 40;
constexpr float TutorialMultiplier = 2;
constexpr float TutorialBoostSeconds = 60;
}

CalendarEventTextsData CalendarEventTextsData::Load()
{
    return FromJson<CalendarEventTextsData>(Resources::LoadText("Calendar/calendar-event-texts").value());
}

const CalendarWorkstationTexts& CalendarEventTextsData::Of(MapId map, WorkstationId venue) const
{
    // Just the first entry for a map is searched. A map that is listed without the venue falls
    // through to the same exception as a map that is not listed.
    if (const auto city = std::ranges::find(Maps, map, &CalendarMapTexts::MapId); city != Maps.end())
        for (const CalendarWorkstationTexts& texts : city->Workstations)
            if (texts.WorkstationId == venue)
                return texts;
    throw KeyNotFoundError(fmt::format("There are no event texts for {} of {}.", EnumName(venue), EnumName(map)));
}

namespace
{
const CalendarEventTextsData& EventTexts()
{
    // Loaded on the first question and kept from then on, so later changes to the source text are
    // not seen.
    static const CalendarEventTextsData texts = CalendarEventTextsData::Load();
    return texts;
}

// The member pointer selects titles or descriptions, so one search serves both. It compares the
// term's name, not its translation, across the venues of all cities.
bool IsCalendarEventText(const Term& term, std::vector<std::string> CalendarWorkstationTexts::*kind)
{
    const CalendarEventTextsData& texts = EventTexts();
    for (const CalendarMapTexts& city : texts.Maps)
        for (const CalendarWorkstationTexts& venue : city.Workstations)
            if (std::ranges::find(venue.*kind, term.Name) != (venue.*kind).end())
                return true;
    return false;
}
}

bool IsCalendarEventTitle(const Term& term)
{
    return IsCalendarEventText(term, &CalendarWorkstationTexts::Titles);
}

bool IsCalendarEventDescription(const Term& term)
{
    return IsCalendarEventText(term, &CalendarWorkstationTexts::Descriptions);
}

// Answers false where CalendarEventTextsData::Of would throw, so it can be asked before a lookup.
bool IsCalendarEventVenue(MapId map, WorkstationId venue)
{
    for (const CalendarMapTexts& city : EventTexts().Maps)
        if (city.MapId == map)
            return std::ranges::find(city.Workstations, venue, &CalendarWorkstationTexts::WorkstationId) !=
                   city.Workstations.end();
    return false;
}

// The random provider is held by reference and must outlive the factory; entries and texts are its
// own.
CalendarEventDataFactory::CalendarEventDataFactory(IRandomProvider& random, std::vector<CalendarEventSettings> entries,
                                                   const std::vector<IMapAttractionModel*>& venues,
                                                   CalendarEventTextsData texts)
    : random(random), entries(std::move(entries)), venues(venues.begin(), venues.end()), texts(std::move(texts))
{
}

CalendarEventData CalendarEventDataFactory::CreateRandom(DateTime eventStartTime) const
{
    // Only venues that stand can be drawn, so the list must hold at least one built venue when
    // this runs.
    const auto isBuilt = [](const Handle<IMapAttractionModel>& venue) { return venue->IsEntityBuilt(); };
    const IMapAttractionModel& venue = *EnumerableExtensions::Random(venues, isBuilt, random);
    const auto fits = [&venue](const CalendarEventSettings& entry) {
        return entry.MapId == venue.MapId() && entry.WorkstationId == venue.Id();
    };
    // Several entries may fit one venue, for instance one per event type; the draw among them
    // decides both the type and the ranges used below.
    const CalendarEventSettings kind = EnumerableExtensions::Random(entries, fits, random);

    CalendarEventData event = CreateAt(venue.MapId(), venue.Id(), eventStartTime);
    event.EventId = kind.EventId;
    event.EventType = kind.EventType;
    // Doubling, rounding and halving gives steps of one half: a draw of 1.7 becomes 3.4, then 3,
    // then 1.5, and a draw of 1.8 becomes 2.
    event.BoostData.Multiplier = std::round(2 * random.Range(kind.MinMultiplier, kind.MaxMultiplier)) / 2;
    const float seconds = random.Range(kind.MinDuration, kind.MaxDuration);
    event.BoostData.Duration = static_cast<float>(RoundToClosestN(seconds, CalendarEventSettings::DurationStepSeconds));
    return event;
}

CalendarEventData CalendarEventDataFactory::CreateTutorialEvent(DateTime eventStartTime) const
{
    // The first lesson's event is always at the first venue of the first city, which stands from the start, even once
    // the venues drawn from are those of a later city.
    CalendarEventData event = CreateAt(MapId::Map0, WorkstationId::Workstation1, eventStartTime);
    // This id is what CalendarEventModel::IsTutorialEvent compares, and it makes the event wait
    // without a time limit.
    event.EventId = CalendarEventModel::TUTORIAL_EVENT_ID;
    event.EventType = CalendarEventType::Income;
    event.BoostData.Multiplier = TutorialMultiplier;
    event.BoostData.Duration = TutorialBoostSeconds;
    return event;
}

int CalendarEventDataFactory::RoundToClosestN(double value, int n)
{
    // The division is done in double, so the fraction survives until round: 47 with n = 10 gives
    // 4.7, then 5, then 50. A value under half of n gives 0. Results too large for an int are
    // clamped.
    return SaturatingMultiply(n, SaturatingCast<int>(std::round(value / n)));
}

// Fills in place, texts and start time only. The id, type and boost are left for the caller to
// set.
CalendarEventData CalendarEventDataFactory::CreateAt(MapId map, WorkstationId venue, DateTime startTime) const
{
    const CalendarWorkstationTexts& terms = texts.Of(map, venue);
    CalendarEventData event;
    event.MapId = map;
    event.WorkstationId = venue;
    event.Title = Term{IListExtensions::Random(terms.Titles, random)};
    event.Description = Term{IListExtensions::Random(terms.Descriptions, random)};
    event.StartTime = startTime;
    return event;
}

CalendarScheduleData CalendarScheduleDataFactory::CreateSchedule(float startTimeOffset) const
{
    // The upper bound is raised by one so that EventsPerScheduleMax itself can be drawn; adding
    // with saturation keeps the largest int from overflowing.
    const int count = random.Range(settings.EventsPerScheduleMin, SaturatingAdd(settings.EventsPerScheduleMax, 1));
    // The start is moved back by the offset, and event times count from it. With an offset of 600
    // the schedule began ten minutes ago, so its first events may already have begun.
    CalendarScheduleData schedule{clock.UtcNow().AddSeconds(-startTimeOffset), {}};
    // The setting is used as a plain factor, not as a percentage: 60 s to accept and 120 s of
    // boost with a factor of 1.5 give a gap of 270 s.
    const float shortestGap = (settings.TimeToAccept + settings.MaxDurationTime) * settings.ExtraPercentOverEventTime;
    float offset = 0;
    for (int index = 0; index < count; ++index)
    {
        // Gaps add up, so events are stored in order of start time, which EventAfter and the HUD
        // countdown rely on. With a duration of 3600 and 4 events a gap is drawn from shortestGap
        // up to 900 s. With a count of 0 the loop is skipped, and so is the division.
        offset += random.Range(shortestGap, settings.ScheduleDuration / static_cast<float>(count));
        schedule.EventsData.push_back(events.CreateRandom(schedule.StartTime.AddSeconds(offset)));
    }
    return schedule;
}

CalendarScheduleData CalendarScheduleDataFactory::CreateTutorialSchedule() const
{
    // The clock is read once, so the event starts exactly SecondsBeforeTutorialEvent after its
    // schedule.
    const DateTime now = clock.UtcNow();
    return {now, {events.CreateTutorialEvent(now.AddSeconds(SecondsBeforeTutorialEvent))}};
}

}
