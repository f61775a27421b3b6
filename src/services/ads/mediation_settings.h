#pragma once

#include "foundation/prelude.h"

#include <string>
#include <vector>

namespace Velmora::AppLovinProvider
{
/// A unit's identifier on each kind of phone.
struct AdUnitId
{
    std::string IOS;
    std::string Android;

    const std::string& CurrentPlatformId() const { return Android; }
    void Trim();

    static void Describe(auto& fields, auto& self) { fields("ios", self.IOS)("android", self.Android); }
};

struct BiddingAdUnitId
{
    /// Tiers load in ascending priority.
    int Priority = 0;
    struct AdUnitId AdUnitId;
    /// How the log names the unit.
    std::string NominalIdentifier;

    static void Describe(auto& fields, auto& self)
    {
        fields("priority", self.Priority)("id", self.AdUnitId)("name", self.NominalIdentifier);
    }
};

class IAppLovinOverrideSettings
{
public:
    virtual ~IAppLovinOverrideSettings() = default;

    Event<> OnUpdate;

    virtual bool UseOverrideSettings() const = 0;
    virtual int TimeoutMS() const = 0;
};

class IAppLovinSettings
{
public:
    virtual ~IAppLovinSettings() = default;

    virtual const std::string& SDKKey() const = 0;
    virtual const std::vector<BiddingAdUnitId>& RewardUnitTiers() const = 0;
    /// How long the waterfall waits with a single ready unit for a better one.
    virtual int TimeoutMS() const = 0;
    /// Loaded first, and alongside all tiers.
    virtual const BiddingAdUnitId& ParallelFallbackUnit() const = 0;
    virtual void ApplyOverride(const IAppLovinOverrideSettings& overrideSettings) = 0;
};

/// The game's account with the mediation service: the table "Settings/VelmoraAppLovinSettings".
class VelmoraAppLovinSettings final : public IAppLovinSettings
{
public:
    /// With the authored timeout, and without the white space that pasting leaves round the key and the tiers' ids.
    static VelmoraAppLovinSettings& LoadInstance();

    const std::string& SDKKey() const override { return sdkKey; }
    const std::vector<BiddingAdUnitId>& RewardUnitTiers() const override { return rewardUnitTiers; }
    int TimeoutMS() const override { return timeoutMS; }
    const BiddingAdUnitId& ParallelFallbackUnit() const override { return parallelFallbackUnit; }
    void ApplyOverride(const IAppLovinOverrideSettings& overrideSettings) override
    {
        timeoutMS = overrideSettings.TimeoutMS();
    }

    static void Describe(auto& fields, auto& self)
    {
        fields("sdkKey", self.sdkKey)("timeoutMS", self.serializedTimeoutMS);
        fields("parallelFallbackUnit", self.parallelFallbackUnit)("rewardUnitTiers", self.rewardUnitTiers);
    }

private:
    std::string sdkKey;
    int serializedTimeoutMS = 0;
    int timeoutMS = 0;
    BiddingAdUnitId parallelFallbackUnit;
    std::vector<BiddingAdUnitId> rewardUnitTiers;
};
}
