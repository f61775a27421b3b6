#pragma once

#include "economy/ids/map_id.h"
#include "economy/ids/workstation_id.h"
#include "engine/resources/localization.h"
#include "events/calendar/calendar_event_type.h"
#include "foundation/prelude.h"
#include "foundation/providers/date_time_provider.h"
#include "foundation/time/clock_ledger.h"
#include "foundation/time/date_time.h"
#include "foundation/time/time_span.h"

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Fennowick
{

/// The boost that was drawn for an event.
struct CalendarEventBoostData
{
    float Multiplier = 0;
    /// Seconds.
    float Duration = 0;
    /// When the player accepted the event (UTC). Empty until then, and never emptied again.
    std::optional<DateTime> TriggerTime;

    static void Describe(auto& fields, auto& self)
    {
        fields("multiplier", self.Multiplier)("duration", self.Duration)("triggerTime", self.TriggerTime);
    }

    static void Mend(auto& mending, CalendarEventBoostData& self)
    {
        Velmora::ClockLedger::MendReading(mending, "triggerTime", self.TriggerTime);
        mending.NotNegative("multiplier", self.Multiplier).NotNegative("duration", self.Duration);
    }
};

/// Whether the term is among those that the calendar draws events' titles, or descriptions, from.
bool IsCalendarEventTitle(const Term& term);
bool IsCalendarEventDescription(const Term& term);
/// Whether the calendar draws events at that venue of that city.
bool IsCalendarEventVenue(MapId map, WorkstationId venue);

struct CalendarEventData
{
    std::string EventId;
    Fennowick::MapId MapId = Fennowick::MapId::Map0;
    Fennowick::WorkstationId WorkstationId = Fennowick::WorkstationId::Invalid;
    CalendarEventType EventType = CalendarEventType::Income;
    /// Terms, not texts, so that the event follows a change of language.
    Term Title;
    Term Description;
    DateTime StartTime;
    CalendarEventBoostData BoostData;

    /// Whether the two are one event: of one kind, at one venue, from one moment.
    bool SameAs(const CalendarEventData& other) const
    {
        return EventId == other.EventId && MapId == other.MapId && WorkstationId == other.WorkstationId &&
               EventType == other.EventType && StartTime == other.StartTime;
    }

    static void Describe(auto& fields, auto& self)
    {
        fields("eventId", self.EventId);
        fields("mapId", self.MapId);
        fields("workstationId", self.WorkstationId);
        fields("eventType", self.EventType);
        fields("title", self.Title);
        fields("description", self.Description);
        fields("startTime", self.StartTime);
        fields("boostData", self.BoostData);
    }

    /// A text of another kind holds places for what the calendar does not give it, and would show them empty. One
    /// whose city could not be read names none, whatever its default is: hosted, it would open that; its schedule
    /// leaves it out.
    static void Mend(auto& mending, CalendarEventData& self)
    {
        if (mending.Mended("mapId") || self.MapId <= Fennowick::MapId::Invalid)
        {
            mending.Report("mapId", "names no city, and its event is left out");
            self.MapId = Fennowick::MapId::Invalid;
            return;
        }
        mending.Unless(!self.Title || IsCalendarEventTitle(self.Title), "title", self.Title, "is no event's title")
            .Unless(!self.Description || IsCalendarEventDescription(self.Description), "description", self.Description,
                    "is no event's description");
    }
};

struct CalendarScheduleData
{
    DateTime StartTime;
    /// Earliest first.
    std::vector<CalendarEventData> EventsData;
    /// Whether the schedule's prize has been paid: the share of events that it asks for may change in the meantime.
    bool PrizeGranted = false;
    /// How far the clock was behind, set back into time already seen, when it was begun: its moments are then
    /// readings of that clock, which stand for as much later. None when they stand for themselves: begun while the
    /// clock was not behind, or where one begun so ran out as the clock ran over its end. Not known in an older save.
    std::optional<TimeSpan> BegunBehindBy;
    /// How the clock's put-rights have moved the schedule's start, and its events with it; earliest first.
    std::vector<ClockSettlement> StartSettled;

    static void Describe(auto& fields, auto& self)
    {
        fields("startTime", self.StartTime)("eventsData", self.EventsData)("prizeGranted", self.PrizeGranted);
        fields("begunBehindBy", self.BegunBehindBy)("startSettled", self.StartSettled);
    }

    /// Events follow their schedule: one that would begin before it is left out, as is one of a kind that the calendar
    /// has not, one whose city cannot be read, and a copy of one before it. The schedule began at a reading of the
    /// clock. Its events' moments are reckoned ahead from there, and are taken as they are, as far as the ends of time:
    /// reckoned from there, the calendar waits at most until that end.
    static void Mend(auto& mending, CalendarScheduleData& self)
    {
        // Its events are reckoned from its start: a start that came from no clock was no later than the first.
        DateTime first = DateTime::MaxValue;
        for (const CalendarEventData& event : self.EventsData)
            first = std::min(first, event.StartTime);
        Velmora::ClockLedger::MendReading(mending, "startTime", self.StartTime, first);
        Velmora::ClockLedger::MendBehindBy(mending, "begunBehindBy", self.BegunBehindBy);
        std::vector<CalendarEventData> kept;
        std::vector<size_t> keptAt;
        for (size_t index = 0; index < self.EventsData.size(); ++index)
        {
            CalendarEventData& event = self.EventsData[index];
            const std::string key = mending.Entry("eventsData", index);
            // One that names no city was reported as it was read: the list may have left out entries before it.
            if (event.MapId == Fennowick::MapId::Invalid)
                continue;
            if (event.StartTime < self.StartTime)
                mending.Report(key, "begins before its schedule, and is left out");
            else if (!ParseEnum<CalendarEventType>(EnumName(event.EventType)))
                mending.Report(key, "is of no kind that the calendar has, and is left out");
            else if (!IsCalendarEventVenue(event.MapId, event.WorkstationId))
                mending.Report(key, "is at no venue that the calendar has, and is left out");
            else if (const auto held =
                         std::ranges::find_if(kept, [&](const CalendarEventData& each) { return each.SameAs(event); });
                     held != kept.end())
            {
                // Held twice, it could be accepted twice. Accepted as either copy, it was accepted.
                mending.Report(key, "is an event held before it, and is kept once");
                if (!held->BoostData.TriggerTime && event.BoostData.TriggerTime)
                    held->BoostData = event.BoostData;
            }
            else
            {
                kept.push_back(std::move(event));
                keptAt.push_back(index);
            }
        }
        self.EventsData = std::move(kept);
        // The save names those that it keeps by their places in the stored text.
        mending.KeptEntries("eventsData", keptAt);
    }
};

}

namespace Engine
{
/// A stored schedule begins by naming its own type, and a text that names any other is refused.
DECLARE_CODEC(std::shared_ptr<Fennowick::CalendarScheduleData>);
}

namespace Fennowick
{

/// A schedule that gave way because the clock jumped over its end, unseen: it may have ended only because the clock ran
/// ahead, and comes back if the clock is put right before its end.
struct LapsedCalendarSchedule : Velmora::ClockLapse
{
    std::shared_ptr<CalendarScheduleData> Schedule;

    static void Describe(auto& fields, auto& self)
    {
        fields("schedule", self.Schedule);
        ClockLapse::Describe(fields, self);
    }

    static void Mend(auto& mending, LapsedCalendarSchedule& self) { ClockLapse::Mend(mending, self); }
};

/// The sports calendar as the save keeps it. There is one schedule for all cities.
struct SportsCalendarData
{
    /// Null before the first schedule and after a city was unlocked. Shared, because the models of a schedule that has
    /// just been replaced still refer to it.
    std::shared_ptr<CalendarScheduleData> ActiveSchedule;
    /// No regular schedule is made before the tutorial's own.
    bool WasTutorialScheduleTriggered = false;
    /// Earliest first; none in a save from before they were kept.
    std::vector<LapsedCalendarSchedule> LapsedSchedules;

    static void Describe(auto& fields, auto& self)
    {
        fields("activeSchedule", self.ActiveSchedule)("wasTutorialScheduleTriggered",
                                                      self.WasTutorialScheduleTriggered);
        fields("lapsedSchedules", self.LapsedSchedules);
    }
};

}
