#pragma once

namespace Fennowick
{

/// Where offline earnings are counted: the loaded save's play counters.
class ILocalIdleRewardAnalytics
{
public:
    virtual ~ILocalIdleRewardAnalytics() = default;

    virtual int IdleRewardInteractionCount() const = 0;
    virtual void OnIdleRewardInteraction() = 0;
};

/// Where offline earnings are reported: the analytics facade.
class IRemoteIdleRewardAnalytics
{
public:
    virtual ~IRemoteIdleRewardAnalytics() = default;

    virtual void FirstIdleRewardCollected() = 0;
};

} // namespace Fennowick
