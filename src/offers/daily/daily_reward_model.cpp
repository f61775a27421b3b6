#include "offers/daily/daily_reward_model.h"

#include "economy/boosts/timed_boost_provider.h"
#include "foundation/time/day_numbers.h"
#include "foundation/timers/yielder.h"
#include "foundation/util/saturate.h"
#include "offers/placements/ad_placements_data.h"
#include "services/analytics/analytics_manager_interface.h"
#include "services/analytics/play_counters.h"

#include <algorithm>

namespace Fennowick
{
namespace
{

bool IsDailyBoost(const SharedBoost& boost)
{
    constexpr std::string_view prefix = DailyRewardModel::INCOME_BOOST_PREFIX;
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    return std::ranges::equal(std::string_view(boost->Id).substr(0, prefix.size()), prefix, {}, lower);
}

}

RemoteConfigObject<DailyRewardSettings> RemoteSettings::DailyReward{"dailyRewardSettings",
                                                                    DefaultResource{"daily-reward-settings"}};

DailyRewardModel::DailyRewardModel(IDailyRewardSettings& settings, DailyRewardData& data, AdPlacementsData& adData,
                                   IAdManager& adManager, const IDateTimeProvider& clock, ICoroutineRunner& runner,
                                   IAnalytics& localAnalytics, IAnalyticsManager& remoteAnalytics,
                                   DailyRewardEntryModelFactory entryFactory, ITimedBoostProvider& incomeBoosts)
    : settings(settings), data(data), adData(adData), adManager(adManager), clock(clock), badgeRoutine(runner),
      localAnalytics(localAnalytics), remoteAnalytics(remoteAnalytics), entryFactory(entryFactory),
      incomeBoosts(incomeBoosts)
{
}

TimeSpan DailyRewardModel::TimeLeft() const
{
    const DateTime now = clock.StandsFor();
    return now.Date().AddDays(1) - now;
}

BoostList DailyRewardModel::ActiveBoosts() const
{
    BoostList boosts;
    std::ranges::copy_if(incomeBoosts.ActiveBoosts(), std::back_inserter(boosts), IsDailyBoost);
    return boosts;
}

void DailyRewardModel::Initialize()
{
    CountTimeStoodFor();
    SettleDates();
    if (IsCurrentCalendarExpired())
    {
        LapseCalendar();
        CreateNewCalendar();
    }
    else
        RestoreCalendar();
    badgeRoutine.Start(BadgeRoutine());
}

void DailyRewardModel::AcceptBonusOffer()
{
    // The prize is that of the day on which it was asked for, also when the advertisement ends after midnight.
    std::optional<AskedClaim> asked;
    if (AllActive())
        asked = AskedClaim{calendar, ActiveEntry()->Streak(), clock.StandsFor()};
    adManager.ShowRewardedAd(AdType::Rewarded, EnumName(Id), *this, [this, asked] { GrantBonusReward(asked); });
}

void DailyRewardModel::RestoreCalendar()
{
    const auto current = settings.Value();
    dailyRewards.clear();
    for (size_t index = 0; index < std::min(data.Entries.size(), current->DailyRewards.size()); ++index)
        dailyRewards.push_back(
            entryFactory.Create(static_cast<int>(index), data.Entries[index], current->DailyRewards[index]));
    // Before anybody looks: a streak's fresh entries would otherwise go by their dates, and allow a second claim today.
    EvaluateOverrideStatus();
    OnCalendarUpdate.Raise();
}

bool DailyRewardModel::AllActive()
{
    // A calendar moved to today's dates binds today as the claim made today says.
    if (SettleDates() || !ClaimedToday())
        EvaluateOverrideStatus();
    return ActiveEntry() != nullptr;
}

void DailyRewardModel::EvaluateBadgeState()
{
    if (localAnalytics.IdleRewardInteractionCount() > 0)
        OnBadgeShow.Raise();
}

void DailyRewardModel::Interact()
{
    SettleDates();
    if (IsCurrentCalendarExpired())
    {
        LapseCalendar();
        CreateNewCalendar();
    }
    EvaluateOverrideStatus();
    if (ActiveEntry())
        remoteAnalytics.DailyCalendarOpen();
    OnPopupShow.Raise();
}

void DailyRewardModel::DismissOffer()
{
    OnPopupHide.Raise();
    OnBadgeHide.Raise();
}

void DailyRewardModel::Reset()
{
    data.LapsedCalendars.clear();
    CreateNewCalendar();
    EvaluateBadgeState();
}

void DailyRewardModel::CountTimeStoodFor()
{
    if (std::exchange(data.CountsTimeStoodFor, true))
        return;
    // As far as the clock is behind now: the days stand where they stood.
    const DateTime now = clock.Now();
    const int shift =
        DateTimeExtensions2::DaysSinceBeginning(clock.StandsFor()) - DateTimeExtensions2::DaysSinceBeginning(now);
    if (shift == 0)
        return;
    const auto move = [shift](std::deque<DailyRewardEntryData>& entries) {
        for (DailyRewardEntryData& entry : entries)
            entry.Day = SaturatingAdd(entry.Day, shift);
    };
    move(data.Entries);
    for (LapsedDailyCalendar& each : data.LapsedCalendars)
        move(each.Entries);
    if (data.LastRewardDate != DateTime::MinValue && data.LastRewardDate < DateTime::MaxValue.AddDays(-shift))
        data.LastRewardDate = data.LastRewardDate.AddDays(shift);
}

int DailyRewardModel::Today() const
{
    return DateTimeExtensions2::DaysSinceBeginning(clock.StandsFor());
}

bool DailyRewardModel::ClaimedToday() const
{
    // A claim dated after today came from a clock that ran ahead and is still counted so: the next one waits for a day
    // after it. One made while the clock ran ahead, and put right since, has been settled to now.
    return DateTimeExtensions2::DaysSinceBeginning(data.LastRewardDate) >= Today();
}

bool DailyRewardModel::SettleDates()
{
    const bool back = BringBackLapsedCalendar();
    const bool moved = SettleDays();
    if (!back)
        return moved;
    // Asked for on the calendar that gave way to it, an advertisement pays nothing.
    ++calendar;
    RestoreCalendar();
    return true;
}

bool DailyRewardModel::SettleDays()
{
    // What a put-right moved counts as it stood again once the clock has jumped back up to where it ran ahead from.
    // Within an int: the longest span is some ten million days.
    const auto daysBack = static_cast<int>(clock.Unsettle(data.DaysSettled).Ticks() / TimeSpan::TicksPerDay);
    for (DailyRewardEntryData& entry : data.Entries)
        entry.Day = SaturatingAdd(entry.Day, daysBack);
    // A claim counts for its day: the clock showing that day again shows it claimed.
    const TimeSpan claimBack = clock.Unsettle(data.ClaimSettled);
    data.LastRewardDate += claimBack;
    const DateTime claimRead = data.LastRewardDate;
    const bool claimAsRead = data.ClaimSettled.empty();
    const TimeSpan claimShift = clock.Settle(data.LastRewardDate, data.ClaimSettled, {}, claimRead.Date());
    const bool claimMoved = claimBack != TimeSpan{} || claimShift != TimeSpan{} || daysBack != 0;
    if (data.Entries.empty())
        return claimMoved;
    const auto claimed = std::find_if(data.Entries.rbegin(), data.Entries.rend(),
                                      [](const DailyRewardEntryData& entry) { return entry.RewardCollected; });
    // A calendar claimed while the clock ran ahead keeps its latest claim on the day of that claim: its days move as
    // the claim does when the clock is put right, to today or to the day that it stands for when the clock has been
    // set back since, and also when real time has run on past midnight meanwhile, so that the claim's day is today.
    if (claimed != data.Entries.rend())
    {
        const int claimDay = DateTimeExtensions2::DaysSinceBeginning(data.LastRewardDate);
        if (claimShift >= TimeSpan{} || claimed->Day <= claimDay)
            return claimMoved;
        const int shift = claimDay - claimed->Day;
        for (DailyRewardEntryData& entry : data.Entries)
            entry.Day = SaturatingAdd(entry.Day, shift);
        clock.NoteSettled(data.DaysSettled, claimRead, TimeSpan::FromTicks(std::int64_t{shift} * TimeSpan::TicksPerDay),
                          claimRead.Date(), claimAsRead);
        return true;
    }
    // A calendar begun while the clock ran ahead, and not claimed, begins today, or on the day that it stands for.
    const int anchor = data.Entries.front().Day;
    if (anchor <= Today() || anchor > DateTime::MaxValue.Ticks() / TimeSpan::TicksPerDay)
        return claimMoved;
    DateTime began(std::int64_t{anchor} * TimeSpan::TicksPerDay, DateTimeKind::Local);
    const DateTime stored = began;
    if (clock.Settle(began) == TimeSpan{})
        return claimMoved;
    const int shift = DateTimeExtensions2::DaysSinceBeginning(began) - anchor;
    for (DailyRewardEntryData& entry : data.Entries)
        entry.Day = SaturatingAdd(entry.Day, shift);
    clock.NoteSettled(data.DaysSettled, stored, TimeSpan::FromTicks(std::int64_t{shift} * TimeSpan::TicksPerDay),
                      stored);
    return true;
}

DateTime DailyRewardModel::CalendarEnd(const std::deque<DailyRewardEntryData>& entries) const
{
    const auto open = std::ranges::find(entries, false, &DailyRewardEntryData::RewardCollected);
    const int last = open != entries.end() ? open->Day : entries.back().Day;
    if (last >= DateTime::MaxValue.Ticks() / TimeSpan::TicksPerDay)
        return DateTime::MaxValue;
    return DateTime(std::int64_t{last + 1} * TimeSpan::TicksPerDay, DateTimeKind::Local).ToUniversalTime();
}

void DailyRewardModel::LapseCalendar()
{
    // A streak waits for its claims, whatever the clock shows.
    if (!settings->DayReset || data.Entries.empty())
        return;
    // It goes by the days of the calendar, not in cycles begun as the one before ends.
    if (std::optional<ClockLapse> lapse = ClockLapse::GivingWay(clock, {}, CalendarEnd(data.Entries)))
        ClockLapse::Keep(data.LapsedCalendars, {*lapse, data.Entries, data.DaysSettled});
}

bool DailyRewardModel::BringBackLapsedCalendar()
{
    std::vector<LapsedDailyCalendar>& lapsed = data.LapsedCalendars;
    std::erase_if(lapsed, [](const LapsedDailyCalendar& each) { return each.Entries.empty(); });
    if (lapsed.empty())
        return false;
    // No claim was made on those after the one that comes back: a claim lets go of what gave way.
    const auto back = ClockLapse::ComingBack(
        clock, lapsed, [this](const LapsedDailyCalendar& each) { return CalendarEnd(each.Entries); },
        [](const LapsedDailyCalendar&) {});
    if (back == lapsed.end())
        return false;
    data.Entries = std::move(back->Entries);
    data.DaysSettled = std::move(back->DaysSettled);
    lapsed.erase(back, lapsed.end());
    return true;
}

DailyRewardEntryModel* DailyRewardModel::ActiveEntry()
{
    const auto found =
        std::ranges::find(dailyRewards, DailyRewardStatus::Active, &DailyRewardEntryModel::CurrentStatus);
    return found == dailyRewards.end() ? nullptr : &*found;
}

bool DailyRewardModel::IsCurrentCalendarExpired() const
{
    // Saved days that the settings no longer have can never be collected, so they do not count.
    const auto count = static_cast<std::ptrdiff_t>(std::min(data.Entries.size(), settings->DailyRewards.size()));
    const std::ranges::subrange entries(data.Entries.begin(), data.Entries.begin() + count);
    if (!settings->DayReset)
        return std::ranges::all_of(entries, &DailyRewardEntryData::RewardCollected);

    const auto isPast = [today = Today()](const DailyRewardEntryData& entry) { return entry.Day < today; };
    const auto wasMissed = [&isPast](const DailyRewardEntryData& entry) {
        return isPast(entry) && !entry.RewardCollected;
    };
    return std::ranges::any_of(entries, wasMissed) || std::ranges::all_of(entries, isPast);
}

void DailyRewardModel::CreateNewCalendar()
{
    const int today = Today();
    const auto days = static_cast<int>(settings->DailyRewards.size());
    ++calendar;
    data.Entries.clear();
    data.DaysSettled.clear();
    for (int day = 0; day < days; ++day)
        data.Entries.push_back({today + day, false});
    RestoreCalendar();
}

void DailyRewardModel::EvaluateOverrideStatus()
{
    const bool isStreak = !settings->DayReset;
    bool canClaim = !ClaimedToday();
    for (DailyRewardEntryModel& entry : dailyRewards)
    {
        entry.OverrideStatus.reset();
        if (isStreak && entry.CurrentStatus() != DailyRewardStatus::Collected)
            entry.OverrideStatus =
                std::exchange(canClaim, false) ? DailyRewardStatus::Active : DailyRewardStatus::Disabled;
        // By the dates, too, one claim a day: a calendar begun while the clock ran ahead, and moved to today's dates
        // once it was put right, has today's entry to claim only if today has not been claimed already.
        else if (!isStreak && !canClaim && entry.CurrentStatus() == DailyRewardStatus::Active)
            entry.OverrideStatus = DailyRewardStatus::Disabled;
    }
}

void DailyRewardModel::GrantReward(bool isAdReward, int multiplier)
{
    if (AllActive())
        Grant(*ActiveEntry(), isAdReward, multiplier, clock.StandsFor());
}

void DailyRewardModel::Grant(DailyRewardEntryModel& entry, bool isAdReward, int multiplier, DateTime day)
{
    entry.GrantReward(multiplier);
    remoteAnalytics.DailyCalendarCollected(entry.Streak(), isAdReward);
    entry.OverrideStatus.reset();
    data.LastRewardDate = day;
    // The calendar's days now stand with a claim read from the clock as it is.
    data.ClaimSettled.clear();
    data.DaysSettled.clear();
    // A claim made on a calendar begun while the clock ran ahead stands: the one that gave way to it is over.
    data.LapsedCalendars.clear();
    DismissOffer();
    OnPurchased.Raise({});
}

void DailyRewardModel::GrantBonusReward(std::optional<AskedClaim> asked)
{
    adData.IncreaseRewardedCount(Id, 1);
    SettleDates();
    // Claimable when it was asked for, unless that day has been claimed since, or the calendar is another one.
    if (!asked || asked->Calendar != calendar || asked->Streak >= static_cast<int>(dailyRewards.size()))
        return;
    DailyRewardEntryModel& entry = dailyRewards[static_cast<size_t>(asked->Streak)];
    const int askedDay = DateTimeExtensions2::DaysSinceBeginning(asked->At);
    if (data.Entries[static_cast<size_t>(asked->Streak)].RewardCollected ||
        DateTimeExtensions2::DaysSinceBeginning(data.LastRewardDate) >= askedDay)
        return;
    entry.OverrideStatus = DailyRewardStatus::Active;
    Grant(entry, true, AD_REWARD_MULTIPLIER, asked->At);
}

Routine DailyRewardModel::BadgeRoutine()
{
    for (;;)
    {
        // While the clock is put right, so that the next day of real time is still to claim if the calendar is not
        // looked at before the clock comes back up.
        if (SettleDates())
            EvaluateOverrideStatus();
        EvaluateBadgeState();
        co_yield Yielder::WaitOneSecond;
    }
}

}
