#pragma once

#include "economy/idle/idle_reward_analytics.h"
#include "economy/idle/map_idle_reward_manager.h"
#include "foundation/ads/ad_manager_interface.h"

namespace Fennowick
{
class ITutorialStepStateProvider;

/// The open city's offline earnings, from the player's return to their
/// collection. A short absence is paid at once and silently; a longer one is
/// offered, and keeps growing until it is collected.
class IdleRewardManager final : public Disposable
{
public:
    IdleRewardManager(Fennowick::MapId map, IIdleRewardSettings& settings, const IDateTimeProvider& clock,
                      IAdManager& ads, ICurrencyGenerationInfo& production, ITutorialStepStateProvider& tutorial,
                      ILocalIdleRewardAnalytics& counters, IRemoteIdleRewardAnalytics& analytics,
                      Owned<IMapIdleRewardManager> city, Event<bool>& onPause);

    /// With whether the payment was silent.
    Event<bool> OnIdleRewardApplied;
    /// A reward waits for the player's choice: the amount, and the time away.
    Event<Number, TimeSpan> OnIdleRewardReady;
    Event<> OnDisposed;

    IIdleRewardSettings& Settings;
    const Fennowick::MapId MapId;

    /// Runs when the city has opened and on every return from the background.
    void Show();
    /// Offers whatever has been earned, however little.
    void ForceShow();
    /// A skipped advertisement or a refused price leaves the reward waiting.
    void ApplyIdleReward(IdleRewardSource source, bool silent);
    Number GetReward() const { return city->GetIdleReward(); }
    float MaxOfflineTime() const { return city->MaxOfflineTime(); }

private:
    void WhenDisposed() override;
    void HandlePause(bool paused);
    void ComputePending();
    void Offer();
    void Collect(IdleRewardSource source, bool silent);

    const IDateTimeProvider& clock;
    IAdManager& ads;
    ICurrencyGenerationInfo& production;
    ITutorialStepStateProvider& tutorial;
    ILocalIdleRewardAnalytics& counters;
    IRemoteIdleRewardAnalytics& analytics;
    Owned<IMapIdleRewardManager> city;
    Number pending;
    /// Whether the time away has been looked at since the city opened.
    bool shown = false;
    Subscription advertisementEnd;
};
} // namespace Fennowick
