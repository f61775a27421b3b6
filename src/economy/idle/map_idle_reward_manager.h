#pragma once

#include "economy/idle/idle_reward_data.h"
#include "economy/idle/idle_reward_settings.h"
#include "economy/ids/map_id.h"
#include "foundation/number/number.h"
#include "foundation/providers/date_time_provider.h"

namespace Fennowick
{
class ICurrencyGenerationInfo;
class ISoftCurrencyWalletModel;
class ITimedBoostProvider;

/// What one city has earned since the player was last there.
class IMapIdleRewardManager : public Disposable
{
public:
    /// Seconds away, between 0 and the maximum.
    virtual double IdleTime() const = 0;
    virtual bool HasIdleIntervalPassed() const = 0;
    virtual bool HasResumeIntervalPassed() const = 0;
    virtual float MaxOfflineTime() const = 0;
    virtual DateTime LastActiveTime() const = 0;
    /// The player was here until `time`, which is not time away.
    virtual void SetLastActiveTime(DateTime time) = 0;
    virtual bool IdleRewardClaimed() const = 0;
    /// Pays the reward, times the factor of the source, and starts the next
    /// absence from now.
    virtual void ApplyIdleReward(Number reward, IdleRewardSource source, bool silent) = 0;
    virtual Number GetIdleProductionPerSecond(Number production) const = 0;
    virtual Number GetIdleReward() const = 0;
    /// A claim also starts the next absence from now.
    virtual void SetIdleRewardClaimed(bool claimed) = 0;
};

/// Disposing it means that the player leaves the city. One that only previews a
/// city's earnings must therefore be dropped without being disposed, or be
/// built over a copy of the record.
class MapIdleRewardManager final : public IMapIdleRewardManager
{
public:
    MapIdleRewardManager(MapId map, IdleRewardData& data, IIdleRewardSettings& settings, const IDateTimeProvider& clock,
                         ISoftCurrencyWalletModel& wallet, ITimedBoostProvider& incomeBoosts,
                         ICurrencyGenerationInfo& production);

    double IdleTime() const override;
    bool HasIdleIntervalPassed() const override { return IdleTime() > settings->MinOfflineTime; }
    bool HasResumeIntervalPassed() const override { return IdleTime() > IdleRewardSettings::MinResumeTime; }
    float MaxOfflineTime() const override { return settings->MaxOfflineTime; }
    DateTime LastActiveTime() const override { return data.LastActiveTime; }
    void SetLastActiveTime(DateTime time) override;
    bool IdleRewardClaimed() const override { return data.IdleRewardClaimed; }
    void ApplyIdleReward(Number reward, IdleRewardSource source, bool silent) override;
    Number GetIdleProductionPerSecond(Number production) const override;
    Number GetIdleReward() const override;
    void SetIdleRewardClaimed(bool claimed) override;

private:
    void WhenDisposed() override;
    MapId map;
    IdleRewardData& data;
    IIdleRewardSettings& settings;
    const IDateTimeProvider& clock;
    ISoftCurrencyWalletModel& wallet;
    ITimedBoostProvider& incomeBoosts;
    ICurrencyGenerationInfo& production;
};
} // namespace Fennowick
