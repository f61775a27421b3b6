/*
 * Sends play-time events for two separate counts: total play time, at the milestones of an
 * interval table, and the length of the current analytics session, at multiples of 30 seconds. The
 * session length lives in `analyticsData`, not in this object. A resume after 300 seconds or more
 * away reports that length rounded, then starts it again from zero.
 */
#include "services/analytics/time_played_analytics.h"

#include "foundation/util/saturate.h"
#include "services/analytics/analytics_manager_interface.h"

#include <algorithm>

namespace Fennowick
{
const MilestoneInterval& MilestoneInterval::PlayTime()
{
    // Ten milestones up to 300 seconds, five more up to 600, ten up to 3600 and eleven up to
    // 43200.
    static const MilestoneInterval intervals({{0, 30}, {300, 60}, {600, 300}, {3600, 3600}, {43200, INVALID_VALUE}});
    return intervals;
}

std::optional<int> MilestoneInterval::TryGetInterval(std::int64_t key) const
{
    int interval = INVALID_VALUE;
    // The last threshold below the key wins, so they must come in ascending order. The test is
    // strict: 300 still takes 30, 360 takes 60, and 330 is no milestone.
    for (const auto& [threshold, above] : MilestoneIntervals)
        if (threshold < key)
            interval = above;
    return interval > 0 && key % interval == 0 ? std::optional(interval) : std::nullopt;
}

TimePlayedAnalytics::TimePlayedAnalytics(IAnalyticsManager& analytics, const IMilestoneInterval& milestoneInterval,
                                         IAnalytics& analyticsData, const IDateTimeProvider& dateTimeProvider,
                                         IApplicationPauseNotifier& pauseNotifier)
    : analytics(analytics), milestoneInterval(milestoneInterval), analyticsData(analyticsData),
      dateTimeProvider(dateTimeProvider)
{
    subscriptions += pauseNotifier.OnPause.Subscribe([this](bool paused) {
        if (!paused)
            Initialize();
    });
}

void TimePlayedAnalytics::Initialize()
{
    if ((dateTimeProvider.UtcNow() - analyticsData.LastTimePlayedUtc()).TotalSeconds() < SESSION_MAX_OFFLINE_TIME)
        return;
    // Must come before the reset, which wipes the length being reported.
    ReportSessionTime(ToNearestMultiple(analyticsData.AnalyticsSessionTimePlayed(), SESSION_ANALYTICS_INTERVAL));
    analyticsData.SetAnalyticsSessionTimePlayed(0);
}

void TimePlayedAnalytics::Evaluate(std::int64_t timePlayed)
{
    if (const auto interval = milestoneInterval.TryGetInterval(timePlayed))
        analytics.PlayTimeMilestone(timePlayed, *interval);
}

void TimePlayedAnalytics::EvaluateAnalyticsSessionTime(int timeDelta)
{
    const int seconds = SaturatingAdd(analyticsData.AnalyticsSessionTimePlayed(), timeDelta);
    analyticsData.SetAnalyticsSessionTimePlayed(seconds);
    if (seconds % SESSION_ANALYTICS_INTERVAL == 0)
        ReportSessionTime(seconds);
}

int TimePlayedAnalytics::ToNearestMultiple(int n, int multiple)
{
    // With a multiple of 30, 44 becomes 59 and then 30, 45 becomes 60, and 14 becomes 0, which is
    // not reported.
    return SaturatingAdd(n, multiple / 2) / multiple * multiple;
}

void TimePlayedAnalytics::ReportSessionTime(int seconds)
{
    if (seconds != 0)
        analytics.SessionTimeMilestone(std::min(seconds, SESSION_DURATION_CAP));
}
} // namespace Fennowick
