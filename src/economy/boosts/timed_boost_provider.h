#pragma once

#include "economy/boosts/timed_boost_data.h"

#include <string_view>

namespace Fennowick
{
/// A store of named multipliers. Those that apply add up, and with none the
/// total is 1: boosts of 2 and 3 give 5. Activating an id that is already
/// running in that scope replaces its multiplier and adds the seconds; it never
/// refuses.
class ITimedBoostProvider
{
public:
    virtual ~ITimedBoostProvider() = default;

    /// After a record was created, lengthened or shortened.
    Event<const SharedBoost&> OnBoostActivated;
    /// After a record was removed.
    Event<const SharedBoost&> OnBoostExpired;

    /// Every record, of all scopes and cities.
    virtual const BoostList& ActiveBoosts() const = 0;
    /// Null when no boost has that id.
    virtual SharedBoost GetBoost(std::string_view id) const = 0;
    /// The record of that id that ran out while the clock jumped over its end, and waits to run on if the clock is put
    /// right; null when none does.
    virtual SharedBoost GetLapsedBoost(std::string_view id) const = 0;
    virtual void ClearBoost(std::string_view id) = 0;
    /// Permanent boosts stay.
    virtual void ClearAllBoosts() = 0;
    virtual bool ActivateGlobalPermanentBoost(std::string_view id, float multiplier) = 0;
    virtual bool ActivateGlobalBoost(std::string_view id, float multiplier, float duration) = 0;
    virtual bool ActivateLocalBoost(std::string_view id, float multiplier, float duration, MapId map) = 0;
    /// Takes the seconds of a record of this store from `from` up to `to`, counted from its start, off it, those of
    /// them that are still to run, and gives it `multiplier`. Off one that runs, at once, and one left without time is
    /// removed; off one that waits to run on, as it runs on, and what the time until then spent of them stays spent.
    virtual void TakeBack(const SharedBoost& boost, double from, double to, float multiplier) = 0;
    virtual TimeSpan GetMinimumDurationLeft(MapId map) const = 0;
    virtual bool IsAnyBoostActive(MapId map) const = 0;
    virtual float GetTotalMultiplier(MapId map) const = 0;
};

/// A store whose boosts can also be aimed at one venue.
class IWorkstationTimedBoostProvider : public virtual ITimedBoostProvider
{
public:
    using ITimedBoostProvider::GetMinimumDurationLeft;
    using ITimedBoostProvider::GetTotalMultiplier;
    using ITimedBoostProvider::IsAnyBoostActive;

    virtual bool ActivateWorkstationBoost(std::string_view id, float multiplier, float duration, MapId map,
                                          WorkstationId workstation) = 0;
    virtual TimeSpan GetMinimumDurationLeft(MapId map, WorkstationId workstation) const = 0;
    virtual float GetTotalMultiplier(MapId map, WorkstationId workstation) const = 0;
    virtual bool IsAnyBoostActive(MapId map, WorkstationId workstation) const = 0;
    /// Whether a boost is aimed at exactly this venue.
    virtual bool IsAnyWorkstationBoostActive(MapId map, WorkstationId workstation) const = 0;
};

class ITimedBoostManager
{
public:
    virtual ~ITimedBoostManager() = default;

    virtual IWorkstationTimedBoostProvider& IncomeBoost() = 0;
    virtual ITimedBoostProvider& GuestRateBoost() = 0;
    virtual IWorkstationTimedBoostProvider& RoundTimeBoost() = 0;
};

/// A store that keeps nothing, for models that run without boosts.
class EmptyBoostManager final : public ITimedBoostProvider
{
public:
    static EmptyBoostManager& Instance()
    {
        static EmptyBoostManager instance;
        return instance;
    }

    const BoostList& ActiveBoosts() const override { return none; }
    SharedBoost GetBoost(std::string_view) const override { return nullptr; }
    SharedBoost GetLapsedBoost(std::string_view) const override { return nullptr; }
    void ClearBoost(std::string_view) override {}
    void ClearAllBoosts() override {}
    bool ActivateGlobalPermanentBoost(std::string_view, float) override { return true; }
    bool ActivateGlobalBoost(std::string_view, float, float) override { return true; }
    bool ActivateLocalBoost(std::string_view, float, float, MapId) override { return true; }
    void TakeBack(const SharedBoost&, double, double, float) override {}
    TimeSpan GetMinimumDurationLeft(MapId) const override { return {}; }
    bool IsAnyBoostActive(MapId) const override { return false; }
    float GetTotalMultiplier(MapId) const override { return 1; }

private:
    BoostList none;
};
} // namespace Fennowick
