#pragma once

#include "economy/ids/map_id.h"
#include "economy/ids/workstation_id.h"
#include "events/calendar/calendar_event_type.h"
#include "foundation/settings/remote_settings.h"
#include "foundation/time/date_time.h"

#include <limits>

namespace Fennowick
{

/// The timing of schedules, and their prize. Times are seconds.
struct CalendarGeneralSettings
{
    /// Each event of a schedule is made, kept in the save and shown in the calendar's list; we ship three or four.
    static constexpr int MostEventsPerSchedule = 100;

    float ScheduleDuration = 0;
    float NewScheduleCooldown = 0;
    int EventsPerScheduleMin = 0;
    int EventsPerScheduleMax = 0;
    float TimeToAccept = 0;
    /// The longest boost.
    float MaxDurationTime = 0;
    /// Events start at least this many times the accept window and the longest boost apart.
    float ExtraPercentOverEventTime = 0;
    /// The window that opens for a player who comes back to an event.
    float OfflineTimeToAccept = 0;
    /// No window opens once the next event is this near.
    float OfflineRemainingEventTimeMax = 0;
    /// The share of a schedule's events that earns the prize.
    float PrizeRequirementRatio = 0;
    int HardCurrencyReward = 0;
    /// The delays of the second and the third reminder that a schedule is ready.
    float SecondLocalNotificationTime = 0, ThirdLocalNotificationTime = 0;
    /// An event whose window runs out accepts itself.
    bool AutoAccept = false;

    bool operator==(const CalendarGeneralSettings&) const = default;

    /// When the schedule that began then gives way to the next.
    DateTime CycleEnd(DateTime start) const { return start.AddSeconds(ScheduleDuration + NewScheduleCooldown); }

    static void Describe(auto& fields, auto& self)
    {
        fields("scheduleDuration", self.ScheduleDuration)("newScheduleCooldown", self.NewScheduleCooldown);
        fields("eventsPerScheduleMin", self.EventsPerScheduleMin)("eventsPerScheduleMax", self.EventsPerScheduleMax);
        fields("timeToAccept", self.TimeToAccept)("maxDurationTime", self.MaxDurationTime);
        fields("extraPercentOverEventTime", self.ExtraPercentOverEventTime);
        fields("offlineTimeToAccept", self.OfflineTimeToAccept);
        fields("offlineRemainingEventTimeMax", self.OfflineRemainingEventTimeMax);
        fields("prizeRequirementRatio", self.PrizeRequirementRatio)("hardCurrencyReward", self.HardCurrencyReward);
        fields("secondLocalNotificationTime", self.SecondLocalNotificationTime);
        fields("thirdLocalNotificationTime", self.ThirdLocalNotificationTime)("autoAccept", self.AutoAccept);
    }

    static void Require(Needs& needs, const CalendarGeneralSettings& self)
    {
        needs.Ordered("eventsPerScheduleMin", self.EventsPerScheduleMin, "eventsPerScheduleMax",
                      self.EventsPerScheduleMax);
        needs.Count("eventsPerScheduleMax", self.EventsPerScheduleMax, MostEventsPerSchedule,
                    "events, each made, saved and shown");
        needs.Within("prizeRequirementRatio", self.PrizeRequirementRatio, 0, 1);
        needs.Seconds("scheduleDuration", self.ScheduleDuration)
            .Seconds("newScheduleCooldown", self.NewScheduleCooldown);
        needs.Seconds("timeToAccept", self.TimeToAccept).Seconds("maxDurationTime", self.MaxDurationTime);
        needs.Seconds("offlineTimeToAccept", self.OfflineTimeToAccept);
        needs.Seconds("offlineRemainingEventTimeMax", self.OfflineRemainingEventTimeMax);
        needs.Seconds("secondLocalNotificationTime", self.SecondLocalNotificationTime);
        needs.Seconds("thirdLocalNotificationTime", self.ThirdLocalNotificationTime);
    }
};

/// A kind of event that may be drawn for one venue. A venue may have several.
struct CalendarEventSettings
{
    /// A drawn duration is rounded to whole steps of seconds, counted in an `int`.
    static constexpr int DurationStepSeconds = 10;
    static constexpr int MostDuration = std::numeric_limits<int>::max() / DurationStepSeconds * DurationStepSeconds;

    std::string EventId;
    Fennowick::MapId MapId = Fennowick::MapId::Map0;
    Fennowick::WorkstationId WorkstationId = Fennowick::WorkstationId::Invalid;
    CalendarEventType EventType = CalendarEventType::Income;
    float MinMultiplier = 0, MaxMultiplier = 0;
    /// Seconds.
    float MinDuration = 0, MaxDuration = 0;

    bool operator==(const CalendarEventSettings&) const = default;

    static void Describe(auto& fields, auto& self)
    {
        fields("eventId", self.EventId)("mapId", self.MapId)("workstationId", self.WorkstationId);
        fields("eventType", self.EventType)("minMultiplier", self.MinMultiplier)("maxMultiplier", self.MaxMultiplier);
        fields("minDuration", self.MinDuration)("maxDuration", self.MaxDuration);
    }

    static void Require(Needs& needs, const CalendarEventSettings& self)
    {
        // The event boosts its venue.
        needs.Multiplier("minMultiplier", self.MinMultiplier).Multiplier("maxMultiplier", self.MaxMultiplier);
        needs.Ordered("minMultiplier", self.MinMultiplier, "maxMultiplier", self.MaxMultiplier);
        needs.Ordered("minDuration", self.MinDuration, "maxDuration", self.MaxDuration);
        needs.CountedUpTo("maxDuration", self.MaxDuration, MostDuration);
    }
};

struct CalendarSettings
{
    CalendarGeneralSettings GeneralSettings;
    std::vector<CalendarEventSettings> Events;

    bool operator==(const CalendarSettings&) const = default;

    static void Describe(auto& fields, auto& self)
    {
        fields("generalSettings", self.GeneralSettings)("events", self.Events);
    }
};

namespace RemoteSettings
{
extern RemoteConfigObject<Fennowick::CalendarSettings> CalendarSettings;
/// Whether the calendar's button and markers show. Schedules run either way.
extern RemoteConfigObject<bool> CalendarAB;
}

using ISportsCalendarSettings = SettingsSource<CalendarSettings>;
using RemoteCalendarEventSettings = RemoteAdapter<RemoteSettings::CalendarSettings>;

}
