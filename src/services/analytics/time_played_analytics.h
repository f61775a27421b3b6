#pragma once

#include "foundation/notifiers/application_pause_notifier.h"
#include "foundation/providers/date_time_provider.h"
#include "services/analytics/play_counters.h"

#include <optional>

namespace Fennowick
{
class IAnalyticsManager;

class IMilestoneInterval
{
public:
    virtual ~IMilestoneInterval() = default;

    /// If that many seconds are a milestone, the interval at which milestones come there.
    virtual std::optional<int> TryGetInterval(std::int64_t key) const = 0;
};

/// Milestones that grow rarer the longer the player has played.
class MilestoneInterval final : public IMilestoneInterval
{
public:
    /// As an interval, it ends the milestones.
    static constexpr int INVALID_VALUE = -1;

    /// From a threshold to the interval that holds above it, in seconds.
    const OrderedMap<int, int> MilestoneIntervals;

    explicit MilestoneInterval(OrderedMap<int, int> intervals) : MilestoneIntervals(std::move(intervals)) {}

    /// The game's own milestones: 36 of them, over the first twelve hours.
    static const MilestoneInterval& PlayTime();

    std::optional<int> TryGetInterval(std::int64_t key) const override;
};

/// Turns the session clock's seconds into play-time events. An analytics session is not a game session: it goes on
/// through short pauses and reloads, and ends when the player comes back from a long pause.
class TimePlayedAnalytics final : public Disposable
{
public:
    // In seconds.
    static constexpr int SESSION_ANALYTICS_INTERVAL = 30;
    static constexpr int SESSION_DURATION_CAP = 1200;
    static constexpr int SESSION_MAX_OFFLINE_TIME = 300;

    TimePlayedAnalytics(IAnalyticsManager& analytics, const IMilestoneInterval& milestoneInterval,
                        IAnalytics& analyticsData, const IDateTimeProvider& dateTimeProvider,
                        IApplicationPauseNotifier& pauseNotifier);

    /// Ends the analytics session if play stopped long enough ago. Every resume does this.
    void Initialize();
    void Evaluate(std::int64_t timePlayed);
    void EvaluateAnalyticsSessionTime(int timeDelta);

    /// Halves go up. Unlike in Mathp, a small number becomes zero.
    static int ToNearestMultiple(int n, int multiple);

private:
    void ReportSessionTime(int seconds);

    IAnalyticsManager& analytics;
    const IMilestoneInterval& milestoneInterval;
    IAnalytics& analyticsData;
    const IDateTimeProvider& dateTimeProvider;
};
} // namespace Fennowick
