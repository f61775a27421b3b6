/*
 * Checks how reminders get from their kinds to the phone's list of pending notifications. The
 * first tests call the scheduler and the delay limits directly. The Reminders tests register kinds
 * of fixed delay, let the manager schedule them and read notifications.json back. They share a
 * fixed time zone and starting clock, on which the expected local times depend.
 */
#include "platform/files.h"
#include "platform/phone/data_folder.h"
#include "services/notifications/local_notification_manager.h"
#include "support/engine_test.h"
#include "support/test_phone.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

namespace Velmora::Notifications
{
namespace
{

TEST(NotificationScheduler, KeepsToThePermittedHoursAndStepsBehindWhatFollows)
{
    struct Case
    {
        const char* Delay;
        std::vector<const char*> Taken;
        const char* Due;
    };
    const DateTime now(2026, 12, 31, 21, 30);
    // Now is 21:30. A delay under 15 minutes is raised to 15, and a time from 22:00 until 08:00
    // moves to 08:00. A taken time up to 15 minutes ahead then pushes the reminder to 15 minutes
    // behind it, again and again: 08:00 passes 08:00, 08:15 and 08:45 and ends at 09:00, since
    // 10:30 is far enough away. A taken time that lies earlier does not matter, so 08:05 stays
    // despite 08:00. This stepping may end at 22:00.
    for (const Case& each : {
             Case{"00:00:05", {}, "12-31 21:45"},
             {"00:29", {}, "12-31 21:59"},
             {"00:30", {}, "01-01 08:00"},
             {"10:29", {}, "01-01 08:00"},
             {"00:15", {"00:15"}, "12-31 22:00"},
             {"10:30", {"10:30", "10:45", "11:15", "13:00"}, "01-01 09:00"},
             {"10:40", {"10:30", "10:45"}, "01-01 08:30"},
             {"10:35", {"10:30"}, "01-01 08:05"},
         })
    {
        std::vector<TimeSpan> taken;
        for (const char* delay : each.Taken)
            taken.push_back(TimeSpan::Parse(delay));
        const TimeSpan delay =
            LocalNotificationScheduler({}).GetNextAvailableTime(TimeSpan::Parse(each.Delay), now, taken);
        EXPECT_EQ((now + delay).ToString("MM-dd HH:mm"), each.Due) << each.Delay;
    }
}

TEST(NotificationDelays, AreAtMostAYearAndOnlyAPersistentOneIsKeptOutOfThePast)
{
    struct Case
    {
        double Days;
        bool Persistent;
        double Expected;
    };
    // The upper limit of 365 days holds for both sorts. Minus one day becomes zero for a
    // persistent reminder but stays negative for the other, which marks it as missed.
    for (const auto [days, persistent, expected] : {Case{2, true, 2}, Case{2, false, 2}, Case{400, true, 365},
                                                    Case{400, false, 365}, Case{-1, true, 0}, Case{-1, false, -1}})
        EXPECT_DOUBLE_EQ(NotificationUtils::GetSafeTimeSpan(TimeSpan::FromDays(days), persistent).TotalSeconds(),
                         expected * 86400)
            << days << (persistent ? " persistent" : "");
}

class FixedKind final : public ILocalNotifiable
{
public:
    FixedKind(int id, double hours, bool persistent) : id(id), hours(hours), persistent(persistent) {}

    bool CanNotify() const override { return true; }
    std::vector<LocalNotificationInstance> GetNotifications() const override
    {
        // A negative id is how a test asks for a kind that fails while being scheduled.
        if (id < 0)
            throw InvalidOperationError("no wording");
        return {{id, "title", "body", persistent, NotificationUtils::GetSafeTimeSpan(hours * 3600, persistent)}};
    }

private:
    int id;
    double hours;
    bool persistent;
};

/// A phone in central Europe, at 21:30 on the evening before the clocks go forward.
class Reminders : public EngineTest
{
protected:
    Reminders()
    {
        // Copied into a string, because setenv may invalidate the pointer that getenv returned.
        if (const char* zone = std::getenv("TZ"))
            zoneBefore = zone;
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
        using namespace std::chrono;
        // 20:30 UTC is 21:30 local time, one hour ahead until the change on the following morning.
        WallClock::FollowFramesFrom(sys_days(2026y / March / 28) + 20h + 30min);
        manager->Initialize({});
        manager->SetNotificationActive(true);
    }

    ~Reminders() override
    {
        // The zone belongs to the whole process, so later tests would inherit it. A variable that
        // was not set before is removed again.
        zoneBefore ? setenv("TZ", zoneBefore->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

    void Add(int id, double hours, bool persistent = false)
    {
        manager->RegisterNotifiable(std::make_unique<FixedKind>(id, hours, persistent));
    }

    static std::filesystem::path File() { return Platform::DataFolder::Path() / "notifications.json"; }

    struct Line
    {
        int Id = 0, Number = 0;
        std::string LocalTime;
        static void Describe(auto& fields, auto& self)
        {
            fields("id", self.Id)("number", self.Number)("localTime", self.LocalTime);
        }
    };

    struct Tray
    {
        std::vector<Line> Pending;
        static void Describe(auto& fields, auto& self) { fields("pending", self.Pending); }
    };

    /// "number id time" for each.
    static std::vector<std::string> Pending()
    {
        std::vector<std::string> lines;
        // A missing file throws at value(), so an empty result means a list that was written with
        // no entries.
        for (const Tray tray = FromJson<Tray>(Platform::Files::Read(File()).value()); const Line& line : tray.Pending)
            lines.push_back(fmt::format("{} {} {}", line.Number, line.Id, line.LocalTime));
        return lines;
    }

    Testing::TestPhone phone;
    std::optional<std::string> zoneBefore;
    // Built before the constructor's body runs, and so before the zone and the clock are set.
    // Initialize follows once both are in place.
    Owned<LocalNotificationManager> manager =
        LocalNotificationManager::Builder(DummyLocalizationProvider::Instance()).Build();
};

TEST_F(Reminders, AreNumberedInDeliveryOrderAndKeepToTheLocalClockWhenItChanges)
{
    // A thousand days are cut to 365, and the reminder keeps 21:30 although summer time has begun
    // by then; counting elapsed hours would give 22:30. Three hours lead to 00:30 and so to 08:00,
    // four hours to the next free place at 08:15. The missed reminder 2 disappears, while the
    // persistent 3 comes after 15 minutes.
    Add(1, 24 * 1000);
    Add(1, 3);
    Add(2, -3);
    Add(3, -3, true);
    Add(4, 4);
    manager->ScheduleAll();
    // Scheduling again must replace the list, not add to it.
    manager->ScheduleAll();
    EXPECT_THAT(Pending(), testing::ElementsAre("1 3 2026-03-28T21:45", "2 1 2026-03-29T08:00", "3 4 2026-03-29T08:15",
                                                "4 1 2027-03-28T21:30"));
}

TEST_F(Reminders, NoneRemainWhenSwitchedOffOrWhenAKindFails)
{
    Add(1, 3);
    manager->ScheduleAll();
    manager->SetNotificationActive(false);
    manager->ScheduleAll();
    EXPECT_THAT(Pending(), testing::IsEmpty());

    manager->SetNotificationActive(true);
    // Kind 1 is still registered and valid, but the failure of the other must not leave its
    // reminder behind.
    Add(-1, 3);
    EXPECT_THROW(manager->ScheduleAll(), InvalidOperationError);
    EXPECT_THAT(Pending(), testing::IsEmpty());
}

TEST_F(Reminders, OneThatFallsDueIsAnnouncedOnceAndDismissedOnComingBack)
{
    int received = 0;
    const Subscription listening =
        Platform::INotificationCenter::Instance().OnNotificationReceived.Subscribe([&] { ++received; });
    IPlatformNotificationManager& platform = manager->PlatformNotificationManager();
    platform.Send(5, TimeSpan::FromSeconds(2), "soon", "", 1);
    platform.Send(6, TimeSpan::FromHours(1), "later", "", 2);
    StepSeconds(6);
    EXPECT_EQ(received, 1);

    platform.GamePauseStateChange(true);
    // The delivered reminder stays listed during the pause and goes on return. The later one keeps
    // its number 2.
    EXPECT_EQ(Pending().size(), 2u);
    platform.GamePauseStateChange(false);
    EXPECT_THAT(Pending(), testing::ElementsAre("2 6 2026-03-28T22:30"));
    EXPECT_FALSE(platform.TryGetLastNotificationId());
}

TEST_F(Reminders, ADamagedListIsKeptAsideAndReplaced)
{
    Platform::Files::Replace(File(), "{\"pending\": [");
    Add(1, 3);
    manager->ScheduleAll();
    EXPECT_EQ(Pending().size(), 1u);
    // Appending with += keeps the suffix in the file name, where / would start a new path
    // component.
    EXPECT_EQ(Platform::Files::Read(std::filesystem::path(File()) += ".damaged-1"), "{\"pending\": [");
    EXPECT_EQ(CountLogged("kept as notifications.json.damaged-1"), 1);
}

}
}
