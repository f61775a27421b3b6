#include "economy/rewards/reward_fulfillment.h"
#include "engine/core/frame.h"
#include "foundation/time/day_numbers.h"
#include "offers/daily/daily_reward_model.h"
#include "offers/offers_test.h"

namespace Fennowick::OfferTests
{
namespace
{

class DailyRewards : public OffersTest, public IGenericRewardFulfillment
{
protected:
    DailyRewards() { DateTimeProvider::Instance().KeepCount(&seen); }
    ~DailyRewards() override { DateTimeProvider::Instance().StopCount(&seen); }

    void GrantReward(const GenericRewardSettings& reward) override
    {
        if (reward.ProductReward && reward.ProductReward->Id == "gone")
            throw InvalidOperationError("no such product");
        granted.push_back(reward);
    }
    void GrantTellingPaid(const GenericRewardSettings& reward, RewardsPaid&) override { GrantReward(reward); }
    bool TakeBack(const GenericRewardSettings&) override { return true; }
    void TakeBackPaid(CurrencyType, Number, MapId) override {}
    void TakeBackPaid(const PaidCards&) override {}
    void TakeBackPaid(const PaidBoost&) override {}

    static DailyRewardSettings Calendar(size_t days, bool dayReset)
    {
        GenericRewardSettings reward;
        reward.CurrencyReward = {CurrencyType::Hard, Number(100)};
        reward.CollectibleCardReward = {3};
        reward.IncomeBoostReward = {"daily_reward_boost", 1.5f, 1800};
        return {std::vector<RewardSettings>(days, RewardSettings{{reward}}), dayReset};
    }

    /// As a launch does.
    void Start(DailyRewardSettings value)
    {
        settings.Replace(std::move(value));
        model = MakeOwned<DailyRewardModel>(settings, data, uses, ads, DateTimeProvider::Instance(), *save.Runner,
                                            *counters, save.Analytics, DailyRewardEntryModelFactory(*this),
                                            save.Boosts.IncomeBoost());
        model->Initialize();
    }

    /// Opens the calendar. A collected day reads "x", the one to claim "!", and the others ".".
    std::string Look()
    {
        model->Interact();
        std::string cells;
        for (const DailyRewardEntryModel& entry : model->DailyRewards())
            cells += "x.!"[static_cast<int>(entry.CurrentStatus())];
        return cells;
    }

    /// Moves the local clock on to the next `time` past a midnight.
    static void SetTimeOfDay(TimeSpan time)
    {
        const DateTime now = DateTimeProvider::Instance().Now();
        TimeSpan step = now.Date() + time - now;
        if (step < TimeSpan{})
            step += TimeSpan::FromHours(24);
        WallClock::FollowFramesFrom(WallClock::UtcNow() + std::chrono::microseconds(step.Ticks() / 10));
    }

    /// Plays `steps`: "c" claims, "o" opens the calendar, "A" passes a day in the background and "N" between runs, "R"
    /// lets a day of real time pass in front of the player, "+" jumps the clock a day ahead in front of them, "h" 23
    /// hours and "H" one, "-" sets it back a day and "b" a day and an hour; "s" plays on for a second and "m" for two
    /// minutes. In the background, "<" sets the clock back an hour and "v" a day.
    void Play(std::string_view steps, bool dayReset)
    {
        for (const char letter : steps)
            switch (letter)
            {
            case 'c': model->AcceptOffer({}); break;
            case 'o': model->Interact(); break;
            case 'A':
                DateTimeProvider::Instance().Away(true);
                PassDays(1);
                DateTimeProvider::Instance().Away(false);
                break;
            case 'N':
                model = {};
                DateTimeProvider::Instance().StopCount(&seen);
                PassDays(1);
                DateTimeProvider::Instance().KeepCount(&seen);
                Start(Calendar(3, dayReset));
                break;
            case 'R':
                // The game plays on for a few seconds, then for a day in one frame, and reads the clock there, as
                // the game does every frame: the day is seen to pass in front of the player.
                for (int frame = 0; frame < 10; ++frame)
                    Engine::Frame::Step(0.5);
                Engine::Frame::Step(24 * 3600.0 - 5);
                DateTimeProvider::Instance().See();
                break;
            case 'h': WallClock::FollowFramesFrom(WallClock::UtcNow() + std::chrono::hours(23)); break;
            case 'H': WallClock::FollowFramesFrom(WallClock::UtcNow() + std::chrono::hours(1)); break;
            case 'm':
                for (int second = 0; second < 120; ++second)
                    Engine::Frame::Step(1);
                break;
            case 'b': WallClock::FollowFramesFrom(WallClock::UtcNow() - std::chrono::hours(25)); break;
            case 's': Engine::Frame::Step(1.1); break;
            case '<':
            case 'v':
                DateTimeProvider::Instance().Away(true);
                WallClock::FollowFramesFrom(WallClock::UtcNow() -
                                            (letter == '<' ? std::chrono::hours(1) : std::chrono::hours(24)));
                DateTimeProvider::Instance().Away(false);
                break;
            default: PassDays(letter == '+' ? 1 : -1);
            }
    }

    /// What the game has seen of the clock, as the save keeps it.
    ClockLedger seen;
    IDailyRewardSettings settings{DailyRewardSettings{}};
    DailyRewardData data;
    std::vector<GenericRewardSettings> granted;
    Owned<DailyRewardModel> model;
};

TEST_F(DailyRewards, FollowTheDatesOrTheStreak)
{
    struct Case
    {
        bool DayReset;
        /// "c" claims, "o" opens the calendar, "+" lets a day pass, "-" sets the clock back a day, "F" sets it ten
        /// years ahead and "B" puts it right again, or "H" half of the way, so that "HH" puts it right in two steps,
        /// or "X" sets it back ten years and a day.
        std::string_view Steps, Cells;
    };
    const auto step = [this](char letter) {
        switch (letter)
        {
        case 'c': model->AcceptOffer({}); break;
        case 'o': model->Interact(); break;
        case 'F':
        case 'B': PassDays(letter == 'F' ? 3652 : -3652); break;
        case 'H': PassDays(-3652 / 2); break;
        case 'X': PassDays(-3653); break;
        default: PassDays(letter == '+' ? 1 : -1);
        }
    };
    for (const Case& each :
         {Case{true, "", "!.."},
          {true, "cc", "x.."},
          {true, "c+", "x!."},
          {true, "c++", "!.."},
          {true, "c+c+c", "xxx"},
          {true, "c+c+c+", "!.."},
          {false, "cc", "x.."},
          {false, "c+++", "x!."},
          {false, "+cc", "x.."},
          {false, "c+c+c", "..."},
          {false, "c+c+c+", "!.."},
          {true, "c-c", "x.."},
          {true, "c-c+c", "x.."},
          {false, "c-c", "x.."},
          {false, "c-c+c", "x.."},
          {false, "c-+c", "x.."},
          {false, "c-++c", "xx."},
          {true, "FocB", "x.."},
          {true, "FocBo+", "x!."},
          {true, "FocB+", "x.."},
          {true, "FocB+o+", "x!."},
          {true, "FocBoc+c", "xx."},
          {true, "FoBo+", "!.."},
          {true, "Foc+ocBo+", "xx!"},
          {false, "Fc+cBo+", "xx!"},
          {false, "FcB", "x.."},
          {false, "FcBo+", "x!."},
          {false, "FcB+", "x.."},
          {false, "FcB+o+", "x!."},
          {false, "FcBo+c-c", "xx."},
          {false, "FcBo-+c", "x.."},
          {true, "FocHoH", "x.."},
          {true, "FocHoHo+", "x!."},
          {true, "FocHH+", "x.."},
          {false, "FcHoH", "x.."},
          {false, "FcHoHo+", "x!."},
          {false, "FcHH+o+", "x!."},
          {false, "FcHoHo+c", "xx."},
          // Looked at ahead, where the day to claim has gone by, and put right: the calendar is the one it was.
          {true, "cFoB", "x.."},
          {true, "cFoHH", "x.."},
          // Put right, ahead again past the claim, then set back before where it was: the claim keeps its day.
          {true, "FocBoFoXo+o", "x.."},
          {true, "FocBoFoXo++o", "x!."},
          {false, "FcBoFoXo++o", "x!."},
          // Set back past where it jumped ahead from, and then put right: the claim keeps its real day.
          {true, "FocXo+o", "x.."},
          {true, "FocXo++o", "x!."},
          {true, "FocX+", "x.."},
          {true, "FocXo+o+o", "x!."},
          {false, "FcXo++o", "x!."},
          {false, "FcX+o+c", "xx."}})
    {
        data = {};
        seen = {};
        Start(Calendar(3, each.DayReset));
        for (const char letter : each.Steps)
            step(letter);
        EXPECT_EQ(Look(), each.Cells) << each.DayReset << " " << each.Steps;
        Start(Calendar(3, each.DayReset));
        EXPECT_EQ(Look(), each.Cells) << "after a restart: " << each.DayReset << " " << each.Steps;
    }
}

TEST_F(DailyRewards, AClockSetBackIntoADayThatMayHavePassedAwayKeepsItClaimed)
{
    struct Case
    {
        bool DayReset;
        /// "c" claims, "o" opens the calendar, "A" passes a day in the background and "N" between runs, "R" lets a day
        /// of real time pass in front of the player, "+" jumps the clock a day ahead in front of them, "h" 23 hours,
        /// and "-" sets it back a day; "s" plays on for a second. In the background, "<" sets the clock back an hour
        /// and "v" a day.
        std::string_view Steps, Cells;
    };
    for (const Case& each : {
             // A day away may have passed for real: set back into it, it stays claimed.
             Case{true, "cAco-", "xx."},
             // The next day of real time is still to claim.
             {true, "cAcA", "xx!"},
             {false, "cNcN", "xx!"},
             // A day jumped over in front of the player did not pass: set back into it, the clock is put right, and
             // the next real day is the one to claim.
             {true, "c+co-o", "xx."},
             {true, "c+co-oR", "xx!"},
             {false, "c+co-oR", "xx!"},
             // Set back into a day that may have passed away and forward again: the day claimed there stands as it was.
             {true, "cAc-o+o", "xx."},
             {false, "cAc-o+o", "xx."},
             {true, "cNc-o+o", "xx."},
             // Unless it comes forward while the player is away, when a day may have passed for real.
             {true, "cAc-oA", "xx!"},
             {true, "cAc-oN", "xx!"},
             // The same in front of the player: forward again, the clock shows what it showed ahead, and is ahead
             // again.
             {true, "c+c-o+o", "xx."},
             {false, "c+c-o+o", "xx."},
             {true, "c+c-o+oc-o+oc", "xx."},
             // Forward again to the day claimed, though not yet to the hour of the claim: that day is claimed.
             {true, "c+c-oho", "xx."},
             {false, "c+c-oho", "xx."},
             // ... though a day of real time since is still to claim.
             {true, "cAc-oRo", "xx!"},
             // A put-right that the day runs out of before the calendar is looked at still leaves the next day to
             // claim.
             {true, "c+c-R", "xx!"},
             {false, "c+c-R", "xx!"},
             // A calendar looked at two days ahead and put right a day, then the clock set right and a day ahead again
             // in
             // front of the player, where a day is claimed: the next day of real time is still to claim.
             {true, "c++o-sos-s+socR", "xx!"},
             // Set back an hour, a day of play, then a day ahead between runs and back in the background: the clock
             // shows what it showed before those two steps, where the day could be claimed, and it still can; once
             // claimed, it is not claimed again.
             {true, "<RoNv", "!.."},
             {true, "RoNv", "!.."},
             {true, "<RocNv", "x.."},
             {false, "<RocNv", "x.."},
             // A day ahead between runs again, and a day may have passed.
             {true, "<RocNvNo", "x!."},
             // Set back in front of the player, then a day ahead between runs and back: the day that had come is
             // claimed once.
             {true, "-oNvcNc", "x.."},
             // Set back three days and played for five, so that the calendar runs out unseen: a day ahead, where it
             // would begin anew, and back, the calendar counts the day that the clock stands for, as it would had the
             // clock not moved; that day is claimed once, however the clock comes forward again.
             {true, "---RRRRRNv", "!.."},
             {true, "---RRRRRN+vv", "!.."},
             {true, "vvvRRRRRNv", "!.."},
             {true, "---RRRRRNvc", "x.."},
             {true, "---RRRRRNvcN", "x.."},
             {true, "---RRRRRNvcNNR", "x!."},
             {true, "---RRRRRNcv", "x.."},
             // An hour ahead, two minutes of play, and two days ahead past the day after, which the calendar misses
             // there: put right into the hour, below the play, the clock shows again time before the calendar's end,
             // and the calendar comes back with its claim.
             {true, "cHm++ob-o", "x.."},
             {true, "cHm++ob-oR", "x!."},
             // Nor does a set-back lock a day that could be claimed, or open one again.
             {true, "vvv", "!.."},
             {true, "---", "!.."},
             {true, "c---", "x.."},
             {true, "c---NNN", "x.."},
             {true, "cRRNNvvv", "!.."},
             {true, "cRRNNvvvcN", "x.."},
         })
    {
        data = {};
        seen = {};
        Start(Calendar(3, each.DayReset));
        Play(each.Steps, each.DayReset);
        EXPECT_EQ(Look(), each.Cells) << each.DayReset << " " << each.Steps;
        Start(Calendar(3, each.DayReset));
        EXPECT_EQ(Look(), each.Cells) << "after a restart: " << each.DayReset << " " << each.Steps;
    }
}

TEST_F(DailyRewards, ACalendarClaimedAheadAcrossMidnightLeavesTheNextRealDayToClaimOnceItIsPutRight)
{
    // The day claimed at 23:10, the clock ahead across midnight in front of the player by an hour or more, the
    // calendar looked at there and its day claimed, at 00:10 as it reads; played on ahead, then put right. Had the
    // clock never moved, that claim made no new day: the next day of real time is to claim, once, as soon as it comes,
    // whether the put-right lands before real midnight or after it.
    struct Case
    {
        bool DayReset;
        /// How far ahead, in hours, and whether the day is claimed there; seconds played on ahead.
        int Ahead;
        bool Claim;
        int PlayedOn;
        /// How the clock is put right: in front of the player (">"), in two steps there ("2"), in the background ("<")
        /// or between runs ("N").
        char PutRight;
        /// The calendar once it is put right, once real midnight has come, and once that day is claimed.
        std::string_view Cells, AtMidnight, Claimed;
    };
    constexpr int tenYears = 3652 * 24 + 1;
    for (const Case& each : {
             Case{true, 1, true, 600, '>', "xx.", "xx!", "xxx"},
             // Put right into the jump past real midnight, or after more play ahead than the jump, above it.
             {true, 1, true, 3300, '>', "xx!", "xx!", "xxx"},
             {true, 1, true, 3500, '>', "xx!", "xx!", "xxx"},
             {true, 1, true, 3700, '>', "xx!", "xx!", "xxx"},
             {true, 1, true, 600, '2', "xx.", "xx!", "xxx"},
             {true, 1, true, 3300, '2', "xx!", "xx!", "xxx"},
             {true, 1, true, 3700, '<', "xx!", "xx!", "xxx"},
             {true, 1, true, 3700, 'N', "xx!", "xx!", "xxx"},
             {false, 1, true, 600, '>', "xx.", "xx!", "..."},
             {false, 1, true, 3700, '>', "xx!", "xx!", "..."},
             {false, 1, true, 3700, '<', "xx!", "xx!", "..."},
             {false, 1, true, 3700, 'N', "xx!", "xx!", "..."},
             // A day and an hour ahead, where the calendar begins anew, claimed there: the claim counts for the real
             // day, on which that calendar begins.
             {true, 25, true, 600, '>', "x..", "x!.", "xx."},
             {true, 25, true, 3700, '>', "x!.", "x!.", "xx."},
             {true, 25, true, 600, '2', "x..", "x!.", "xx."},
             {true, 25, true, 3700, '<', "x!.", "x!.", "xx."},
             {true, 25, true, 3700, 'N', "x!.", "x!.", "xx."},
             {false, 25, true, 3700, '>', "xx!", "xx!", "..."},
             // Not claimed there, the calendar that gave way comes back.
             {true, 25, false, 600, '>', "x..", "x!.", "xx."},
             {true, 25, false, 3700, '>', "x!.", "x!.", "xx."},
             {true, 25, false, 3700, 'N', "x!.", "x!.", "xx."},
             // Ten years ahead.
             {true, tenYears, true, 3700, '>', "x!.", "x!.", "xx."},
             {true, tenYears, true, 600, '2', "x..", "x!.", "xx."},
             {true, tenYears, true, 3700, 'N', "x!.", "x!.", "xx."},
             {true, tenYears, false, 3700, '>', "x!.", "x!.", "xx."},
         })
    {
        const std::string name =
            fmt::format("{} {} h {} {} s {}", each.DayReset, each.Ahead, each.Claim, each.PlayedOn, each.PutRight);
        data = {};
        seen = {};
        SetTimeOfDay(TimeSpan::FromHours(23) + TimeSpan::FromMinutes(10));
        Start(Calendar(3, each.DayReset));
        model->AcceptOffer({});
        WallClock::FollowFramesFrom(WallClock::UtcNow() + std::chrono::hours(each.Ahead));
        model->Interact();
        if (each.Claim)
            model->AcceptOffer({});
        // Played on as the game plays, reading the clock as it goes.
        for (int second = 0; second < each.PlayedOn; second += 10)
            Engine::Frame::Step(10);
        const auto back = [](int minutes) {
            WallClock::FollowFramesFrom(WallClock::UtcNow() - std::chrono::minutes(minutes));
        };
        switch (each.PutRight)
        {
        case '>': back(each.Ahead * 60); break;
        case '2':
            back(each.Ahead * 30);
            Engine::Frame::Step(1);
            model->Interact();
            back(each.Ahead * 30);
            break;
        case '<':
            DateTimeProvider::Instance().Away(true);
            back(each.Ahead * 60);
            DateTimeProvider::Instance().Away(false);
            break;
        default:
            model = {};
            DateTimeProvider::Instance().StopCount(&seen);
            back(each.Ahead * 60);
            DateTimeProvider::Instance().KeepCount(&seen);
            Start(Calendar(3, each.DayReset));
        }
        EXPECT_EQ(Look(), each.Cells) << name;
        // Real midnight comes 50 minutes after the claim ahead.
        for (int second = each.PlayedOn; second < 3060; second += 10)
            Engine::Frame::Step(10);
        EXPECT_EQ(Look(), each.AtMidnight) << "at real midnight: " << name;
        // A tap later: a reading where the clock came as it was put right may be one that it read ahead.
        Engine::Frame::Step(1);
        granted.clear();
        model->AcceptOffer({});
        model->AcceptOffer({});
        EXPECT_EQ(granted.size(), 1u) << "claimed once: " << name;
        EXPECT_EQ(Look(), each.Claimed) << name;
        Start(Calendar(3, each.DayReset));
        EXPECT_EQ(Look(), each.Claimed) << "after a restart: " << name;
    }
}

TEST_F(DailyRewards, ACalendarThatAnOlderSaveCountedByAClockSetBackStandsAsItStood)
{
    // Day one claimed and a day played, then the clock three days back in the background: a save from before counted
    // the calendar by the clock as it showed, three days earlier. Read now, it is the same calendar, with the same day
    // to claim.
    for (const bool dayReset : {true, false})
    {
        data = {};
        seen = {};
        Start(Calendar(3, dayReset));
        Play("cRvvv", dayReset);
        ASSERT_EQ(Look(), "x!.");
        model = {};
        for (DailyRewardEntryData& entry : data.Entries)
            entry.Day -= 3;
        data.LastRewardDate = data.LastRewardDate.AddDays(-3);
        data.CountsTimeStoodFor = false;
        Start(Calendar(3, dayReset));
        EXPECT_EQ(Look(), "x!.") << dayReset;
        model->AcceptOffer({});
        model->AcceptOffer({});
        EXPECT_EQ(Look(), "xx.") << "claimed once: " << dayReset;
    }
}

TEST_F(DailyRewards, ALookAtTheCalendarWhileTheClockRanAheadKeepsTheStreakOnceItIsPutRight)
{
    // Day one claimed and a day played; then the clock a day ahead, where the day to claim has gone by and the
    // calendar, opened there, begins anew. Put right into that day, the calendar is the one it was.
    struct Case
    {
        /// As `Play` takes them.
        std::string_view Steps, Cells;
    };
    for (const Case& each : {
             Case{"cRo+o-", "x!."},
             // Put right in the background.
             {"cRo+ov", "x!."},
             // Its day is claimed once.
             {"cRo+o-c", "xx."},
             {"cRo+o-cc", "xx."},
             // A claim made ahead on the new calendar stands, and the day is not claimed again.
             {"cRo+oc-", "x.."},
             {"cRo+oc-c", "x.."},
             // A day of real time since, the day to claim has gone by.
             {"cRo+o-R", "!.."},
             // Minutes played ahead passed too: put right by the day, the clock shows the time that passed.
             {"cRo+om-", "x!."},
             // Forward again, the clock shows what it showed ahead.
             {"cRo+o-o+", "!.."},
             // Put right past where it jumped from, in one step or two, before or after a look: the clock stands for
             // time in the jump, and the calendar is the one it was.
             {"cRo+ob", "x!."},
             {"cRo+obc", "xx."},
             {"cRo+o-<", "x!."},
             {"cRo+o-o<", "x!."},
             // Forward again to where it showed ahead, it shows that again.
             {"cRo+ob+", "!.."},
         })
    {
        data = {};
        seen = {};
        Start(Calendar(3, true));
        Play(each.Steps, true);
        EXPECT_EQ(Look(), each.Cells) << each.Steps;
        Start(Calendar(3, true));
        EXPECT_EQ(Look(), each.Cells) << "after a restart: " << each.Steps;
    }
}

TEST_F(DailyRewards, ASavedMoveThatNoPutRightCouldHaveMadeLocksNoDay)
{
    // Yesterday claimed, on a clock that the game has watched run up to now; the moves that the save says the clock's
    // put-rights made are damaged. A put-right only ever moves a claim or the calendar back, and no further than the
    // clock was ahead: whatever the save holds there, today is to claim.
    struct Case
    {
        bool DayReset;
        std::string_view ClaimSettled, DaysSettled;
    };
    const std::string_view tenYears = R"([{"shift":"3650.00:00:00","until":"9999-12-31T23:59:59Z","undone":true}])";
    const std::string_view farthest =
        R"([{"shift":"10675199.02:48:05.4775807","until":"9999-12-31T23:59:59Z","undone":true}])";
    for (const Case& each : {Case{true, tenYears, "[]"},
                             {false, tenYears, "[]"},
                             {true, "[]", tenYears},
                             {true, farthest, "[]"},
                             {true, "[]", farthest}})
    {
        const DateTime now = DateTimeProvider::Instance().UtcNow();
        seen = {};
        seen.Latest = seen.Position = now;
        data = {};
        const int today = DateTimeExtensions2::DaysSinceBeginning(DateTimeProvider::Instance().Now());
        data.Entries = {{today - 1, true}, {today, false}, {today + 1, false}};
        data.LastRewardDate = DateTimeProvider::Instance().Now().AddDays(-1);
        data.ClaimSettled = FromJson<std::vector<ClockSettlement>>(each.ClaimSettled);
        data.DaysSettled = FromJson<std::vector<ClockSettlement>>(each.DaysSettled);
        Start(Calendar(3, each.DayReset));
        EXPECT_EQ(Look(), "x!.") << each.DayReset << " " << each.ClaimSettled << " " << each.DaysSettled << ": claimed "
                                 << data.LastRewardDate.ToString() << ", first day " << data.Entries.front().Day - today
                                 << " days from today";
    }
}

TEST_F(DailyRewards, AnAdvertisementFinishedAfterMidnightPaysTheDayItWasAskedForOnce)
{
    for (const bool dayReset : {true, false})
    {
        data = {};
        granted.clear();
        Start(Calendar(3, dayReset));
        SetTimeOfDay(TimeSpan::FromHours(24) - TimeSpan::FromMinutes(1));
        model->AcceptBonusOffer();
        SetTimeOfDay(TimeSpan::FromMinutes(1));
        ads.Finish();
        ASSERT_EQ(granted.size(), 1u) << dayReset;
        EXPECT_EQ(granted[0].CurrencyReward->CurrencyAmount, Number(200));
        EXPECT_EQ(Look(), "x!.") << "the new day is still to claim: " << dayReset;
        model->AcceptOffer({});
        model->AcceptOffer({});
        EXPECT_EQ(Look(), "xx.") << dayReset;
        EXPECT_EQ(granted.size(), 2u) << dayReset;
    }
}

TEST_F(DailyRewards, AnAdvertisementPaysNothingForADayClaimedWhileItPlayed)
{
    Start(Calendar(3, false));
    model->AcceptBonusOffer();
    model->AcceptOffer({});
    ads.Finish();
    EXPECT_EQ(granted.size(), 1u);
    EXPECT_EQ(Look(), "x..");
}

TEST_F(DailyRewards, AStreakSavedLongerThanTheSettingsStillCompletes)
{
    Start(Calendar(5, false));
    Start(Calendar(1, false));
    model->AcceptOffer({});
    PassDays(1);
    EXPECT_EQ(Look(), "!");
}

TEST_F(DailyRewards, ResettingAStreakAllowsNoSecondClaimThatDay)
{
    Start(Calendar(2, false));
    model->AcceptOffer({});
    model->Reset();
    model->AcceptOffer({});
    EXPECT_EQ(granted.size(), 1u);
}

TEST_F(DailyRewards, TheAdvertisementDoublesAmountsAndTimeButNotTheMultiplier)
{
    Start(Calendar(2, true));
    model->AcceptBonusOffer();
    settings.Replace({}); // a fetch during the advertisement
    EXPECT_TRUE(granted.empty());
    ads.Finish();

    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted[0].CurrencyReward->CurrencyAmount, Number(200));
    EXPECT_EQ(granted[0].CollectibleCardReward->AmountToReward, 6);
    EXPECT_EQ(granted[0].IncomeBoostReward, (TimedBoostReward{"daily_reward_boost", 1.5f, 3600}));
    EXPECT_EQ(uses.GetRewardedCount(AdSource::DailyReward), 1);
}

TEST_F(DailyRewards, TheAdvertisementDoublesAnAmountThatSlippedPastTheSettingsCheckWithoutOverflow)
{
    GenericRewardSettings reward;
    reward.CurrencyReward = {CurrencyType::Hard, Number(2e9)};
    reward.ProductReward = {"ball", 2'000'000'000};
    reward.CollectibleCardReward = {std::numeric_limits<int>::max()};
    Start({{RewardSettings{{reward}}}, true});
    model->AcceptBonusOffer();
    ads.Finish();

    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted[0].CurrencyReward->CurrencyAmount, Number(4e9));
    EXPECT_EQ(granted[0].ProductReward->Amount, std::numeric_limits<int>::max());
    EXPECT_EQ(granted[0].CollectibleCardReward->AmountToReward, std::numeric_limits<int>::max());
}

TEST_F(DailyRewards, ADayIsCollectedOnceAlsoWhenOneOfItsRewardsFails)
{
    DailyRewardSettings calendar = Calendar(2, true);
    GenericRewardSettings failing;
    failing.ProductReward = {"gone", 1};
    calendar.DailyRewards[0].Rewards.push_back(failing);
    Start(std::move(calendar));

    // As the button does, which logs what fails.
    ExpectLogError("no such product");
    Log::Guard([this] { model->AcceptOffer({}); });
    Log::Guard([this] { model->AcceptOffer({}); });
    EXPECT_EQ(granted.size(), 1u);
    EXPECT_EQ(Look(), "x.");
    Start(Calendar(2, true));
    EXPECT_EQ(Look(), "x.") << "after a restart";
}
}
}
