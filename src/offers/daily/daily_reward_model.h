#pragma once

#include "economy/boosts/timed_boost_data.h"
#include "foundation/ads/ad_manager_interface.h"
#include "foundation/timers/unique_coroutine.h"
#include "offers/badges/product_offer.h"
#include "offers/daily/daily_reward_entry_model.h"
#include "offers/placements/ad_source.h"

namespace Fennowick
{

class IAnalytics;
class IAnalyticsManager;
class ITimedBoostProvider;
struct AdPlacementsData;

class IDailyRewardModel : public IProductOffer
{
public:
    /// The entries have been made anew.
    Event<> OnCalendarUpdate;

    /// Until midnight on the phone's own clock.
    virtual TimeSpan TimeLeft() const = 0;
    /// Valid until the next `OnCalendarUpdate`.
    virtual const std::vector<IDailyRewardEntryModel>& DailyRewards() const = 0;
    /// The income boosts that came from the calendar.
    virtual BoostList ActiveBoosts() const = 0;

    virtual void Initialize() = 0;
    /// Plays an advertisement, and then pays the day double instead of once.
    virtual void AcceptBonusOffer() = 0;
    /// Makes the entries from the save and the current settings.
    virtual void RestoreCalendar() = 0;
};

/// The calendar of daily rewards, of which one can be claimed on each local date. Its badge appears once the player has
/// come back to offline earnings for the first time.
class DailyRewardModel final : public IDailyRewardModel
{
public:
    static constexpr std::string_view INCOME_BOOST_PREFIX = "daily_reward_boost";
    static constexpr int AD_REWARD_MULTIPLIER = RewardSettings::AdvertisementMultiplier;
    static constexpr AdSource Id = AdSource::DailyReward;

    DailyRewardModel(IDailyRewardSettings& settings, DailyRewardData& data, AdPlacementsData& adData,
                     IAdManager& adManager, const IDateTimeProvider& clock, ICoroutineRunner& runner,
                     IAnalytics& localAnalytics, IAnalyticsManager& remoteAnalytics,
                     DailyRewardEntryModelFactory entryFactory, ITimedBoostProvider& incomeBoosts);

    TimeSpan TimeLeft() const override;
    const std::vector<IDailyRewardEntryModel>& DailyRewards() const override { return dailyRewards; }
    BoostList ActiveBoosts() const override;
    void Initialize() override;
    void AcceptBonusOffer() override;
    void RestoreCalendar() override;

    OfferBadgeId OfferId() const override { return OfferBadgeId::DailyReward; }
    int Priority() const override { return 1; }
    /// Whether a reward can be claimed now.
    bool AllActive() override;
    bool IsActive(const std::string&) override { return AllActive(); }
    void AcceptOffer(const std::string&) override { GrantReward(false, 1); }
    void EvaluateBadgeState() override;
    void Interact() override;
    void DismissOffer() override;

    /// Starts a new calendar, whatever the state of this one.
    void Reset();

private:
    /// A claim doubled by an advertisement, as it stood when the player asked for it.
    struct AskedClaim
    {
        int Calendar;
        int Streak;
        DateTime At;
    };

    void WhenDisposed() override { badgeRoutine.Stop(); }

    int Today() const;
    bool ClaimedToday() const;
    /// Moves what an older save counted by the clock as it showed, set back, to the time that it stands for.
    void CountTimeStoodFor();
    /// Dates stored while the clock ran ahead, once it has been put right.
    /// Tells whether anything moved, or a calendar came back.
    bool SettleDates();
    bool SettleDays();
    /// When the calendar runs out by its dates (UTC): at the end of its first day not claimed, or of its last day.
    DateTime CalendarEnd(const std::deque<DailyRewardEntryData>& entries) const;
    /// Keeps the calendar, which is to be replaced, when it ran out only as the clock jumped over its end.
    void LapseCalendar();
    bool BringBackLapsedCalendar();
    DailyRewardEntryModel* ActiveEntry();
    bool IsCurrentCalendarExpired() const;
    void CreateNewCalendar();
    void EvaluateOverrideStatus();
    void GrantReward(bool isAdReward, int multiplier);
    void Grant(DailyRewardEntryModel& entry, bool isAdReward, int multiplier, DateTime day);
    void GrantBonusReward(std::optional<AskedClaim> asked);
    Routine BadgeRoutine();

    IDailyRewardSettings& settings;
    DailyRewardData& data;
    AdPlacementsData& adData;
    IAdManager& adManager;
    const IDateTimeProvider& clock;
    UniqueCoroutine badgeRoutine;
    IAnalytics& localAnalytics;
    IAnalyticsManager& remoteAnalytics;
    DailyRewardEntryModelFactory entryFactory;
    ITimedBoostProvider& incomeBoosts;
    std::vector<DailyRewardEntryModel> dailyRewards;
    /// Counts the calendars made.
    int calendar = 0;
};

}
