#include "app/session/game_session.h"
#include "city/management/management_center.h"
#include "economy/ids/tutorial_step_state_provider.h"
#include "economy/rewards/reward_fulfillment.h"
#include "economy/wallets/player.h"
#include "engine/core/clock.h"
#include "engine/core/record.h"
#include "events/cards/card_collection_model.h"
#include "events/cards/collectible_card_manager.h"
#include "events/mascot/find_tobbin_model.h"
#include "foundation/timers/coroutine_runner.h"
#include "services/analytics/play_counters.h"
#include "support/game_test.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Fennowick
{
namespace
{

/// A hunt of its own in a running first city: three mascots in a cycle of 20 seconds, the first at once.
class MascotHuntTest : public GameTest, public ITutorialStepStateProvider
{
protected:
    MascotHuntTest()
    {
        Launch();
        FindTobbinSettings settings = *RemoteTobbinSettings::Instance().Value();
        settings.SpawnTimers = {{0, 0}, {2, 2}};
        settings.MaxTobbinsPerCycle = 3;
        settings.CycleDuration = 20;
        RemoteTobbinSettings::Instance().Replace(settings);
    }

    bool WasStepTriggered(TutorialStepId) const override { return taught; }
    bool IsStepInProgress(TutorialStepId) const override { return false; }
    bool IsStepComplete(TutorialStepId) const override { return taught; }

    static GameSession& Session() { return *GameSession::Current(); }

    static void BuildThirdVenue()
    {
        Session().Player->WalletsManager.GetActiveSoftCurrencyWallet().Earn(Number(1e9), CurrencyEarnSource::Hack);
        for (const WorkstationId venue : {WorkstationId::Workstation2, WorkstationId::Workstation3})
            Session().ManagementCenterWrapper->Current()->BuildEntity(venue);
    }

    void StartHunt()
    {
        const GameSession& session = Session();
        hunt = FindTobbinModelFactory::Create(data, *session.ManagementCenterWrapper, *session.MapModelWrapper,
                                              *session.CollectibleCardManager->CardDatabase, *session.Analytics, *this,
                                              TobbinHuntServices{*session.CollectibleCardManager->Model,
                                                                 session.Player->WalletsManager.HardCurrencyWallet(),
                                                                 *session.CoroutineRunner});
        heard += hunt->OnSpawn.Subscribe([this] { ++spawns; });
        heard += hunt->OnFeatureEnabled.Subscribe([this] { ++openings; });
        hunt->Initialize();
    }

    static void UseCycleOf(float seconds)
    {
        FindTobbinSettings settings = *RemoteTobbinSettings::Instance().Value();
        settings.CycleDuration = seconds;
        RemoteTobbinSettings::Instance().Replace(settings);
    }

    static void Jump(std::chrono::seconds by) { WallClock::FollowFramesFrom(WallClock::UtcNow() + by); }
    /// How far the clock is behind: a cycle's moments move back with it, as a boost's do.
    static TimeSpan Behind() { return DateTimeProvider::Instance().Behind(); }
    /// Within a millisecond: the count of what the clock is behind is read a frame apart from where the cycle followed
    /// it.
    static void ExpectNear(DateTime actual, DateTime want, const char* what)
    {
        EXPECT_NEAR((actual - want).TotalSeconds(), 0, 1e-3) << what;
    }

    /// Jumps by `by`, while the player is away when `away` says so, and reads the clock once.
    void JumpWhile(std::chrono::seconds by, bool away)
    {
        DateTimeProvider::Instance().Away(away);
        Jump(by);
        DateTimeProvider::Instance().Away(false);
        StepSeconds(1.1);
    }

    /// A hunt begun afresh whose cycle has run for 500 s; then the clock jumps `ahead`, over its end, and the next
    /// begins ahead. When the first began.
    DateTime BeginNextAheadOverTheEnd(std::chrono::seconds ahead, bool away)
    {
        data = {};
        hunt = {};
        StartHunt();
        StepSeconds(1.1);
        const DateTime first = data.CycleStartTimerUTC;
        StepSeconds(500);
        JumpWhile(ahead, away);
        return first;
    }

    /// A hunt begun afresh, with the first mascot found: when its cycle began.
    /// Whether the cycle that runs is the one begun at `first`, come back, or another, as `same` says.
    /// The cycle that runs is the one begun at `first`, or not. It follows what the clock is behind, which the count
    /// tells to within a few of its readings; one begun afresh begins where the clock reads then.
    void ExpectCycleFrom(DateTime first, bool same) const
    {
        if (same)
            EXPECT_LE(std::abs((data.CycleStartTimerUTC - first).TotalSeconds()), 2.5)
                << "the cycle begun at " << ToJson(first) << " runs from " << ToJson(data.CycleStartTimerUTC);
        else
            EXPECT_NE(data.CycleStartTimerUTC, first);
    }

    DateTime HuntWithAFind()
    {
        data = {};
        hunt = {};
        StartHunt();
        EXPECT_TRUE(StepUntil([this] { return hunt->IsTobbinActive(); }, 4));
        if (hunt->IsTobbinActive())
            hunt->ActiveTobbin()->Interact();
        return data.CycleStartTimerUTC;
    }

    /// A jump ahead of `Jump` seconds in front of the player, `Before` seconds of play, a hunt begun afresh, `After`
    /// seconds more, the clock a day back, `Behind` seconds of play there, and the clock put right to the second.
    struct ShortJumpPath
    {
        const char* Name;
        int Jump, Before, After, Behind = 600;
    };
    /// Walks `path`: the cycle began the jump's length earlier than the clock read, and as far again as the clock is
    /// behind once it is set back; the jump's length earlier once
    /// it is put right, and a minute later.
    void Walk(const ShortJumpPath& path)
    {
        SCOPED_TRACE(path.Name);
        using std::chrono::days, std::chrono::seconds;
        StepSeconds(1.1);
        Jump(seconds(path.Jump));
        StepSeconds(path.Before);
        const DateTime read = HuntWithAFind();
        StepSeconds(path.After + 1.1);
        const double earlier = -path.Jump;
        Jump(-days(1));
        StepSeconds(1.1);
        EXPECT_NEAR((data.CycleStartTimerUTC - read).TotalSeconds(), earlier - Behind().TotalSeconds(), 5)
            << "a day back, moved back with the clock";
        StepSeconds(path.Behind);
        Jump(days(1) - seconds(path.Jump));
        StepSeconds(1.1);
        EXPECT_NEAR((data.CycleStartTimerUTC - read).TotalSeconds(), earlier, 5) << "put right";
        StepSeconds(60);
        EXPECT_NEAR((data.CycleStartTimerUTC - read).TotalSeconds(), earlier, 5) << "a minute on";
    }

    FindTobbinSpawnerData data;
    Owned<FindTobbinModel> hunt;
    Subscriptions heard;
    bool taught = true;
    int spawns = 0, openings = 0;
};

TEST_F(MascotHuntTest, OpensOnceTheLessonAndTheThirdVenueAreBothThere)
{
    taught = false;
    StartHunt();
    BuildThirdVenue();
    EXPECT_EQ(data.SpawnedTobbinsInCycle, 0);

    taught = true;
    OnStepCompleted.Raise(TutorialStepId::QuestsUnlock);
    EXPECT_EQ(openings, 0);
    OnStepCompleted.Raise(TutorialStepId::TobbinTutorialStep);
    OnStepCompleted.Raise(TutorialStepId::TobbinTutorialStep);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(spawns, 1);
}

TEST_F(MascotHuntTest, ACycleHoldsItsLimitAndANewOneTakesTheMascotAway)
{
    StartHunt();
    BuildThirdVenue();
    for (int found = 1; found <= 3; ++found)
    {
        ASSERT_TRUE(StepUntil([this] { return hunt->IsTobbinActive(); }, 4));
        // The hunt holds the only references, and drops them inside this call.
        hunt->ActiveTobbin()->Interact();
        EXPECT_FALSE(hunt->ActiveTobbin());
        EXPECT_EQ(spawns, found);
    }
    StepSeconds(4);
    EXPECT_EQ(spawns, 3);
    EXPECT_EQ(Session().Analytics->TotalTobbinsCollected(), 3);
    EXPECT_EQ(AnalyticsEvents("FoundFirstTobbin").size(), 1);
    EXPECT_EQ(AnalyticsEvents("FoundAllTobbins").size(), 1);

    data.CycleStartTimerUTC = DateTime::MinValue;
    StepSeconds(1.1);
    ASSERT_EQ(hunt->FoundTobbinsInCycle(), 0);
    bool removed = false;
    heard += hunt->ActiveTobbin()->OnDestroy.Subscribe([&removed] { removed = true; });
    data.CycleStartTimerUTC = DateTime::MinValue;
    StepSeconds(1.1);
    EXPECT_TRUE(removed);
}

TEST_F(MascotHuntTest, CountsThatTheSaveHoldsAtTheirLimitStayThereAsAMascotIsDrawnAndFound)
{
    constexpr int Most = std::numeric_limits<int>::max();
    data.CycleStartTimerUTC = DateTime::UtcNow();
    data.SpawnedTobbinsInCycle = Most;
    Session().Analytics->SetTotalTobbinsCollected(Most);
    StartHunt();
    BuildThirdVenue();
    ASSERT_TRUE(StepUntil([this] { return hunt->IsTobbinActive(); }, 4));
    EXPECT_EQ(data.SpawnedTobbinsInCycle, Most);
    hunt->ActiveTobbin()->Interact();
    EXPECT_EQ(Session().Analytics->TotalTobbinsCollected(), Most);
    EXPECT_EQ(hunt->FoundTobbinsInCycle(), 1);
}

TEST_F(MascotHuntTest, ACycleBegunWhileTheClockRanAheadEndsInTimeOnceItIsPutRight)
{
    const auto jump = [](int days) { WallClock::FollowFramesFrom(WallClock::UtcNow() + std::chrono::days(days)); };
    StartHunt();
    BuildThirdVenue();
    StepSeconds(1.1);
    jump(3652);
    StepSeconds(1.1);
    for (int found = 1; found <= 3; ++found)
    {
        ASSERT_TRUE(StepUntil([this] { return hunt->IsTobbinActive(); }, 4));
        hunt->ActiveTobbin()->Interact();
    }
    ASSERT_EQ(hunt->FoundTobbinsInCycle(), 3);
    jump(-3652);
    StepSeconds(22);
    EXPECT_EQ(hunt->FoundTobbinsInCycle(), 0) << "a new cycle, not one in ten years";
    EXPECT_TRUE(StepUntil([this] { return hunt->IsTobbinActive(); }, 4));
}

TEST_F(MascotHuntTest, ACycleBegunAfterADayAwayRunsOnWhenTheClockIsSetBackIntoThatDayAndForwardAgain)
{
    // The clock set back into a day that passed in the background, and forward again, shows what it showed when the
    // cycle began: the cycle runs on, with the mascot found in it.
    FindTobbinSettings settings = *RemoteTobbinSettings::Instance().Value();
    settings.CycleDuration = 7200;
    RemoteTobbinSettings::Instance().Replace(settings);
    const auto jump = [](int days) { WallClock::FollowFramesFrom(WallClock::UtcNow() + std::chrono::days(days)); };
    StartHunt();
    BuildThirdVenue();
    StepSeconds(1.1);
    DateTimeProvider::Instance().Away(true);
    jump(1);
    DateTimeProvider::Instance().Away(false);
    StepSeconds(1.1);
    ASSERT_TRUE(StepUntil([this] { return hunt->IsTobbinActive(); }, 4));
    hunt->ActiveTobbin()->Interact();
    ASSERT_EQ(hunt->FoundTobbinsInCycle(), 1);
    jump(-1);
    StepSeconds(1.1);
    jump(1);
    StepSeconds(1.1);
    EXPECT_EQ(hunt->FoundTobbinsInCycle(), 1) << "the cycle runs on";
}

/// A cycle that ran out only as the clock jumped a day ahead over its end, in front of the player or in the background,
/// with one mascot found in it and `FoundAhead` found in the cycle begun ahead.
struct LapsedCycleCase
{
    const char* Name;
    bool Background;
    int FoundAhead;

    friend void PrintTo(const LapsedCycleCase& each, std::ostream* out) { *out << each.Name; }
};

class MascotCycleLapseTest : public MascotHuntTest, public ::testing::WithParamInterface<LapsedCycleCase>
{
protected:
    void Jump(int days) const
    {
        if (GetParam().Background)
            DateTimeProvider::Instance().Away(true);
        WallClock::FollowFramesFrom(WallClock::UtcNow() + std::chrono::days(days));
        if (GetParam().Background)
            DateTimeProvider::Instance().Away(false);
    }

    void FindOne()
    {
        ASSERT_TRUE(StepUntil([this] { return hunt->IsTobbinActive(); }, 4));
        hunt->ActiveTobbin()->Interact();
    }
};

TEST_P(MascotCycleLapseTest, ComesBackWithItsFindsWhenTheClockIsPutRightBeforeItsEndAndIsOverOncePassed)
{
    StartHunt();
    BuildThirdVenue();
    FindOne();
    const DateTime start = data.CycleStartTimerUTC;
    ASSERT_TRUE(data.TobbinData);
    const DateTime due = data.TobbinData->SpawnTimeUTC;
    StepSeconds(1.1);
    Jump(1);
    StepSeconds(1.1);
    ASSERT_EQ(hunt->FoundTobbinsInCycle(), 0) << "a cycle begun ahead";
    for (int found = 0; found < GetParam().FoundAhead; ++found)
        FindOne();
    const int paid = Session().Analytics->TotalTobbinsCollected();

    Jump(-1);
    StepSeconds(1.1);
    // The same cycle, with its time left; the finds made in the cycle begun ahead were made in its time.
    EXPECT_EQ(data.CycleStartTimerUTC, start);
    const int found = std::min(1 + GetParam().FoundAhead, 3);
    EXPECT_EQ(hunt->FoundTobbinsInCycle(), found);
    if (found < 3)
    {
        ASSERT_TRUE(data.TobbinData);
        EXPECT_EQ(data.TobbinData->SpawnTimeUTC, due) << "the next mascot is due when he was";
    }
    for (int more = found; more < 3; ++more)
        FindOne();
    StepSeconds(4);
    EXPECT_FALSE(hunt->IsTobbinActive());
    EXPECT_EQ(Session().Analytics->TotalTobbinsCollected(), paid + 3 - found) << "three finds in the cycle's time";

    // Seen to pass its end, it is over, and stays so when the clock jumps again.
    StepSeconds(20);
    EXPECT_EQ(hunt->FoundTobbinsInCycle(), 0);
    const DateTime next = data.CycleStartTimerUTC;
    EXPECT_GT(next, start);
    Jump(1);
    StepSeconds(1.1);
    Jump(-1);
    StepSeconds(1.1);
    EXPECT_EQ(data.CycleStartTimerUTC, next);
    EXPECT_EQ(hunt->FoundTobbinsInCycle(), 0);
}

INSTANTIATE_TEST_SUITE_P(MascotHuntTest, MascotCycleLapseTest,
                         ::testing::Values(LapsedCycleCase{"InFrontOfThePlayer", false, 0},
                                           LapsedCycleCase{"InTheBackground", true, 0},
                                           LapsedCycleCase{"WithAFindAhead", false, 1},
                                           LapsedCycleCase{"WithAllFoundAhead", true, 3}),
                         [](const auto& info) { return std::string(info.param.Name); });

/// Set back past where the clock jumped from, in one step, the clock stands for time in that jump: the cycle that ran
/// out there comes back with its find, and waits as long again as the clock is behind.
TEST_F(MascotHuntTest, ACycleThatRanOutAheadComesBackWhenTheClockIsSetBackPastWhereItJumpedFrom)
{
    UseCycleOf(7200);
    BuildThirdVenue();
    for (const bool background : {false, true})
    {
        const TimeSpan begunBehind = Behind();
        const DateTime first = HuntWithAFind();
        StepSeconds(1.1);
        Jump(std::chrono::days(1));
        StepSeconds(1.1);
        ASSERT_GT(data.CycleStartTimerUTC, first);
        if (background)
            DateTimeProvider::Instance().Away(true);
        Jump(-std::chrono::days(1) - std::chrono::hours(1));
        if (background)
            DateTimeProvider::Instance().Away(false);
        StepSeconds(1.1);
        ExpectNear(data.CycleStartTimerUTC, first - (Behind() - begunBehind),
                   background ? "in the background" : "in front");
        EXPECT_EQ(hunt->FoundTobbinsInCycle(), 1) << background;
    }
}

/// Begun while the clock is set back, a cycle has its real length once the clock comes forward again: in one step or
/// two, in front of the player or in the background, had the clock never moved.
TEST_F(MascotHuntTest, ACycleBegunWhileTheClockIsSetBackKeepsItsLengthWhenTheClockComesForward)
{
    UseCycleOf(28800);
    BuildThirdVenue();
    using std::chrono::seconds;
    struct Case
    {
        const char* Name;
        int Back;
        bool Away;
        int Steps = 1;
        /// Set back while the player is away, rather than in front of them.
        bool BackAway = false;
    };
    const auto left = [this] {
        return (data.CycleStartTimerUTC.AddSeconds(28800) - DateTimeProvider::Instance().UtcNow()).TotalSeconds();
    };
    for (const Case& each :
         {Case{"ten minutes back, forward in front of the player", 600, false},
          {"an hour back, forward in front of the player", 3600, false},
          {"two minutes back, forward in front of the player", 120, false},
          {"ten minutes back, forward in the background", 600, true},
          {"ten minutes back, forward in two steps", 600, false, 2},
          {"three hours back, forward in front of the player", 10800, false},
          {"an hour back in the background, forward in the background", 3600, true, 1, true},
          {"ten minutes back in the background, forward in front of the player", 600, false, 1, true}})
    {
        SCOPED_TRACE(each.Name);
        JumpWhile(-seconds(each.Back), each.BackAway);
        StepSeconds(600);
        HuntWithAFind();
        StepSeconds(1.1);
        const double before = left();
        for (int step = 0; step < each.Steps; ++step)
            JumpWhile(seconds(each.Back / each.Steps), each.Away);
        EXPECT_NEAR(left(), before - 1.1 * each.Steps, 5) << "forward again";
        StepSeconds(600);
        EXPECT_NEAR(left(), before - 1.1 * each.Steps - 600, 5) << "ten minutes on";
    }
}

/// So too with a cycle begun while the clock was behind, whose end lies in time seen before: the jump over it first
/// made up for what the clock was behind, and began below the time that the clock stood for.
TEST_F(MascotHuntTest, ACycleBegunWhileTheClockWasBehindComesBackWhenTheClockIsSetBackPastWhereItJumpedFrom)
{
    UseCycleOf(7200);
    BuildThirdVenue();
    StepSeconds(1.1);
    Jump(-std::chrono::hours(3));
    StepSeconds(1.1);
    ASSERT_GT(Behind(), TimeSpan::FromHours(2));
    const TimeSpan begunBehind = Behind();
    const DateTime first = HuntWithAFind();
    StepSeconds(1.1);
    Jump(std::chrono::days(1));
    StepSeconds(1.1);
    ASSERT_GT(data.CycleStartTimerUTC, first);
    ASSERT_EQ(data.LapsedCycles.size(), 1u);
    Jump(-std::chrono::days(1) - std::chrono::minutes(30));
    StepSeconds(1.1);
    ExpectNear(data.CycleStartTimerUTC, first - (Behind() - begunBehind), "moved back with the clock");
    EXPECT_EQ(hunt->FoundTobbinsInCycle(), 1);
}

/// A cycle comes back only into the jump that its end was lost in: a jump made later over the same time, when it had
/// given way already, passed nothing of its own.
TEST_F(MascotHuntTest, ACycleThatRanOutInADayAwayStaysOverInAJumpMadeAfterItGaveWay)
{
    FindTobbinSettings settings = *RemoteTobbinSettings::Instance().Value();
    settings.CycleDuration = 7200;
    RemoteTobbinSettings::Instance().Replace(settings);
    const auto jump = [](int days) { WallClock::FollowFramesFrom(WallClock::UtcNow() + std::chrono::days(days)); };
    const auto findOne = [this] {
        ASSERT_TRUE(StepUntil([this] { return hunt->IsTobbinActive(); }, 4));
        hunt->ActiveTobbin()->Interact();
    };
    StartHunt();
    BuildThirdVenue();
    findOne();
    const DateTime first = data.CycleStartTimerUTC;
    StepSeconds(1.1);
    DateTimeProvider::Instance().Away(true);
    jump(1);
    DateTimeProvider::Instance().Away(false);
    StepSeconds(1.1);
    const DateTime second = data.CycleStartTimerUTC;
    ASSERT_GT(second, first);
    ASSERT_EQ(data.LapsedCycles.size(), 1u);
    // Ten years back and forward again: the clock jumped over those years, and over the first cycle's end, while it
    // was behind.
    jump(-3652);
    StepSeconds(1.1);
    jump(3652);
    StepSeconds(1.1);
    findOne();
    findOne();
    ASSERT_EQ(hunt->FoundTobbinsInCycle(), 2);
    ASSERT_TRUE(data.TobbinData);
    const DateTime due = data.TobbinData->SpawnTimeUTC;
    ASSERT_TRUE(DateTimeProvider::Instance().JumpedOverAll(DateTimeProvider::Instance().UtcNow().AddDays(-3651),
                                                           first.AddSeconds(7200)));

    jump(-3652);
    StepSeconds(1.1);
    ExpectNear(data.CycleStartTimerUTC, second - Behind(), "set back into the years jumped over");
    EXPECT_EQ(hunt->FoundTobbinsInCycle(), 2);
    jump(3652);
    StepSeconds(1.1);
    EXPECT_EQ(data.CycleStartTimerUTC, second) << "put right";
    EXPECT_EQ(hunt->FoundTobbinsInCycle(), 2);
    ASSERT_TRUE(data.TobbinData);
    EXPECT_EQ(data.TobbinData->SpawnTimeUTC, due) << "the next mascot is due when he was";
}

/// Into a jump made before it gave way, below play that lies between that jump and the one that its end was lost in,
/// the clock is back in the jump over its end, read in pieces, when that play fits in the time since the jump that it
/// is in now began: the cycle comes back, whether the clock is put right or back only part of the way. Not so below
/// more play than that, real time that the cycle ran through, where the clock shows time that it did not lose the
/// cycle in; nor with a cycle kept by a save that did not note where the jump over its end began, which any jump may
/// have been.
TEST_F(MascotHuntTest, ACycleComesBackInAnEarlierJumpAcrossPlayThatFitsInTheTimeSinceThatJump)
{
    UseCycleOf(7200);
    BuildThirdVenue();
    struct Case
    {
        const char* Name;
        double Play;
        bool Noted;
        std::chrono::seconds Back;
        bool ComesBack;
    };
    using std::chrono::hours, std::chrono::minutes;
    for (const Case& each : {
             Case{"seconds of play, back half way into the hour ahead", 3.3, true, hours(24) + minutes(30), true},
             {"seconds of play, put right", 3.3, true, hours(25), true},
             {"seconds of play, from an older save", 3.3, false, hours(24) + minutes(30), false},
             {"two minutes of play, put right", 120, true, hours(25), true},
             {"forty minutes of play, back to ten minutes into the hour ahead", 2400, true, hours(25) + minutes(30),
              false},
         })
    {
        SCOPED_TRACE(each.Name);
        const DateTime first = HuntWithAFind();
        StepSeconds(1.1);
        // An hour ahead, short of the cycle's end; some play; then a day ahead, over its end.
        Jump(hours(1));
        StepSeconds(each.Play);
        Jump(hours(24));
        StepSeconds(1.1);
        ASSERT_GT(data.CycleStartTimerUTC, first);
        ASSERT_EQ(data.LapsedCycles.size(), 1u);
        if (!each.Noted)
            data.LapsedCycles.front().JumpedFrom = DateTime::MinValue;
        Jump(-each.Back);
        StepSeconds(1.1);
        ExpectCycleFrom(first, each.ComesBack);
        // Put right the rest of the way, so that the next begins from a right clock.
        if (each.Back < hours(25))
        {
            Jump(each.Back - hours(25));
            StepSeconds(1.1);
        }
    }
}

/// Ten minutes ahead in front of the player, some play, a day ahead over the cycle's end in the background, and put
/// right there to the time that really passed: the cycle comes back as it was, the time it ran as time did, after
/// seconds or minutes of play between the jumps.
TEST_F(MascotHuntTest, ACycleComesBackWhenTheClockIsPutRightAfterPlayBetweenTheJumps)
{
    UseCycleOf(7200);
    BuildThirdVenue();
    struct Case
    {
        const char* Name;
        double Play;
        bool Background;
    };
    using std::chrono::days, std::chrono::minutes;
    const auto away = [](bool background, auto move) {
        if (background)
            DateTimeProvider::Instance().Away(true);
        move();
        if (background)
            DateTimeProvider::Instance().Away(false);
    };
    for (const Case& each : {
             Case{"seconds of play, in the background", 3.3, true},
             {"a minute and more of play, in the background", 61, true},
             {"two minutes of play, in the background", 120, true},
             {"two minutes of play, in front of the player", 120, false},
         })
    {
        SCOPED_TRACE(each.Name);
        const DateTime first = HuntWithAFind();
        StepSeconds(1.1);
        Jump(minutes(10));
        StepSeconds(each.Play);
        away(each.Background, [] { Jump(days(1)); });
        StepSeconds(1.1);
        ASSERT_GT(data.CycleStartTimerUTC, first);
        away(each.Background, [] { Jump(-days(1) - minutes(10)); });
        StepSeconds(3.3);
        EXPECT_EQ(data.CycleStartTimerUTC.ToString(), first.ToString());
        EXPECT_TRUE(data.LapsedCycles.empty());
    }
}

/// Three hours ahead over the cycle's end, and played on there: the time played there passed. Put right to the time
/// that passed, or less than a minute below it, the cycle comes back; set back further below it, the clock shows time
/// that it did not lose the cycle in, and the cycle stays over.
TEST_F(MascotHuntTest, ACycleStaysOverWhenTheClockIsSetBackBelowWhatWasPlayedSinceItGaveWay)
{
    UseCycleOf(7200);
    BuildThirdVenue();
    struct Case
    {
        const char* Name;
        double Play;
        std::chrono::seconds Below;
        bool ComesBack;
    };
    using std::chrono::hours, std::chrono::minutes, std::chrono::seconds;
    for (const Case& each : {
             Case{"seconds of play, put right", 3.3, seconds(0), true},
             {"half an hour of play, put right", 1800, seconds(0), true},
             {"half an hour of play, put right but for thirty seconds", 1800, seconds(30), true},
             {"half an hour of play, set back to where it jumped ahead from", 1800, minutes(30), false},
             {"ten minutes of play, set back five minutes below the time that passed", 600, minutes(5), false},
         })
    {
        SCOPED_TRACE(each.Name);
        const DateTime first = HuntWithAFind();
        StepSeconds(1.1);
        Jump(hours(3));
        StepSeconds(1.1);
        ASSERT_GT(data.CycleStartTimerUTC, first);
        StepSeconds(each.Play);
        Jump(-hours(3) - each.Below);
        StepSeconds(1.1);
        ExpectCycleFrom(first, each.ComesBack);
    }
}

/// Set back and played there past the cycle's end, the clock stands for the time that passes: the cycle ran out in its
/// time. Put right, the clock finds the cycle that would run had it never moved, begun where the one before ended, and
/// a set-back from there brings back none.
TEST_F(MascotHuntTest, ACycleThatRanOutWhileTheClockWasBehindGivesWayInItsTime)
{
    UseCycleOf(600);
    BuildThirdVenue();
    using std::chrono::hours, std::chrono::minutes;
    // Each set back below all that the one before it ran over.
    for (const auto& [background, back] : {std::pair{false, hours(3)}, {true, hours(6)}})
    {
        SCOPED_TRACE(background ? "set back in the background" : "set back in front of the player");
        const DateTime first = HuntWithAFind();
        StepSeconds(1.1);
        DateTimeProvider::Instance().Away(background);
        Jump(-back);
        DateTimeProvider::Instance().Away(false);
        StepSeconds(700);
        Jump(back);
        StepSeconds(1.1);
        EXPECT_NEAR((data.CycleStartTimerUTC - first).TotalSeconds(), 600, 5) << "begun where the one before ended";
        EXPECT_TRUE(data.LapsedCycles.empty()) << "the one before ran out in its time";
        const DateTime began = data.CycleStartTimerUTC;
        Jump(-minutes(30));
        StepSeconds(1.1);
        ExpectNear(data.CycleStartTimerUTC, began - Behind(), "set back from there, it runs on");
        Jump(minutes(30));
        StepSeconds(1.1);
    }
}

/// Two minutes ahead in front of the player and played there for half an hour, the clock is set back below where it
/// jumped from: a cycle begun after the jump began two minutes earlier, and moves back with the clock while it is
/// behind.
TEST_F(MascotHuntTest, ACycleBegunAfterAJumpAheadMovesOnceWhenTheClockIsSetBackBelowTheJump)
{
    UseCycleOf(7200);
    BuildThirdVenue();
    using std::chrono::days, std::chrono::minutes;
    StepSeconds(1.1);
    Jump(minutes(2));
    StepSeconds(1800);
    const DateTime first = HuntWithAFind();
    StepSeconds(1.1);
    for (const bool background : {false, true})
    {
        SCOPED_TRACE(background ? "then a day back in the background" : "a day back in front of the player");
        DateTimeProvider::Instance().Away(background);
        Jump(-days(1));
        DateTimeProvider::Instance().Away(false);
        StepSeconds(30);
        EXPECT_NEAR((data.CycleStartTimerUTC - first).TotalSeconds(), -120 - Behind().TotalSeconds(), 5)
            << "read two minutes ahead, and moved back with the clock";
    }
}

/// Near the end of a cycle, the clock jumps over it and the next cycle begins ahead. Played on there for longer than
/// was left of the first, and put right: the clock stands past the first one's end, which passed in play, and the one
/// begun ahead began there, not where the clock jumped from, while the first still ran.
TEST_F(MascotHuntTest, ACycleBegunAheadOverTheEndOfTheOneBeforeBeginsAtThatEndOnceTheClockIsPutRightPastIt)
{
    UseCycleOf(600);
    BuildThirdVenue();
    using std::chrono::days, std::chrono::seconds;
    struct Case
    {
        const char* Name;
        seconds Ahead;
        bool Away;
    };
    for (const Case& each : {Case{"a day ahead in front of the player", days(1), false},
                             {"half an hour ahead in the background", seconds(1800), true},
                             {"ten years ahead in front of the player", days(3652), false}})
    {
        SCOPED_TRACE(each.Name);
        const DateTime first = BeginNextAheadOverTheEnd(each.Ahead, each.Away);
        ASSERT_GT(data.CycleStartTimerUTC, first + TimeSpan::FromSeconds(600)) << "begun ahead";
        StepSeconds(250);
        JumpWhile(-each.Ahead, each.Away);
        EXPECT_NEAR((data.CycleStartTimerUTC - first).TotalSeconds(), 600, 0.001) << "begun where the first ended";
        StepSeconds(60);
        EXPECT_NEAR((data.CycleStartTimerUTC - first).TotalSeconds(), 600, 0.001) << "a minute on";
    }
}

/// Near the end of a cycle, the clock jumps over it and the next cycle begins ahead; played on there, that one runs out
/// too, and a third begins. Put right by the jump, over it or into it: the one begun ahead began where the first
/// ended, and runs now, as it would had the clock never moved; it ran out ahead only because it began early. The next
/// begins at its end.
TEST_F(MascotHuntTest, ACycleBegunAheadThatRanOutThereRunsFromTheEndOfTheOneBeforeOnceTheClockIsPutRight)
{
    UseCycleOf(600);
    BuildThirdVenue();
    using std::chrono::seconds;
    struct Case
    {
        const char* Name;
        seconds Ahead;
        bool AwayAhead = false, AwayRight = false;
    };
    for (const Case& each : {Case{"five minutes ahead, put right over the jump", seconds(300)},
                             {"an hour ahead, put right into the jump", seconds(3600)},
                             {"an hour ahead, put right into the jump in the background", seconds(3600), false, true}})
    {
        SCOPED_TRACE(each.Name);
        const DateTime first = BeginNextAheadOverTheEnd(each.Ahead, each.AwayAhead);
        const DateTime second = data.CycleStartTimerUTC;
        ASSERT_GT(second, first + TimeSpan::FromSeconds(600)) << "begun ahead";
        StepSeconds(610);
        ASSERT_GT(data.CycleStartTimerUTC, second) << "it ran out in play";
        // Kept as it ran out, it holds only what the clock's readings explain: the save reads it back as it was,
        // without a word.
        ASSERT_TRUE(std::ranges::any_of(data.LapsedCycles, &LapsedTobbinCycle::RanOut)) << "kept";
        const int warned = CountLogged("The save");
        EXPECT_EQ(ToJson(FromStoredJson<FindTobbinSpawnerData>(ToJson(data), "The save")), ToJson(data));
        EXPECT_EQ(CountLogged("The save"), warned) << "the save mends nothing that the hunt kept";
        JumpWhile(-each.Ahead, each.AwayRight);
        // It follows what the clock is behind, which a clock that follows the frames may be by a few ticks.
        EXPECT_NEAR((data.CycleStartTimerUTC - first).TotalSeconds(), 600, 0.001) << "begun where the first ended";
        StepSeconds(70);
        EXPECT_NEAR((data.CycleStartTimerUTC - first).TotalSeconds(), 600, 0.001) << "it runs to its end";
        StepSeconds(30);
        EXPECT_NEAR((data.CycleStartTimerUTC - first).TotalSeconds(), 1200, 5) << "the next begins at its end";
    }
}

/// A short jump ahead in front of the player, a cycle begun after it, and play there: a day back puts the clock right
/// over the jump and sets it back by the rest. The cycle began as much earlier than the clock read, while the clock is
/// behind, once it is put right, and as it runs on: whether the play above the jump was longer than the jump or not,
/// and whether the time that the clock stands for while it is behind ran on past the jump's top or not.
TEST_F(MascotHuntTest, ACycleBegunAfterAShortJumpAheadBeganAsMuchEarlierWhenTheClockIsSetBackBelowTheJumpAndPutRight)
{
    UseCycleOf(28800);
    BuildThirdVenue();
    constexpr int minute = 60;
    for (const ShortJumpPath& each : {
             ShortJumpPath{"two minutes ahead, begun three minutes after, forty played there", 2 * minute, 3 * minute,
                           40 * minute},
             ShortJumpPath{"ten minutes ahead, begun three minutes after, forty played there", 10 * minute, 3 * minute,
                           40 * minute},
             ShortJumpPath{"two minutes ahead, begun half an hour after, set back at once", 2 * minute, 30 * minute, 0},
             ShortJumpPath{"ten minutes ahead, begun ten seconds after, five minutes played there", 10 * minute, 10,
                           5 * minute},
         })
        Walk(each);
}

TEST_F(MascotHuntTest, ACycleBegunAfterAShortJumpAheadBeganAsMuchEarlierWhenTheClockIsPutRightBeforeItStandsForTheTop)
{
    UseCycleOf(28800);
    BuildThirdVenue();
    Walk({"ten minutes ahead, begun ten seconds after, five minutes played there, three minutes behind", 600, 10, 300,
          180});
}

/// An hour ahead in front of the player, a cycle begun a minute later, and longer play there than the hour; then the
/// clock put right by the hour: in two halves, or in one step a minute or two too far.
struct PutRightInStepsCase
{
    const char* Name;
    int First, Second;
    friend void PrintTo(const PutRightInStepsCase& each, std::ostream* out) { *out << each.Name; }
};

class MascotPutRightInStepsTest : public MascotHuntTest, public ::testing::WithParamInterface<PutRightInStepsCase>
{
};

/// The cycle began as much earlier than the clock read as the clock was put right by, in the clock's time as it shows
/// it now, once put right and a minute on: it runs for the time played, as a boost bought there does.
TEST_P(MascotPutRightInStepsTest, ACycleBegunAfterAJumpAheadRunsForTheTimePlayedOncePutRight)
{
    UseCycleOf(28800);
    BuildThirdVenue();
    using std::chrono::seconds;
    const PutRightInStepsCase& each = GetParam();
    StepSeconds(1.1);
    Jump(seconds(3600));
    StepSeconds(60);
    const DateTime read = HuntWithAFind();
    StepSeconds(3700);
    Jump(-seconds(each.First));
    StepSeconds(2.1);
    if (each.Second > 0)
    {
        Jump(-seconds(each.Second));
        StepSeconds(2.1);
    }
    const double earlier = -(each.First + each.Second);
    EXPECT_NEAR((data.CycleStartTimerUTC - read).TotalSeconds(), earlier, 5) << "put right";
    StepSeconds(60);
    EXPECT_NEAR((data.CycleStartTimerUTC - read).TotalSeconds(), earlier, 5) << "a minute on";
}

INSTANTIATE_TEST_SUITE_P(MascotHuntTest, MascotPutRightInStepsTest,
                         ::testing::Values(PutRightInStepsCase{"InTwoHalves", 1800, 1800},
                                           PutRightInStepsCase{"AMinuteTooFar", 3660, 0},
                                           PutRightInStepsCase{"TwoMinutesTooFar", 3720, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

/// Time away, in the background, may have been real time: an hour of it before the jump ahead over the cycle's end is
/// time that the clock may have lived through, and leaves no room for the play after the jump. Minutes or half an hour
/// of play after the jump, and the clock set back to seconds after where the jump began, below what passed by a minute
/// and more: the clock is set back, not put right, and the cycle stays over.
TEST_F(MascotHuntTest, ACycleStaysOverWhenTheClockIsSetBackBelowPlayAfterTimeAwayBeforeTheJump)
{
    UseCycleOf(7200);
    BuildThirdVenue();
    struct Case
    {
        const char* Name;
        double Play;
    };
    using std::chrono::hours, std::chrono::seconds;
    for (const Case& each : {
             Case{"half an hour of play after the jump", 1800},
             {"two minutes of play after the jump", 120},
         })
    {
        SCOPED_TRACE(each.Name);
        HuntWithAFind();
        StepSeconds(1.1);
        DateTimeProvider::Instance().Away(true);
        Jump(hours(1));
        DateTimeProvider::Instance().Away(false);
        StepSeconds(20);
        const DateTime first = data.CycleStartTimerUTC;
        Jump(hours(3));
        StepSeconds(1.1);
        ASSERT_GT(data.CycleStartTimerUTC, first);
        StepSeconds(each.Play);
        StepSeconds(1.1);
        // Back to ten seconds after where the jump began.
        Jump(-hours(3) - std::chrono::duration_cast<seconds>(std::chrono::duration<double>(each.Play)) - seconds(2) +
             seconds(10));
        StepSeconds(1.1);
        EXPECT_NE(data.CycleStartTimerUTC, first);
    }
}

/// The same below the jump over the end: an hour away, twenty seconds of play, ten minutes ahead in front of the
/// player, half an hour of play, three hours ahead over the cycle's end, and the clock set back five minutes into the
/// ten minutes ahead. It shows more time since the clock was last right than was played, but not as much as was played
/// and spent away: it is set back, and the cycle stays over. Put right to the time that passed, it comes back.
TEST_F(MascotHuntTest, ACycleStaysOverWhenTheClockIsSetBackIntoAJumpBelowPlayAndTimeAwayBeforeIt)
{
    UseCycleOf(7200);
    BuildThirdVenue();
    using std::chrono::hours, std::chrono::minutes, std::chrono::seconds;
    for (const bool putRight : {false, true})
    {
        SCOPED_TRACE(putRight ? "put right to the time that passed" : "set back into the ten minutes ahead");
        const DateTime first = HuntWithAFind();
        StepSeconds(1.1);
        DateTimeProvider::Instance().Away(true);
        Jump(hours(1));
        DateTimeProvider::Instance().Away(false);
        StepSeconds(20);
        Jump(minutes(10));
        StepSeconds(1800);
        Jump(hours(3));
        StepSeconds(1.1);
        ASSERT_NE(data.CycleStartTimerUTC, first);
        Jump(putRight ? -hours(3) - minutes(10) : -hours(3) - minutes(35));
        StepSeconds(1.1);
        ExpectCycleFrom(first, putRight);
        // Put right, so that the next begins from a right clock.
        if (!putRight)
        {
            Jump(minutes(25));
            StepSeconds(1.1);
        }
    }
}

/// Moved on in front of the player to short of the cycle's end, and a frame later over it in a step shorter than a
/// jump, the clock jumped over that end rather than ran over it: put right before it, the cycle comes back.
TEST_F(MascotHuntTest, ACycleWhoseEndASmallStepRightAfterAJumpPassedComesBackWhenTheClockIsPutRight)
{
    UseCycleOf(7200);
    BuildThirdVenue();
    const DateTime first = HuntWithAFind();
    StepSeconds(1.1);
    Jump(std::chrono::seconds(7200 - 20));
    StepFrames();
    DateTimeProvider::Instance().See();
    Jump(std::chrono::seconds(50));
    StepFrames();
    DateTimeProvider::Instance().See();
    StepSeconds(1.1);
    ASSERT_GT(data.CycleStartTimerUTC, first);
    ASSERT_EQ(data.LapsedCycles.size(), 1u) << "its end was jumped over";

    Jump(-std::chrono::seconds(7200));
    StepSeconds(1.1);
    EXPECT_EQ(data.CycleStartTimerUTC, first);
    EXPECT_EQ(hunt->FoundTobbinsInCycle(), 1);
}

TEST_F(MascotHuntTest, CountsEachFindOnceAsTheClockGoesAheadAndIsPutRightAgainAndAgain)
{
    // One found in the cycle, one in that begun a day ahead; then the clock forward into that day again, where the
    // cycle begun there runs on, and back.
    const auto jump = [](int days) { WallClock::FollowFramesFrom(WallClock::UtcNow() + std::chrono::days(days)); };
    const auto findOne = [this] {
        ASSERT_TRUE(StepUntil([this] { return hunt->IsTobbinActive(); }, 4));
        hunt->ActiveTobbin()->Interact();
    };
    StartHunt();
    BuildThirdVenue();
    findOne();
    StepSeconds(1.1);
    jump(1);
    StepSeconds(1.1);
    findOne();
    jump(-1);
    StepSeconds(1.1);
    ASSERT_EQ(hunt->FoundTobbinsInCycle(), 2);
    jump(1);
    StepSeconds(1.1);
    EXPECT_EQ(hunt->FoundTobbinsInCycle(), 1) << "the cycle begun ahead";
    jump(-1);
    StepSeconds(1.1);
    EXPECT_EQ(hunt->FoundTobbinsInCycle(), 2);
}

TEST_F(MascotHuntTest, ASavedMoveThatNoPutRightCouldHaveMadeHoldsNoCycleForYears)
{
    // All three found, and a move of the cycle's start that the save says a put-right made, damaged: a put-right only
    // ever moves a start back to the clock. The cycle of twenty seconds ends in its time, on a clock that the game has
    // watched run up to now.
    ClockLedger seen;
    seen.Latest = seen.Position = DateTimeProvider::Instance().UtcNow();
    DateTimeProvider::Instance().KeepCount(&seen);
    const std::shared_ptr<void> stopCounting(nullptr,
                                             [&seen](void*) { DateTimeProvider::Instance().StopCount(&seen); });
    StartHunt();
    BuildThirdVenue();
    for (int found = 1; found <= 3; ++found)
    {
        ASSERT_TRUE(StepUntil([this] { return hunt->IsTobbinActive(); }, 4));
        hunt->ActiveTobbin()->Interact();
    }
    ASSERT_EQ(hunt->FoundTobbinsInCycle(), 3);
    data.CycleSettled = FromJson<std::vector<ClockSettlement>>(
        R"([{"shift":"3650.00:00:00","until":"9999-12-31T23:59:59Z","undone":true}])");
    StepSeconds(22);
    EXPECT_EQ(hunt->FoundTobbinsInCycle(), 0)
        << "a new cycle, not one in ten years: begun " << data.CycleStartTimerUTC.ToString();
}

TEST_F(MascotHuntTest, TheTutorialsMascotIsNotCountedAndSpareCopiesOfAFoilPayGems)
{
    StartHunt();
    RemoteCollectibleCardSettings::Instance().Replace({2, 9});
    const HardCurrencyWallet& gems = Session().Player->WalletsManager.HardCurrencyWallet();
    const int before = gems.Current();
    const auto& card = *Session().CollectibleCardManager->Model->GetCardItem(CollectibleCardFactory::TUTORIAL_CARD_ID);

    const std::shared_ptr<TobbinModel> tobbin = hunt->SpawnUntrackedTobbin({1, 0, 2});
    tobbin->CollectRewardOnInteract = false;
    tobbin->Interact();
    EXPECT_EQ(card.Count(), 0);
    for (const int paid : {0, 0, 9, 18})
    {
        tobbin->CollectReward(true);
        EXPECT_EQ(gems.Current() - before, paid);
    }

    tobbin->CollectRewardOnInteract = true;
    tobbin->Interact();
    EXPECT_EQ(tobbin->LastCardEarned(), &card.Data);
    EXPECT_EQ(card.Count(), 4);
    EXPECT_EQ(hunt->FoundTobbinsInCycle(), 0);
}

}
}
