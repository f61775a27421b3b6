#include "app/city/map_manager.h"
#include "app/save/game_save_data.h"
#include "app/session/application_session.h"
#include "app/session/game_context.h"
#include "app/session/game_session.h"
#include "city/management/management_center_model.h"
#include "city/venues/attraction.h"
#include "cityview/scene/map_settings.h"
#include "economy/boosts/timed_boost_manager.h"
#include "economy/ids/tutorial_step_state_provider.h"
#include "economy/wallets/player.h"
#include "engine/resources/localization.h"
#include "engine/scene/scene.h"
#include "events/calendar/calendar_hud_controllers.h"
#include "events/calendar/calendar_manager.h"
#include "events/calendar/calendar_model.h"
#include "events/calendar/calendar_ui_controller.h"
#include "events/calendar/calendar_views.h"
#include "foundation/timers/coroutine_runner.h"
#include "services/analytics/analytics_manager.h"
#include "support/game_test.h"
#include "ui/hud/hud_buttons.h"
#include "ui/hud/persistent_ui.h"
#include "ui/reveals/item_earned_manager.h"
#include "ui/ui_manager.h"

#include <algorithm>
#include <functional>
#include <set>

namespace Fennowick
{
namespace
{

/// A calendar of its own, with a clock that the test moves, in a running first city whose calendar lesson is done.
class CalendarTest : public GameTest, public CountedClock, public ITutorialStepStateProvider
{
protected:
    CalendarTest()
    {
        Launch();
        data.WasTutorialScheduleTriggered = true;
    }

    DateTime UtcNow() const override { return start.AddSeconds(elapsed); }
    DateTime Now() const override { return UtcNow(); }
    DateTime Today() const override { return UtcNow().Date(); }
    ClockLedger* Seen() const override
    {
        seen.See(UtcNow(), false, Steady());
        return &seen;
    }
    bool WasStepTriggered(TutorialStepId) const override { return true; }
    bool IsStepInProgress(TutorialStepId) const override { return false; }
    bool IsStepComplete(TutorialStepId) const override { return true; }

    static GameSession& Session() { return *GameSession::Current(); }
    static ManagementCenterModel& City() { return *GameContext::Current()->MapManager->ManagementCenter; }
    static HardCurrencyWallet& Gems() { return Session().Player->WalletsManager.HardCurrencyWallet(); }
    static PersistentUI& Hud() { return *Session().UIManager->PersistentUIView; }

    CalendarEventDataFactory EventFactory() const
    {
        return {RandomProvider::Instance(), RemoteCalendarEventSettings::Instance()->Events,
                City().UnlockableEntities(), CalendarEventTextsData::Load()};
    }

    /// Saves a schedule of one-minute boosts that start at these seconds.
    void Plan(const std::vector<int>& starts, CalendarEventType type = CalendarEventType::Income)
    {
        data.ActiveSchedule = std::make_shared<CalendarScheduleData>(CalendarScheduleData{start, {}});
        for (const int second : starts)
            data.ActiveSchedule->EventsData.push_back({"cup",
                                                       MapId::Map0,
                                                       WorkstationId::Workstation1,
                                                       type,
                                                       "Main/event_tennis_title",
                                                       "Main/event_tennis_description",
                                                       start.AddSeconds(second),
                                                       {3, 60, {}}});
    }

    /// As when a city opens.
    void Open()
    {
        const CalendarEventModelFactory events({settings, *this, *ApplicationSession::PauseNotifier,
                                                AnalyticsManager::Instance(), *Session().TimedBoostManager});
        auto schedules =
            std::make_unique<CalendarScheduleDataFactory>(*this, RandomProvider::Instance(), settings, EventFactory());
        calendar = MakeOwned<CalendarModel>(*this, data, settings, std::move(schedules), events, Gems(),
                                            *Session().CoroutineRunner, AnalyticsManager::Instance(), City());
        heard += calendar->OnEventAvailable.Subscribe([this] { happened += "available "; });
        heard += calendar->OnEventTriggered.Subscribe([this] { happened += "accepted "; });
        heard += calendar->OnAvailableEventExpired.Subscribe([this] { happened += "over "; });
        calendar->Initialize();
    }

    void PlayUntil(double second)
    {
        elapsed = second;
        seen.See(UtcNow(), false, Steady());
        StepSeconds(1.1);
    }

    /// The steady clock of the running game, for a test that keeps one: the count then tells a clock that runs ahead
    /// of real time.
    std::optional<TimeSpan> Steady() const
    {
        return steady ? std::optional(TimeSpan::FromSeconds(*steady)) : std::nullopt;
    }

    /// A count of the clock kept from now on, with nothing unseen yet.
    void KeepCount()
    {
        seen = {};
        seen.See(UtcNow());
        seen.Unseen.clear();
    }

    /// Lets the clock run to `second` in front of the player, in steps shorter than a jump.
    void RunClockTo(double second)
    {
        while (elapsed + 50 < second)
        {
            elapsed += 50;
            seen.See(UtcNow());
        }
        PlayUntil(second);
    }

    /// Comes back at `second` from the background, or from a game that was closed and opens the city again.
    void ComeBackAt(double second, bool reopens)
    {
        if (reopens)
            calendar.Reset();
        elapsed = second;
        seen.See(UtcNow(), true);
        if (reopens)
            Open();
        StepSeconds(1.1);
    }

    /// Opens the city afresh at the start, with a steady clock (unless `steadyFrom` is none) and a schedule planned
    /// there, events at 600, 3000 and 6000 s, and no schedule that gave way.
    void OpenPlanned(std::optional<double> steadyFrom = 100)
    {
        calendar.Reset();
        elapsed = 0;
        steady = steadyFrom;
        KeepCount();
        Plan({600, 3000, 6000});
        data.LapsedSchedules.clear();
        Open();
    }

    /// Opens the city afresh at the start as `OpenPlanned` does, the clock having jumped `jump` seconds ahead in front
    /// of the player `played` seconds before, and run since.
    void OpenPlannedAfterAJump(double jump, double played)
    {
        calendar.Reset();
        elapsed = -played - jump;
        steady = 100;
        KeepCount();
        Walk(Then({{-played, false, 1}}, Run(-played, 0)));
        Plan({600, 3000, 6000});
        data.LapsedSchedules.clear();
        Open();
    }

    /// A reading on a path of the clock, in seconds after the start.
    struct Leg
    {
        double Second;
        /// Jumped to in the background.
        bool Away = false;
        /// Real seconds since the reading before.
        double Real = 1;
    };
    /// The clock running as time does from `from` to `to`, as the game reads it.
    static std::vector<Leg> Run(double from, double to)
    {
        std::vector<Leg> legs;
        for (double second = from + 50; second < to; second += 50)
            legs.push_back({second, false, 50});
        legs.push_back({to, false, to - std::max(from, to - 50)});
        return legs;
    }
    static std::vector<Leg> Then(std::vector<Leg> first, const std::vector<Leg>& more)
    {
        first.insert(first.end(), more.begin(), more.end());
        return first;
    }
    /// Takes each leg of `path` in turn, the steady clock running on by its real time; `after` looks at each.
    void Walk(const std::vector<Leg>& path, const std::function<void(const Leg&)>& after = {})
    {
        for (const Leg& leg : path)
        {
            *steady += leg.Real;
            if (leg.Away)
                ComeBackAt(leg.Second, false);
            else
                PlayUntil(leg.Second);
            if (after)
                after(leg);
        }
    }

    CalendarEventModel& First() const { return *calendar->ActiveSchedule()->Events().front(); }
    /// Seconds until the next event of the active schedule begins; none when all have begun.
    std::optional<double> NextEventIn() const
    {
        for (const auto& event : calendar->ActiveSchedule()->Events())
            if (event->RemainingTimeToAvailable() > TimeSpan::Zero)
                return event->RemainingTimeToAvailable().TotalSeconds();
        return std::nullopt;
    }

    const DateTime start = DateTime::UtcNow();
    double elapsed = 0;
    /// In seconds; none for a test that keeps no steady clock.
    std::optional<double> steady;
    /// What the game has seen of this clock.
    mutable ClockLedger seen;
    CalendarGeneralSettings settings{.ScheduleDuration = 9000,
                                     .NewScheduleCooldown = 1000,
                                     .EventsPerScheduleMin = 2,
                                     .EventsPerScheduleMax = 4,
                                     .TimeToAccept = 300,
                                     .MaxDurationTime = 300,
                                     .ExtraPercentOverEventTime = 2,
                                     .OfflineTimeToAccept = 180,
                                     .OfflineRemainingEventTimeMax = 1800,
                                     .PrizeRequirementRatio = 1,
                                     .HardCurrencyReward = 7};
    SportsCalendarData data;
    Owned<CalendarModel> calendar;
    Subscriptions heard;
    std::string happened;
};

TEST(CalendarDefaults, CoverEveryVenueAndLeaveEachEventItsTime)
{
    const auto defaults = RemoteCalendarEventSettings::Instance().Value();
    const CalendarGeneralSettings& general = defaults->GeneralSettings;
    EXPECT_LE((general.TimeToAccept + general.MaxDurationTime) * general.ExtraPercentOverEventTime,
              general.ScheduleDuration / static_cast<float>(general.EventsPerScheduleMax));
    EXPECT_GE(general.NewScheduleCooldown, general.TimeToAccept + general.MaxDurationTime);

    const CalendarEventTextsData texts = CalendarEventTextsData::Load();
    std::set<std::pair<MapId, WorkstationId>> venues;
    for (const CalendarEventSettings& kind : defaults->Events)
    {
        venues.emplace(kind.MapId, kind.WorkstationId);
        EXPECT_LE(kind.MaxDuration, general.MaxDurationTime) << kind.EventId;
        EXPECT_TRUE(Localization::Find(texts.Of(kind.MapId, kind.WorkstationId).Titles.at(0))) << kind.EventId;
        EXPECT_TRUE(Localization::Find(texts.Of(kind.MapId, kind.WorkstationId).Descriptions.at(0))) << kind.EventId;
    }
    EXPECT_EQ(venues.size(), 30);
}

TEST_F(CalendarTest, AScheduleBegunWhileTheClockRanAheadBeginsWhenItIsPutRight)
{
    constexpr double years = 3652 * 86400.0;
    PlayUntil(10);
    elapsed = years;
    Open();
    PlayUntil(years + First().RemainingTimeToAvailable().TotalSeconds() + 1);
    calendar->TriggerAvailableEvent();
    ASSERT_TRUE(First().BoostTriggered());

    PlayUntil(20);
    EXPECT_LE(calendar->ActiveSchedule()->StartTime(), UtcNow());
    EXPECT_LE(First().BoostRemainingDuration().TotalSeconds(), First().BoostDuration());
    EXPECT_GT(First().BoostRemainingDuration().TotalSeconds(), 0);
    const DateTime began = calendar->ActiveSchedule()->StartTime();
    PlayUntil(20 + settings.ScheduleDuration + settings.NewScheduleCooldown + 2);
    EXPECT_GT(calendar->ActiveSchedule()->StartTime(), began) << "the next schedule comes in its time";
}

TEST_F(CalendarTest, AScheduleReplacedWhileTheClockRanAheadComesBackWhenItIsPutRight)
{
    constexpr double day = 86400, years = 3652 * day;
    struct Leg
    {
        double Second;
        /// Jumped to in the background, or between runs.
        bool Away = false, Reopens = false;
    };
    struct Case
    {
        const char* Name;
        std::vector<Leg> Path;
        /// How far the clock had run on before it was set back to where the schedule begins: it begins behind.
        double Behind = 0;
    };
    for (const Case& each :
         {Case{"a day ahead in front of the player", {{day}, {130}}},
          {"ten years ahead, put right in two steps", {{years}, {years / 2}, {130}}},
          {"ahead in two steps, put right in one", {{day}, {years}, {130}}},
          {"ahead in the background", {{day, true}, {130}}},
          {"ahead between runs", {{day, true, true}, {130}}},
          {"put right between runs", {{day}, {130, true, true}}},
          {"put right part of the way, then the rest", {{85984}, {96784, true}, {65225}, {130}}},
          {"put right part of the way, set back over time seen and brought forward into the jump",
           {{85984}, {96784, true}, {65225}, {-21175, true}, {-85244, true, true}, {130}}},
          {"a day ahead eight times, put right in one",
           {{day}, {2 * day}, {3 * day}, {4 * day}, {5 * day}, {6 * day}, {7 * day}, {8 * day}, {130}}},
          {"a day ahead nine times, put right in one",
           {{day}, {2 * day}, {3 * day}, {4 * day}, {5 * day}, {6 * day}, {7 * day}, {8 * day}, {9 * day}, {130}}},
          {"behind, ahead in the background and put right in two steps", {{12000, true}, {10000}, {130}}, 20000},
          {"behind, ahead in front of the player", {{12000}, {130}}, 20000},
          {"behind, ahead between runs and put right between runs", {{12000, true, true}, {130, true, true}}, 20000},
          {"behind, ahead past all it was behind", {{day, true}, {5000}, {130}}, 5000}})
    {
        SCOPED_TRACE(each.Name);
        calendar.Reset();
        elapsed = 0;
        KeepCount();
        RunClockTo(each.Behind);
        PlayUntil(0);
        ASSERT_EQ(seen.Behind.TotalSeconds(), each.Behind);
        Plan({600, 3000, 6000});
        data.LapsedSchedules.clear();
        Open();
        PlayUntil(100);
        ASSERT_EQ(NextEventIn(), 500);
        for (const Leg& leg : each.Path)
        {
            if (leg.Away)
                ComeBackAt(leg.Second, leg.Reopens);
            else
                PlayUntil(leg.Second);
            if (&leg == &each.Path.front())
            {
                ASSERT_GT(calendar->ActiveSchedule()->StartTime(), start) << "a schedule is made ahead";
            }
        }
        // Where it would be had the clock never moved, within the clock's slack.
        EXPECT_EQ(calendar->ActiveSchedule()->StartTime(), start);
        ASSERT_TRUE(NextEventIn());
        EXPECT_NEAR(*NextEventIn(), 470, 60);
        RunClockTo(settings.ScheduleDuration + settings.NewScheduleCooldown + 2);
        EXPECT_GT(calendar->ActiveSchedule()->StartTime(), start) << "the next schedule comes in its time";
        EXPECT_TRUE(data.LapsedSchedules.empty()) << "the clock has run over the end of the one that lapsed";
    }
}

TEST_F(CalendarTest, AReplacedScheduleStaysOverOnceTheClockIsPutRightPastItsEndOrRunsOverIt)
{
    constexpr double day = 86400;
    KeepCount();
    Plan({600, 3000, 6000});
    Open();
    PlayUntil(100);
    PlayUntil(day);
    const DateTime ahead = calendar->ActiveSchedule()->StartTime();
    ASSERT_GT(ahead, start);
    ASSERT_EQ(data.LapsedSchedules.size(), 1u);

    // Put right to after the end it had, it would have been over by now.
    PlayUntil(20000);
    EXPECT_NE(calendar->ActiveSchedule()->StartTime(), start);
    // Once the clock has come back up to where it was put right from, the stretch that it jumped over is behind it.
    RunClockTo(day + 60);
    EXPECT_TRUE(data.LapsedSchedules.empty());
    PlayUntil(130);
    EXPECT_NE(calendar->ActiveSchedule()->StartTime(), start);
}

TEST_F(CalendarTest, AScheduleBegunAheadOverTheEndOfTheOneBeforeBeginsAtThatEndOnceTheClockIsPutRightPastIt)
{
    constexpr double day = 86400, years = 3652 * day, end = 10000;
    struct Case
    {
        const char* Name;
        double Jump;
        /// Jumped ahead, and put right, in the background, or between runs.
        bool AwayAhead = false, ReopensAhead = false, AwayRight = false, ReopensRight = false;
        /// The first event of the one begun ahead accepted there.
        bool Accepts = false;
    };
    for (const Case& each :
         {Case{"an hour ahead in front of the player", 3600},
          {"a day ahead in front of the player", day},
          {"ten years ahead in front of the player", years},
          {"an hour ahead and put right in the background", 3600, true, false, true},
          {"a day ahead and put right between runs", day, true, true, true, true},
          {"a day ahead in front of the player, put right between runs", day, false, false, true, true},
          {"a day ahead, its first event accepted there", day, false, false, false, false, true}})
    {
        SCOPED_TRACE(each.Name);
        OpenPlanned(std::nullopt);
        // A thousand seconds before the schedule's end, the clock jumps over it, and a schedule begins ahead.
        RunClockTo(9000);
        if (each.AwayAhead)
            ComeBackAt(9000 + each.Jump, each.ReopensAhead);
        else
            PlayUntil(9000 + each.Jump);
        const DateTime ahead = calendar->ActiveSchedule()->StartTime();
        ASSERT_GE(ahead, start.AddSeconds(9000 + each.Jump));
        // Played on ahead for longer than was left of the first, and put right.
        double played = 1500;
        if (each.Accepts)
            played = std::max(played, First().RemainingTimeToAvailable().TotalSeconds() + 2);
        RunClockTo(9000 + each.Jump + played);
        if (each.Accepts)
        {
            calendar->TriggerAvailableEvent();
            ASSERT_TRUE(First().BoostTriggered());
        }
        if (each.AwayRight)
            ComeBackAt(9000 + played, each.ReopensRight);
        else
            PlayUntil(9000 + played);
        EXPECT_EQ((calendar->ActiveSchedule()->StartTime() - start).TotalSeconds(), end)
            << "it began where the one before ended in play";
        for (const auto& event : calendar->ActiveSchedule()->Events())
            EXPECT_GT(event->StartTime(), start.AddSeconds(end)) << "its events come after it began";
        if (each.Accepts)
        {
            EXPECT_LE(First().StartTime(), *First().TriggerTime()) << "one accepted was accepted after it began";
            EXPECT_NEAR((*First().TriggerTime() - start).TotalSeconds(), 9000 + played, 2) << "when it was";
            EXPECT_TRUE(First().BoostActive());
        }
        RunClockTo(2 * end + 2);
        EXPECT_NEAR((calendar->ActiveSchedule()->StartTime() - start).TotalSeconds(), 2 * end, 5)
            << "the next begins at its end";
    }
}

/// The clock jumps over the end of a schedule, and the one begun ahead then runs out there in play, the next begun
/// where it ends. Put right by the jump, over it or into it: the one begun ahead began at the end of the one before,
/// and runs now, as it would had the clock never moved; it ran out ahead only because it began early. The next begins
/// at its end.
TEST_F(CalendarTest, AScheduleBegunAheadThatRanOutThereRunsFromTheEndOfTheOneBeforeOnceTheClockIsPutRight)
{
    constexpr double end = 10000, played = end + 100;
    struct Case
    {
        const char* Name;
        double Jump;
        /// Jumped ahead, and put right, in the background, or between runs.
        bool AwayAhead = false, ReopensAhead = false, AwayRight = false, ReopensRight = false;
        /// Put right in as many equal steps, half a minute played after each but the last, which the above tell.
        int Steps = 1;
    };
    for (const Case& each :
         {Case{"an hour ahead, put right over the jump", 3600},
          {"an hour ahead, put right over the jump between runs", 3600, false, false, true, true},
          {"two hours ahead, put right into the jump", 12000},
          {"two hours ahead, put right into the jump in the background", 12000, false, false, true},
          {"two hours ahead, put right into the jump between runs", 12000, false, false, true, true},
          {"two hours ahead between runs, put right there between runs", 12000, true, true, true, true},
          {"an hour ahead, put right over the jump in two halves", 3600, false, false, false, false, 2},
          {"an hour ahead, put right over the jump in two halves, the second in the background", 3600, false, false,
           true, false, 2},
          {"an hour ahead, put right over the jump in two halves, the second between runs", 3600, false, false, true,
           true, 2},
          {"an hour ahead, put right over the jump in three steps", 3600, false, false, false, false, 3},
          {"two hours ahead, put right into the jump in two steps", 12000, false, false, false, false, 2}})
    {
        SCOPED_TRACE(each.Name);
        OpenPlanned();
        // A thousand seconds before the schedule's end, the clock jumps over it, and a schedule begins ahead.
        Walk(Run(0, 9000));
        const auto leap = [&](double second, bool away, bool reopens) {
            *steady += 1;
            if (away)
                ComeBackAt(second, reopens);
            else
                PlayUntil(second);
        };
        leap(9000 + each.Jump, each.AwayAhead, each.ReopensAhead);
        const std::shared_ptr<CalendarScheduleData> second = data.ActiveSchedule;
        ASSERT_GE(second->StartTime, start.AddSeconds(9000 + each.Jump)) << "begun ahead";
        // Played on ahead until that one has run out too, and the next begun.
        Walk(Run(9000 + each.Jump, 9000 + each.Jump + played));
        ASSERT_TRUE(data.ActiveSchedule != second) << "it ran out in play";
        // Kept as it ran out, it holds only what the clock's readings explain: the save reads it back as it was,
        // without a word.
        ASSERT_TRUE(std::ranges::any_of(data.LapsedSchedules, &LapsedCalendarSchedule::RanOut)) << "kept";
        const int warned = CountLogged("The save");
        EXPECT_EQ(ToJson(FromStoredJson<SportsCalendarData>(ToJson(data), "The save")), ToJson(data));
        EXPECT_EQ(CountLogged("The save"), warned) << "the save mends nothing that the calendar kept";
        double at = 9000 + each.Jump + played;
        for (int step = 1; step < each.Steps; ++step)
        {
            at -= each.Jump / each.Steps;
            leap(at, false, false);
            Walk(Run(at, at + 30));
            at += 30;
        }
        const double right = at - each.Jump / each.Steps;
        leap(right, each.AwayRight, each.ReopensRight);
        EXPECT_TRUE(data.ActiveSchedule == second) << "the one begun ahead runs";
        EXPECT_EQ((calendar->ActiveSchedule()->StartTime() - start).TotalSeconds(), end)
            << "it began where the one before ended";
        Walk(Run(right, 2 * end - 10));
        EXPECT_EQ((calendar->ActiveSchedule()->StartTime() - start).TotalSeconds(), end) << "it runs to its end";
        Walk(Run(2 * end - 10, 2 * end + 2));
        EXPECT_NEAR((calendar->ActiveSchedule()->StartTime() - start).TotalSeconds(), 2 * end, 5)
            << "the next begins at its end";
    }
}

/// Ahead in front of the player, and played there over the end of a schedule, or of several: each ran out in play only
/// because the clock ran ahead. Put right, in one step or in several with play between them, in front of the player,
/// in the background or between runs, the schedule that runs is the one that would run had the clock never moved,
/// begun where the one before it would have ended, and the next begins at its end.
TEST_F(CalendarTest, ASchedulePlayedOutWhileTheClockRanAheadRunsAgainInItsTimeOnceTheClockIsPutRight)
{
    constexpr double cycle = 10000;
    /// A move of the clock from where it is and the play after it.
    struct Move
    {
        double By;
        double Played = 0;
        bool Away = false, Reopens = false;
    };
    struct Case
    {
        const char* Name;
        std::vector<Move> Path;
    };
    for (const Case& each :
         {Case{"ahead short of the end, played over it, put right", {{3300, 4200}, {-3300}}},
          {"ahead short of the end, played over it, put right in two steps", {{3300, 4200}, {-1650, 30}, {-1650}}},
          {"ahead short of the end, played over it, put right between runs", {{3300, 4200}, {-3300, 0, true, true}}},
          {"ahead short of the end, played over it, put right in the background", {{3300, 4200}, {-3300, 0, true}}},
          {"a little ahead, played long over the end, put right", {{800, 5800}, {-800}}},
          {"ahead over the end, played one and a half times as long, put right", {{cycle, 15500}, {-cycle}}},
          {"ahead over the end, played twice as long, put right", {{cycle, 20000}, {-cycle}}},
          {"ahead over the end, played twice as long, put right in two halves", {{cycle, 20000}, {-5000, 30}, {-5000}}},
          {"ahead over the end, played twice as long, put right between runs",
           {{cycle, 20000}, {-cycle, 0, true, true}}},
          {"ahead over the end, played longer, put right half way, played past what is left, put right",
           {{cycle, 10300}, {-5000, 6700}, {-5000}}},
          {"ahead over the end, played longer, put right half way between runs, played past what is left, put right "
           "between runs",
           {{cycle, 10300}, {-5000, 6700, true, true}, {-5000, 0, true, true}}}})
    {
        SCOPED_TRACE(each.Name);
        OpenPlanned();
        double at = 5000, off = 0;
        const auto began = [&] { return (calendar->ActiveSchedule()->StartTime() - start).TotalSeconds(); };
        Walk(Run(0, at));
        for (const Move& move : each.Path)
        {
            at += move.By;
            off += move.By;
            *steady += 1;
            if (move.Away)
                ComeBackAt(at, move.Reopens);
            else
                PlayUntil(at);
            if (move.Played > 0)
            {
                Walk(Run(at, at + move.Played));
                at += move.Played;
            }
        }
        ASSERT_EQ(off, 0);
        const double want = std::floor(at / cycle) * cycle;
        EXPECT_NEAR(began(), want, 5) << "where it would be had the clock never moved";
        Walk(Run(at, want + cycle - 10));
        EXPECT_NEAR(began(), want, 5) << "it runs to its end";
        Walk(Run(want + cycle - 10, want + cycle + 2));
        EXPECT_NEAR(began(), want + cycle, 5) << "the next begins at its end";
    }
}

/// Moved on in front of the player to short of its end, and then over it in a step shorter than a jump but in a
/// fraction of a second, the clock jumped over the end of the schedule rather than ran over it: put right before that
/// end, the clock brings the schedule back.
TEST_F(CalendarTest, AScheduleWhoseEndASmallStepRightAfterAJumpPassedComesBackWhenTheClockIsPutRight)
{
    for (const bool reopens : {false, true})
    {
        SCOPED_TRACE(reopens ? "put right between runs" : "put right in front of the player");
        OpenPlanned();
        PlayUntil(100);
        const double end = settings.ScheduleDuration + settings.NewScheduleCooldown;
        *steady += 0.2;
        PlayUntil(end - 20);
        *steady += 0.2;
        PlayUntil(end + 30);
        ASSERT_GT(calendar->ActiveSchedule()->StartTime(), start) << "a schedule is made ahead";

        if (reopens)
            ComeBackAt(130, true);
        else
        {
            *steady += 0.2;
            PlayUntil(130);
        }
        EXPECT_EQ(calendar->ActiveSchedule()->StartTime(), start);
        ASSERT_TRUE(NextEventIn());
        EXPECT_NEAR(*NextEventIn(), 470, 60);
    }
}

/// A schedule comes back only into the jump that its end was lost in: a jump made later over the same time, when it
/// had given way already, passed nothing of its own. So also far below where that later jump began, however much of
/// the time up to the jump over the schedule's end the clock has jumped over since: that was time seen before, which a
/// clock behind jumped over, and no clock put right there has lived through it.
TEST_F(CalendarTest, AReplacedScheduleStaysOverInAJumpMadeAfterItGaveWay)
{
    constexpr double day = 86400, years = 3652 * day;
    for (const double back : {1.0, 2.0})
    {
        SCOPED_TRACE(back == 1 ? "ten years back and forward" : "twenty years back and forward");
        OpenPlanned(std::nullopt);
        RunClockTo(100);
        ComeBackAt(day, false);
        const DateTime second = calendar->ActiveSchedule()->StartTime();
        ASSERT_GT(second, start);
        ASSERT_EQ(data.LapsedSchedules.size(), 1u);
        // Years back and forward again: the clock jumped over those years, and over the first schedule's end, while it
        // was behind.
        PlayUntil(day + 10 - back * years);
        PlayUntil(day + 20);
        ASSERT_TRUE(JumpedOverAll(UtcNow().AddSeconds(30 - years), start.AddSeconds(9000)));

        PlayUntil(day + 30 - years + 3600);
        EXPECT_EQ(calendar->ActiveSchedule()->StartTime(), second) << "set back into the years jumped over";
        PlayUntil(day + 40);
        EXPECT_EQ(calendar->ActiveSchedule()->StartTime(), second);
        ASSERT_EQ(data.LapsedSchedules.size(), 1u);
        PlayUntil(5000);
        EXPECT_EQ(calendar->ActiveSchedule()->StartTime(), start) << "put right into the day that its end was lost in";
    }
}

/// Ten years ahead in the background, put right, and played on: above the clock lies time that nobody saw. Then ten
/// years back and forward again to about where the clock was, and after seconds of play a day away over the
/// schedule's end. Beyond the stretches kept apart, the count joins the play between the two jumps into one stretch:
/// the day away still began after that play, not where the years jumped over began. Set back into those years, the
/// clock does not bring the schedule back; put right into the day away, it does.
TEST_F(CalendarTest, AScheduleLostInTimeAwayStaysOverWhenSetBackIntoYearsJumpedOverBeforeSecondsOfPlayJoinedOnBelow)
{
    constexpr double day = 86400, years = 3652 * day;
    // Stays of an hour, each followed by half a minute of play, long before: the count keeps the most apart.
    elapsed = -2000 - 70 * 3630.0;
    KeepCount();
    for (int stay = 0; stay < 70; ++stay)
    {
        elapsed += 3600;
        seen.See(UtcNow(), true);
        elapsed += 30;
        seen.See(UtcNow());
    }
    ComeBackAt(years - 1000, false);
    ComeBackAt(-1000, false);
    RunClockTo(0);
    Plan({600, 3000, 6000});
    Open();
    RunClockTo(100);
    PlayUntil(110 - years);
    PlayUntil(120 - years);
    PlayUntil(130);
    PlayUntil(140);
    ComeBackAt(day, false);
    const DateTime second = calendar->ActiveSchedule()->StartTime();
    ASSERT_GT(second, start);
    ASSERT_EQ(data.LapsedSchedules.size(), 1u);
    ASSERT_TRUE(seen.IsUnseen(start.AddSeconds(135))) << "the play between the jumps is joined into one stretch";
    ASSERT_TRUE(JumpedOver(UtcNow().AddSeconds(30 - years)));

    // The second schedule runs on, where it began within the clock's slack: it began in the years jumped over ahead,
    // which the clock shows a little of again.
    const auto sinceSecond = [&] { return (calendar->ActiveSchedule()->StartTime() - second).TotalSeconds(); };
    PlayUntil(day + 30 - years);
    EXPECT_NEAR(sinceSecond(), 0, 60) << "set back into the years jumped over";
    PlayUntil(day + 40);
    EXPECT_NEAR(sinceSecond(), 0, 60);
    ASSERT_EQ(data.LapsedSchedules.size(), 1u);
    PlayUntil(5000);
    EXPECT_EQ(calendar->ActiveSchedule()->StartTime(), start) << "put right into the day that its end was lost in";
}

/// A schedule planned while the clock is behind ends in time seen before, which a jump forward makes up for before it
/// jumps on over time that nobody saw. Put right past where that jump began and set back from there, the clock shows
/// again time before the schedule's end, as the schedule's moments read it, and the schedule comes back.
TEST_F(CalendarTest, AScheduleOfAClockBehindComesBackWhenTheClockIsPutRightPastTheJumpOverItsEndAndSetBackFromThere)
{
    constexpr double day = 86400, years = 3652 * day;
    // Moved on in front of the player in steps shorter than a jump, faster than the game reads the clock: one step at
    // the first reading, five at each of the others.
    const auto steps = [](double from, double to) {
        std::vector<Leg> legs{{from + 50, false, 0.6}};
        for (double second = from + 300; second < to; second += 250)
            legs.push_back({second});
        legs.push_back({to});
        return legs;
    };
    struct Case
    {
        const char* Name;
        std::vector<Leg> Path;
    };
    for (const Case& each :
         {Case{"a day ahead in front of the player, and set back past where it jumped from", {{day}, {-1700}}},
          {"ahead in small steps, a second of play, ten years ahead in the background, and back below the steps in "
           "the background",
           Then(steps(100, 2100), {{2101}, {years, true}, {130, true}})},
          {"the same, put right part of the way between runs and in small steps first",
           Then(steps(100, 2100),
                {{2101}, {years, true}, {years - 67153, true}, {years - 68153}, {years - 67153}, {130, true}})}})
    {
        SCOPED_TRACE(each.Name);
        calendar.Reset();
        elapsed = 0;
        steady.reset();
        KeepCount();
        RunClockTo(20000);
        PlayUntil(0);
        ASSERT_EQ(seen.Behind.TotalSeconds(), 20000);
        steady = 100;
        Plan({600, 3000, 6000});
        data.LapsedSchedules.clear();
        Open();
        PlayUntil(100);
        ASSERT_EQ(NextEventIn(), 500);
        Walk(each.Path);
        ASSERT_FALSE(data.LapsedSchedules.empty() && calendar->ActiveSchedule()->StartTime() != start)
            << "the schedule gave way, as the clock jumped over its end";
        EXPECT_EQ(calendar->ActiveSchedule()->StartTime(), start);
        ASSERT_TRUE(NextEventIn());
        EXPECT_NEAR(*NextEventIn(), 600 - elapsed, 60);
    }
}

/// A clock behind, moved on in front of the player in small steps, or in one jump over time that it had lived, and a
/// second later ten years ahead in the background, over the end of the schedule: it jumped all the way, as one run
/// forward, and the steps jumped over what they ran over before the schedule gave way. Put right in the background to
/// where the steps began, as the schedule's moments read it, after more steps back and forward where the years were
/// put right part of the way, the clock is back in that run, and the schedule comes back; not so once more than a jump
/// of play lies between the steps and the years, which the schedule ran through.
TEST_F(CalendarTest, AScheduleWhoseEndYearsPassedAfterStepsWhileBehindComesBackWhenTheClockIsPutRightBelowTheSteps)
{
    constexpr double day = 86400, years = 3652 * day, down = years - 67153;
    // Played for `seconds` from `from`, as the game reads the clock: twice a second, a tenth of a second apart.
    const auto play = [](double from, int seconds) {
        std::vector<Leg> legs;
        for (int second = 0; second < seconds; ++second)
            legs.insert(legs.end(), {{from + second + 0.9, false, 0.9}, {from + second + 1, false, 0.1}});
        return legs;
    };
    // Moved by `by` from `from` in forty steps, five each second, faster than the game reads the clock, and then
    // played for a second.
    const auto steps = [&](double from, double by) {
        std::vector<Leg> legs;
        for (int second = 0; second < 8; ++second)
        {
            const double at = from + by * (second + 1) / 8 + second;
            legs.insert(legs.end(), {{at + 0.9, false, 0.9}, {at + 1, false, 0.1}});
        }
        return Then(legs, play(legs.back().Second, 1));
    };
    const auto back = [&](std::vector<Leg> path) { return Then(path, {{40, true}}); };
    struct Case
    {
        const char* Name;
        std::vector<Leg> Path;
        bool ComesBack = true;
    };
    for (const Case& each :
         {Case{"small steps, ten years ahead", back(Then(steps(10, 2000), {{years, true}}))},
          {"small steps, ten years ahead, put right part of the way between runs, small steps back and forward",
           back(Then(Then(steps(10, 2000), {{years, true}, {down, true}}),
                     Then(steps(down, -2000), steps(down - 1991, 2000))))},
          {"one jump over time lived, ten years ahead",
           back(Then(Then({{2010, false, 0.1}}, play(2010, 1)), {{years, true}}))},
          {"small steps, two minutes of play, ten years ahead",
           back(Then(Then(steps(10, 2000), play(2019, 120)), {{years, true}})), false}})
    {
        SCOPED_TRACE(each.Name);
        // Right for half a minute, with the steady clock, and then set back by hours in the background and played
        // there: the clock is behind by as much as it lived more than it shows.
        calendar.Reset();
        elapsed = 20000;
        steady = 100;
        KeepCount();
        Walk(Then(play(20000, 30), {{0, true}}));
        Walk(play(0, 10));
        ASSERT_NEAR(seen.Behind.TotalSeconds(), 20030, 1);
        Plan({600, 3000, 6000});
        data.LapsedSchedules.clear();
        Open();
        ASSERT_EQ(NextEventIn(), 590);
        Walk(each.Path);
        ASSERT_FALSE(data.LapsedSchedules.empty() && calendar->ActiveSchedule()->StartTime() != start)
            << "the schedule gave way, as the clock jumped over its end";
        if (!each.ComesBack)
        {
            EXPECT_NE(calendar->ActiveSchedule()->StartTime(), start);
            continue;
        }
        EXPECT_EQ(calendar->ActiveSchedule()->StartTime(), start);
        ASSERT_TRUE(NextEventIn());
        EXPECT_NEAR(*NextEventIn(), 560, 60);
    }
}

/// Moved on in front of the player in runs of small steps, faster than the game reads the clock, with a reading between
/// two runs a moment after the last, or seconds of play: the clock ran as time does between them for less than a jump,
/// and the runs are one jump. Put right into the first, before the end of the schedule that the second passed, or
/// that a jump made from a second above the runs passed, the clock brings the schedule back; not so once readings show
/// more than a jump of play between the runs, which the schedule ran through.
TEST_F(CalendarTest, AScheduleWhoseEndRunsOfSmallStepsPassedComesBackWhenTheClockIsPutRightIntoTheFirstRun)
{
    constexpr double day = 86400, years = 3652 * day;
    // A run as the game reads it: a step a little less than a second after the reading before, and then in each second
    // one step at a reading and four at the next.
    const auto run = [](double from, double to) {
        std::vector<Leg> legs{{from + 50.8, false, 0.8}};
        for (double second = from + 50.8; second < to; second += 251)
            legs.insert(legs.end(), {{second + 50.2, false, 0.2}, {std::min(second + 251, to), false, 0.8}});
        return legs;
    };
    const std::vector<Leg> runs = Then(Then(run(100, 5100), {{5100.2, false, 0.2}}), run(5100.2, 11100));
    // Seconds of play that the readings show between the runs.
    const std::vector<Leg> played = Then(
        Then(run(100, 5100), {{5100.2, false, 0.2}, {5101.2}, {5102.2}, {5103.5, false, 1.3}}), run(5103.5, 11100));
    // More than a jump of play between the runs sets them apart, as two jumps.
    std::vector<Leg> apart = Then(run(100, 5100), {{5100.2, false, 0.2}});
    for (double second = 5101.2; second < 5200; ++second)
        apart.push_back({second});
    apart = Then(apart, run(5199.2, 11100));
    // Jumps in front of the player set apart by seconds of play: five minutes ahead, two seconds, two minutes ahead,
    // six minutes of play, and a day ahead over the end. The play fits in the time since the first jump.
    std::vector<Leg> jumps{{400}, {401}, {402}, {522}};
    for (double second = 523; second <= 882; ++second)
        jumps.push_back({second});
    jumps = Then(jumps, {{882 + day}, {883 + day}});
    // Ten minutes ahead, two seconds of play, put right half way, two seconds, two minutes ahead, six minutes of play,
    // and a day ahead over the end: where the clock came down to was still five minutes ahead.
    std::vector<Leg> halfway{{700}, {701}, {702}, {402}, {403}, {404}, {524}};
    for (double second = 525; second <= 884; ++second)
        halfway.push_back({second});
    halfway = Then(halfway, {{884 + day}, {885 + day}});
    struct Case
    {
        const char* Name;
        std::vector<Leg> Path;
        bool ComesBack = true;
        /// Whether the schedule that gave way notes where the clock had gone only forward from, and where it was last
        /// right.
        bool Noted = true;
    };
    for (const Case& each :
         {Case{"put right in front of the player", Then(runs, {{130}})},
          {"ten years back in front of the player, further back in the background, and forward again in the background",
           Then(runs,
                {{11100 - years}, {11100 - years - day, true}, {11100 - years - day - 88477, true}, {130, true}})},
          {"seconds of play between the runs, put right into the first", Then(played, {{130}})},
          {"a run, a second of play, ten years ahead in the background, back part of the way between runs, small steps "
           "back and forward, and put right into the run in the background",
           Then(run(100, 2100),
                {{2101}, {years, true}, {years - 67153, true}, {years - 68153}, {years - 67153}, {130, true}})},
          {"more than a jump of play between the runs, put right into the first", Then(apart, {{130}}), false},
          {"jumps set apart by seconds of play, put right into the second to the time that passed",
           Then(jumps, {{467}})},
          {"jumps set apart by seconds of play, put right into the second in the background",
           Then(jumps, {{467, true}})},
          {"jumps set apart by seconds of play, set back into the first", Then(jumps, {{130}}), false},
          {"put right half way, then more jumps, put right to the time that passed", Then(halfway, {{470}})},
          {"put right half way, then more jumps, set back below the time that passed", Then(halfway, {{300}}), false},
          {"jumps set apart by seconds of play, from a save that did not note where the clock had gone forward from",
           Then(jumps, {{467}}), false, false}})
    {
        SCOPED_TRACE(each.Name);
        OpenPlanned();
        *steady += 100;
        PlayUntil(100);
        ASSERT_EQ(NextEventIn(), 500);
        Walk(each.Path, [&](const Leg& leg) {
            if (leg.Second == 11100)
            {
                EXPECT_GT(calendar->ActiveSchedule()->StartTime(), start) << "a schedule is made ahead";
            }
            if (!each.Noted)
                for (LapsedCalendarSchedule& lapsed : data.LapsedSchedules)
                {
                    lapsed.RanOnFrom = DateTime::MaxValue;
                    lapsed.RightAt = DateTime::MaxValue;
                }
        });
        if (!each.ComesBack)
        {
            EXPECT_NE(calendar->ActiveSchedule()->StartTime(), start);
            EXPECT_EQ(data.LapsedSchedules.size(), 1u) << "kept, as the clock may yet be put right into its jump";
            continue;
        }
        EXPECT_EQ(calendar->ActiveSchedule()->StartTime(), start);
        ASSERT_TRUE(NextEventIn());
        EXPECT_NEAR(*NextEventIn(), 600 - each.Path.back().Second, 60);
    }
}

/// Set back and played there, the clock stands for the time that passes: a schedule whose end passes meanwhile has run
/// out in its time, not because the clock jumped. Put right to the time that passed, the clock finds the schedule that
/// would run had it never moved, begun where the one before ended, and a set-back from there brings back none.
TEST_F(CalendarTest, AScheduleThatRanOutWhileTheClockWasBehindGivesWayInItsTime)
{
    constexpr double end = 10000, hours = 7 * 3600;
    struct Case
    {
        const char* Name;
        std::vector<Leg> Path;
        /// Where the schedule that runs then began, in seconds after the start.
        double Began;
    };
    for (const Case& each :
         {Case{"set back in the background, put right in front of the player",
               Then(Then({{100 - hours, true}}, Run(101 - hours, end + 600 - hours)), {{end + 600}}), end},
          {"set back and put right in front of the player",
           Then(Then({{100 - hours}}, Run(101 - hours, end + 600 - hours)), {{end + 600}}), end},
          {"set back in front of the player, put right in the background",
           Then(Then({{100 - hours}}, Run(101 - hours, end + 600 - hours)), {{end + 600, true}}), end},
          {"set back in the background, played for two of its cycles, put right in front of the player",
           Then(Then({{100 - hours, true}}, Run(101 - hours, 2 * end + 600 - hours)), {{2 * end + 600}}), 2 * end}})
    {
        SCOPED_TRACE(each.Name);
        OpenPlanned();
        *steady += 100;
        PlayUntil(100);
        ASSERT_EQ(NextEventIn(), 500);
        Walk(each.Path);
        ASSERT_EQ(seen.Behind, TimeSpan{});
        EXPECT_NEAR((calendar->ActiveSchedule()->StartTime() - start).TotalSeconds(), each.Began, 5)
            << "begun where the schedule before it ended";
        EXPECT_TRUE(data.LapsedSchedules.empty()) << "the schedule before it ran out in its time";
        const DateTime began = calendar->ActiveSchedule()->StartTime();
        Walk({{each.Path.back().Second - 1800}});
        EXPECT_EQ(calendar->ActiveSchedule()->StartTime(), began) << "set back from there, it runs on";
    }
}

/// Two minutes ahead in front of the player and played there for half an hour, the clock is set back below where it
/// jumped from: it is put right over the jump, and a schedule begun after it began two minutes earlier. Settled so, it
/// stays there while the clock is behind, however often the calendar looks and however the clock steps, and once the
/// clock is put right it is where it would be had the clock never moved.
TEST_F(CalendarTest, AScheduleBegunAfterAJumpAheadMovesOnceWhenTheClockIsSetBackBelowTheJump)
{
    constexpr double day = 86400, years = 3652 * day, jump = 120;
    // Moved by `by` from `from` in forty steps, five each second, in front of the player.
    const auto steps = [](double from, double by) {
        std::vector<Leg> legs;
        for (int step = 1; step <= 40; ++step)
            legs.push_back({from + by * step / 40 + 0.2 * step, false, 0.2});
        return legs;
    };
    struct Case
    {
        const char* Name;
        std::vector<Leg> Path;
        /// Whether the path brings the clock to the time that passed.
        bool PutRight = false;
    };
    for (const Case& each :
         {Case{"a day back in front of the player, played there", Then({{-day}}, Run(-day, 600 - day))},
          {"ten years and a day back in the background, small steps back and on, a day and ten years forward to the "
           "time that passed",
           Then(Then(Then({{-years, true}, {-years - day, true}}, steps(-years - day, -2000)),
                     steps(-years - day - 1992, 2000)),
                {{-years - 103}, {-103}}),
           true}})
    {
        SCOPED_TRACE(each.Name);
        OpenPlannedAfterAJump(jump, 1800);
        ASSERT_EQ(NextEventIn(), 600);
        // Read two minutes ahead, and settled once.
        double furthest = 0;
        Walk(each.Path, [&](const Leg&) {
            const double moved = (calendar->ActiveSchedule()->StartTime() - start).TotalSeconds() + jump;
            furthest = std::abs(moved) > std::abs(furthest) ? moved : furthest;
        });
        EXPECT_NEAR(furthest, 0, 5) << "moved by as much again";
        ASSERT_TRUE(data.LapsedSchedules.empty());
        if (!each.PutRight)
            continue;
        ASSERT_TRUE(NextEventIn());
        EXPECT_NEAR(*NextEventIn(), 600 - jump - elapsed, 60);
    }
}

/// The same with the schedule begun a minute after the jump, and forty minutes played above it before the set-back: it
/// began two minutes earlier than the clock read, while the clock is behind and once it is put right, in front of the
/// player or between runs.
TEST_F(CalendarTest, AScheduleBegunRightAfterAShortJumpAheadBeganAsMuchEarlierWhenTheClockIsSetBackBelowTheJump)
{
    constexpr double day = 86400, jump = 120;
    for (const bool reopens : {false, true})
    {
        SCOPED_TRACE(reopens ? "put right between runs" : "put right in front of the player");
        OpenPlannedAfterAJump(jump, 60);
        const auto moved = [&] { return (calendar->ActiveSchedule()->StartTime() - start).TotalSeconds(); };
        Walk(Then(Then(Run(0, 2400), {{2400 - day}}), Run(2400 - day, 3000 - day)));
        EXPECT_NEAR(moved(), -jump, 5) << "behind";
        if (reopens)
            ComeBackAt(3000 - jump + 1, true);
        else
            Walk({{3000 - jump + 1}});
        EXPECT_NEAR(moved(), -jump, 5) << "put right";
        RunClockTo(3000 - jump + 61);
        EXPECT_NEAR(moved(), -jump, 5) << "a minute on";
        ASSERT_TRUE(data.LapsedSchedules.empty());
        ASSERT_TRUE(NextEventIn());
        EXPECT_NEAR(*NextEventIn(), 6000 - jump - elapsed, 5);
    }
}

/// The schedules made while the clock ran ahead stood in time that did not pass: once the clock is put right and the
/// schedule that they replaced comes back, the stretch of time that it covers has one prize, whichever of them paid it.
TEST_F(CalendarTest, AScheduleThatComesBackPaysNoPrizeForItsTimeOnceOneWasPaidThere)
{
    constexpr double day = 86400, years = 3652 * day;
    enum class Payer
    {
        None,
        Original,
        Replacing
    };
    struct Leg
    {
        double Second;
        /// Jumped to in the background, or between runs.
        bool Away = false, Reopens = false;
    };
    struct Case
    {
        const char* Name;
        Leg Ahead, Back;
        /// Which schedule paid its prize before the clock was put right.
        Payer Paid;
        /// Where the clock jumps once more before it is put right, leaving the schedule that paid behind too.
        std::optional<Leg> FurtherAhead = std::nullopt;
    };
    for (const Case& each :
         {Case{"paid ahead, in front of the player", {day}, {700}, Payer::Replacing},
          {"paid ahead, having gone there in the background", {day, true}, {700}, Payer::Replacing},
          {"paid ahead, having gone there between runs", {day, true, true}, {700}, Payer::Replacing},
          {"paid ahead, put right between runs", {day}, {700, true, true}, Payer::Replacing},
          {"paid ahead, put right in the background", {day}, {700, true}, Payer::Replacing},
          {"paid ahead, then further ahead", {day}, {700}, Payer::Replacing, Leg{years}},
          {"paid ahead, then further ahead between runs",
           {day},
           {700, true, true},
           Payer::Replacing,
           Leg{years, true, true}},
          {"paid before the clock ran ahead", {day}, {700}, Payer::Original},
          {"paid before the clock ran ahead, put right between runs",
           {day, true, true},
           {700, true, true},
           Payer::Original},
          {"not paid before the clock was put right", {day}, {700}, Payer::None},
          {"not paid before the clock was put right between runs", {day, true, true}, {700, true, true}, Payer::None}})
    {
        SCOPED_TRACE(each.Name);
        const auto travel = [this](const Leg& leg) {
            if (leg.Reopens)
            {
                calendar.Reset();
                data = FromStoredJson<SportsCalendarData>(ToJson(data), "The save");
            }
            if (leg.Away)
                ComeBackAt(leg.Second, leg.Reopens);
            else
                PlayUntil(leg.Second);
        };
        settings.PrizeRequirementRatio = 0.1f; // the first event accepted pays
        elapsed = 0;
        KeepCount();
        Plan({600, 3000, 6000});
        data.LapsedSchedules.clear();
        Open();
        const int before = Gems().Current();
        PlayUntil(100);
        if (each.Paid == Payer::Original)
        {
            RunClockTo(601);
            calendar->TriggerAvailableEvent();
            ASSERT_EQ(Gems().Current() - before, 7);
        }

        travel(each.Ahead);
        ASSERT_GT(calendar->ActiveSchedule()->StartTime(), start) << "a schedule is made ahead";
        if (each.Paid == Payer::Replacing)
        {
            // The clock moved on again, to the next event there: played up to it instead, that time would have passed,
            // and the clock put right to 700 s would be set back below it.
            ASSERT_TRUE(NextEventIn());
            PlayUntil(elapsed + *NextEventIn() + 1);
            calendar->TriggerAvailableEvent();
            ASSERT_EQ(Gems().Current() - before, 7);
        }
        if (each.FurtherAhead)
        {
            travel(*each.FurtherAhead);
            ASSERT_EQ(data.LapsedSchedules.size(), 2u) << "the schedule that paid has lapsed in its turn";
        }

        travel(each.Back);
        ASSERT_EQ(calendar->ActiveSchedule()->StartTime(), start) << "the schedule that was replaced comes back";
        for (const int second : {3001, 6001})
        {
            RunClockTo(second);
            calendar->TriggerAvailableEvent();
        }
        ASSERT_EQ(calendar->ActiveSchedule()->StartTime(), start);
        EXPECT_EQ(First().BoostTriggered(), each.Paid == Payer::Original);
        EXPECT_EQ(Gems().Current() - before, 7) << "one prize for the stretch of time, and that one owed";
    }
}

TEST_F(CalendarTest, SchedulesAreSpacedAndDrawnAmongBuiltVenues)
{
    Session().Player->WalletsManager.GetActiveSoftCurrencyWallet().Earn(Number(1e9), CurrencyEarnSource::Hack);
    City().BuildEntity(WorkstationId::Workstation2);
    const CalendarScheduleDataFactory factory(*this, RandomProvider::Instance(), settings, EventFactory());
    std::set<size_t> counts;
    std::set<WorkstationId> venues;
    for (int draw = 0; draw < 50; ++draw)
    {
        const CalendarScheduleData schedule = factory.CreateSchedule(0);
        counts.insert(schedule.EventsData.size());
        DateTime previous = start;
        for (const CalendarEventData& event : schedule.EventsData)
        {
            venues.insert(event.WorkstationId);
            EXPECT_GE((event.StartTime - std::exchange(previous, event.StartTime)).TotalSeconds(), 1199.9);
            EXPECT_EQ(std::fmod(event.BoostData.Multiplier, 0.5f), 0);
            EXPECT_EQ(std::fmod(event.BoostData.Duration, 10.f), 0);
        }
        EXPECT_LE(previous, start.AddSeconds(9000.1));
    }
    EXPECT_EQ(counts, (std::set<size_t>{2, 3, 4}));
    EXPECT_EQ(venues, (std::set{WorkstationId::Workstation1, WorkstationId::Workstation2}));
    EXPECT_EQ(CalendarEventDataFactory::RoundToClosestN(115, 10), 120);
    EXPECT_EQ(CalendarEventDataFactory::RoundToClosestN(114.99, 10), 110);
    // Past what settings may hold, the rounding stops at the limits of an int.
    EXPECT_EQ(CalendarEventDataFactory::RoundToClosestN(1e11, 10), std::numeric_limits<int>::max());
    EXPECT_EQ(CalendarEventDataFactory::RoundToClosestN(2147483645, 10), std::numeric_limits<int>::max());
}

TEST_F(CalendarTest, AnEventIsOpenThroughItsWindowAndStartsItsOwnBoostOnce)
{
    TimedBoostManager& boosts = *Session().TimedBoostManager;
    for (const CalendarEventType type : EnumValues<CalendarEventType>())
    {
        elapsed = 0;
        happened.clear();
        boosts.RoundTimeBoost().ClearAllBoosts();
        boosts.IncomeBoost().ClearAllBoosts();
        Plan({100}, type);
        Open();
        EXPECT_THROW(First().Trigger(), InvalidOperationError);
        PlayUntil(100);
        PlayUntil(400);
        calendar->TriggerAvailableEvent();
        EXPECT_THROW(First().Trigger(), InvalidOperationError);

        EXPECT_EQ(boosts.IncomeBoost().IsAnyWorkstationBoostActive(MapId::Map0, WorkstationId::Workstation1),
                  type == CalendarEventType::Income);
        EXPECT_EQ(boosts.RoundTimeBoost().GetTotalMultiplier(MapId::Map0, WorkstationId::Workstation1),
                  type == CalendarEventType::RoundTime ? 3 : 1);
        EXPECT_EQ(boosts.GuestRateBoost().GetTotalMultiplier(MapId::Map0),
                  type == CalendarEventType::GuestRate ? 3 : 1);
        PlayUntil(459);
        EXPECT_EQ(First().State(), CalendarEventState::InProgress);
        PlayUntil(460);
        EXPECT_EQ(happened, "available accepted over ");
    }
}

TEST_F(CalendarTest, AMissedEventExpiresOrAcceptsItself)
{
    for (const bool autoAccept : {false, true})
    {
        elapsed = 0;
        happened.clear();
        settings.AutoAccept = autoAccept;
        Plan({100});
        Open();
        for (const int second : {100, 401, 600})
            PlayUntil(second);
        EXPECT_EQ(happened, autoAccept ? "available accepted " : "available over ");
    }
}

TEST_F(CalendarTest, ComingBackReplacesTheWindowOnceUnlessTheNextEventIsNear)
{
    struct Case
    {
        std::vector<int> Starts;
        int Return, WindowEnd;
    };
    for (const Case& each : {Case{{10, 7210}, 600, 780},
                             {{10, 7210}, 60, 240},
                             {{10, 7210}, 5410, 310},
                             {{10}, 2109, 2289},
                             {{10}, 2110, 310}})
        for (const bool restarts : {false, true})
        {
            Plan(each.Starts);
            elapsed = restarts ? each.Return : 0;
            Open();
            elapsed = each.Return;
            if (!restarts)
                ApplicationSession::PauseNotifier->OnPause.Raise(false);
            elapsed += 20;
            ApplicationSession::PauseNotifier->OnPause.Raise(false);
            EXPECT_EQ(First().AcceptEndTime(), start.AddSeconds(each.WindowEnd)) << each.Return;
        }
}

TEST_F(CalendarTest, AStoredMomentAtEitherEndOfTimeLeavesTheCalendarWorking)
{
    struct Case
    {
        /// The event whose start is damaged, or none for the schedule's own start.
        std::optional<size_t> Event;
        /// A date of the wrong kind reads as the first moment there is.
        std::string Stored;
        size_t EventsKept;
    };
    for (const Case& each : {Case{1, "soon", 1}, Case{std::nullopt, "soon", 2}, Case{1, "9999-12-31T23:59:59Z", 2},
                             Case{std::nullopt, "9999-12-31T23:59:59Z", 0}, Case{0, "0001-01-01T00:00:00Z", 1}})
    {
        const std::string name = each.Stored + (each.Event ? " at an event" : " at the schedule");
        Plan({10, 7210});
        Value stored = WriteValue(data);
        Value& schedule = *stored.Find("activeSchedule");
        (each.Event ? schedule.Find("eventsData")->Items().at(*each.Event) : schedule).Set("startTime", each.Stored);
        data = FromStoredJson<SportsCalendarData>(stored.ToJson(), "The save");
        ASSERT_EQ(data.ActiveSchedule->EventsData.size(), each.EventsKept) << name;

        elapsed = 600;
        Open();
        ASSERT_TRUE(calendar->ActiveSchedule()) << name;
        PlayUntil(elapsed + 20000);
        ASSERT_TRUE(calendar->ActiveSchedule()) << name;
    }

    // A schedule drawn in the last hour of time, its events squeezed against the end, is read as it was kept.
    const DateTime lastHour(9999, 12, 31, 23, 0, 0, DateTimeKind::Utc);
    Plan({10, 7210});
    data.ActiveSchedule->StartTime = lastHour;
    data.ActiveSchedule->EventsData[0].StartTime = lastHour.AddSeconds(10);
    data.ActiveSchedule->EventsData[1].StartTime = DateTime::MaxValue;
    const int warned = CountLogged("The save");
    const SportsCalendarData read = FromStoredJson<SportsCalendarData>(ToJson(data), "The save");
    EXPECT_EQ(ToJson(read), ToJson(data));
    EXPECT_EQ(CountLogged("The save"), warned);
}

TEST_F(CalendarTest, AStoredEventOfAKindThatTheCalendarHasNotIsLeftOut)
{
    // A number that is no whole number at all is of the wrong kind, and reads as the first kind. An event at no venue
    // that the calendar draws events at, in no city or at the entrance, has nothing to show it by.
    for (const auto& [field, kind, kept] : {std::tuple{"eventType", Value(3), 1u},
                                            {"eventType", Value(-1), 1u},
                                            {"eventType", Value(2147483648), 1u},
                                            {"eventType", Value(1e300), 2u},
                                            {"workstationId", Value(0), 1u},
                                            {"workstationId", Value(1), 1u},
                                            {"workstationId", Value(99), 1u},
                                            {"mapId", Value(9), 1u},
                                            {"mapId", Value(-1), 1u}})
    {
        SCOPED_TRACE(field);
        elapsed = 0;
        Plan({10, 7210});
        Value stored = WriteValue(data);
        stored.Find("activeSchedule")->Find("eventsData")->Items().at(0).Set(field, kind);
        data = FromStoredJson<SportsCalendarData>(stored.ToJson(), "The save");
        ASSERT_EQ(data.ActiveSchedule->EventsData.size(), kept) << kind.ToJson();
        EXPECT_EQ(data.ActiveSchedule->EventsData.back().StartTime, start.AddSeconds(7210)) << kind.ToJson();

        happened.clear();
        Open();
        PlayUntil(7300);
        EXPECT_THAT(happened, testing::EndsWith("available ")) << kind.ToJson();
    }
}

TEST_F(CalendarTest, ThePrizeIsPaidAtTheRequiredCountAndNeverAgain)
{
    for (const auto& [ratio, count, required] : {std::tuple{0.6f, 5, 3}, {0.59f, 5, 2}, {0.1f, 3, 1}, {0.7f, 10, 7}})
    {
        settings.PrizeRequirementRatio = ratio;
        Plan(std::vector(count, 0));
        const int before = Gems().Current();
        for (int accepted = 1; accepted <= count; ++accepted)
        {
            Open();
            calendar->TriggerAvailableEvent();
            EXPECT_EQ(Gems().Current() - before, accepted >= required ? 7 : 0) << ratio << ", " << accepted;
        }
    }
}

TEST_F(CalendarTest, ThePrizeOfASchedulePaidOnceStaysPaidWhenTheRequiredShareRises)
{
    settings.PrizeRequirementRatio = 0.4f;
    Plan(std::vector(5, 0));
    const int before = Gems().Current();
    for (int accepted = 1; accepted <= 5; ++accepted)
    {
        if (accepted == 3)
            settings.PrizeRequirementRatio = 0.8f; // a fetch between two starts
        Open();
        calendar->TriggerAvailableEvent();
        EXPECT_EQ(Gems().Current() - before, accepted >= 2 ? 7 : 0) << accepted;
    }
}

TEST_F(CalendarTest, TheTutorialComesFirstAndThenOneScheduleEachCycle)
{
    data.WasTutorialScheduleTriggered = false;
    Open();
    EXPECT_FALSE(calendar->ActiveSchedule());

    const int gems = Gems().Current();
    calendar->CreateTutorialSchedule();
    EXPECT_EQ(First().RemainingTimeToAvailable().TotalSeconds(), 40);
    PlayUntil(5000);
    calendar->TriggerAvailableEvent();
    PlayUntil(5059);
    EXPECT_TRUE(calendar->ActiveSchedule()->IsTutorial());
    EXPECT_EQ(Gems().Current(), gems);

    for (const auto& [second, began] : {std::pair{5060, 5060}, {15059, 5060}, {15060, 15060}})
    {
        PlayUntil(second);
        EXPECT_EQ(calendar->ActiveSchedule()->StartTime(), start.AddSeconds(began));
    }

    City().OnNewMapUnlock.Raise(MapId::Map1);
    EXPECT_FALSE(data.ActiveSchedule);
    EXPECT_FALSE(First().Available());
}

/// The first city's lesson may hand out the tutorial's schedule after the next city has been reached, whose venues the
/// regular schedules then use.
TEST_F(CalendarTest, TheTutorialEventStaysAtTheFirstVenueOfTheFirstCityOnceTheNextCityIsReached)
{
    GameSession::Current()->ChangeGameContext(MapId::Map1);
    ASSERT_TRUE(StepUntilCityIsOpen());
    SportsCalendarData& saved = Session().SaveData().GameSessionData.SportsCalendar;
    saved.ActiveSchedule = nullptr;
    saved.WasTutorialScheduleTriggered = true;
    GameSession::Current()->ChangeGameContext(MapId::Map0);
    ASSERT_TRUE(StepUntilCityIsOpen());

    CalendarModel& calendar = *GameContext::Current()->CalendarManager->Model;
    for (const auto& event : calendar.ActiveSchedule()->Events())
        EXPECT_EQ(event->MapId(), MapId::Map1);

    calendar.CreateTutorialSchedule();
    ASSERT_TRUE(calendar.ActiveSchedule()->IsTutorial());
    const CalendarEventModel& event = *calendar.ActiveSchedule()->Events().at(0);
    EXPECT_EQ(event.MapId(), MapId::Map0);
    EXPECT_EQ(event.WorkstationId(), WorkstationId::Workstation1);
    EXPECT_EQ(event.Type(), CalendarEventType::Income);
    EXPECT_EQ(event.BoostMultiplier(), 2);
    EXPECT_EQ(event.BoostDuration(), 60);
    const CalendarEventTextsData texts = CalendarEventTextsData::Load();
    EXPECT_THAT(texts.Of(MapId::Map0, WorkstationId::Workstation1).Titles,
                testing::Contains(saved.ActiveSchedule->EventsData.at(0).Title.Name));
}

TEST_F(CalendarTest, AnEventWhoseBoostHasRunIsDoneWithWhileItsWindowIsStillOpen)
{
    settings.TimeToAccept = 1800;
    Plan({0, 150});
    Open();
    calendar->TriggerAvailableEvent();
    PlayUntil(70);
    ASSERT_TRUE(First().IsOver());

    // The list shows only the event to come.
    const MapSettings& looks = MapSettings::Load(MapId::Map0);
    const CalendarUIController screen(*calendar,
                                      CalendarViewFactory::CreateLazyCalendarUIView(Hud().FullScreenUIContainer), looks,
                                      *Session().UIManager->ItemEarnedFeedback);
    calendar->Interact();
    const auto& cards = CalendarViewFactory::Create(*Hud().FullScreenUIContainer).ScheduleView->EventViews;
    ASSERT_EQ(cards.size(), 2);
    EXPECT_FALSE(cards[0]->GetNode().IsActiveInHierarchy());
    EXPECT_TRUE(cards[1]->GetNode().IsActiveInHierarchy());

    // The button counts down to it, 80 seconds ahead.
    OpenCalendarButton& button = *Hud().OpenCalendarButton;
    button.SetActive(true);
    const OpenCalendarButtonUIController countdown(*calendar, button, looks, *this);
    const Node& shown = *Scenes::FindNode("CalendarButton/Countdown");
    EXPECT_TRUE(shown.IsActiveInHierarchy());
}

}
}
