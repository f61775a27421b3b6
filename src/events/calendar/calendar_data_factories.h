#pragma once

#include "events/calendar/calendar_settings.h"
#include "events/calendar/sports_calendar_data.h"
#include "foundation/providers/date_time_provider.h"
#include "foundation/providers/random_provider.h"

namespace Fennowick
{

class IMapAttractionModel;

/// The terms from which an event at one venue draws its title and, independently, its description.
struct CalendarWorkstationTexts
{
    Fennowick::WorkstationId WorkstationId = Fennowick::WorkstationId::Invalid;
    std::vector<std::string> Titles, Descriptions;

    static void Describe(auto& fields, auto& self)
    {
        fields("workstationId", self.WorkstationId)("titles", self.Titles)("descriptions", self.Descriptions);
    }
};

struct CalendarMapTexts
{
    Fennowick::MapId MapId = Fennowick::MapId::Map0;
    std::vector<CalendarWorkstationTexts> Workstations;

    static void Describe(auto& fields, auto& self) { fields("mapId", self.MapId)("workstations", self.Workstations); }
};

struct CalendarEventTextsData
{
    std::vector<CalendarMapTexts> Maps;

    static CalendarEventTextsData Load();
    /// Throws for a venue without texts.
    const CalendarWorkstationTexts& Of(MapId map, WorkstationId venue) const;

    static void Describe(auto& fields, auto& self) { fields("maps", self.Maps); }
};

/// Draws single events among the venues of one city; the tutorial's event is the one exception. It throws when settings
/// or texts do not cover the venue drawn.
class CalendarEventDataFactory
{
public:
    CalendarEventDataFactory(IRandomProvider& random, std::vector<CalendarEventSettings> entries,
                             const std::vector<IMapAttractionModel*>& venues, CalendarEventTextsData texts);

    CalendarEventData CreateRandom(DateTime eventStartTime) const;
    CalendarEventData CreateTutorialEvent(DateTime eventStartTime) const;

    /// Halves round away from zero.
    static int RoundToClosestN(double value, int n);

private:
    CalendarEventData CreateAt(MapId map, WorkstationId venue, DateTime startTime) const;

    IRandomProvider& random;
    std::vector<CalendarEventSettings> entries;
    std::vector<Handle<IMapAttractionModel>> venues;
    CalendarEventTextsData texts;
};

class ICalendarScheduleDataFactory
{
public:
    virtual ~ICalendarScheduleDataFactory() = default;

    /// The schedule began that many seconds ago.
    virtual CalendarScheduleData CreateSchedule(float startTimeOffset) const = 0;
    virtual CalendarScheduleData CreateTutorialSchedule() const = 0;
};

/// Decides how many events a schedule has, and when each starts.
class CalendarScheduleDataFactory final : public ICalendarScheduleDataFactory
{
public:
    CalendarScheduleDataFactory(IDateTimeProvider& clock, IRandomProvider& random,
                                const CalendarGeneralSettings& settings, CalendarEventDataFactory events)
        : clock(clock), random(random), settings(settings), events(std::move(events))
    {
    }

    CalendarScheduleData CreateSchedule(float startTimeOffset) const override;
    CalendarScheduleData CreateTutorialSchedule() const override;

private:
    IDateTimeProvider& clock;
    IRandomProvider& random;
    CalendarGeneralSettings settings;
    CalendarEventDataFactory events;
};

}
