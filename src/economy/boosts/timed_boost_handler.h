/*
 * Declares a city's and a venue's view of a boost store, built on one shared template. The
 * template takes the interface as its base, follows the store's events and caches the totals,
 * while each final class supplies the rule for which boosts count and asks the store for the
 * remaining time. Reading a total is therefore a plain field read, and the work happens when a
 * boost that concerns the handler starts or expires.
 */
#pragma once

#include "economy/boosts/timed_boost_provider.h"

namespace Fennowick
{
/// A boost store as one city sees it. The totals are already up to date when
/// the events are raised.
class ILocalTimedBoostHandler : public Disposable
{
public:
    Event<const SharedBoost&> OnBoostExpired;
    Event<const SharedBoost&> OnBoostActivated;

    virtual float TotalMultiplier() const = 0;
    // Asked of the store at each call, unlike the totals, which are cached.
    virtual TimeSpan MinimumDurationLeft() const = 0;
    virtual bool AnyBoostActive() const = 0;
    /// The records that concern this handler.
    virtual const BoostList& ActiveBoosts() const = 0;
    // The result is the store's own answer; the cached totals follow from its event, not from this
    // call.
    virtual bool ActivateGlobalBoost(std::string_view id, float multiplier, float duration) = 0;
    virtual bool ActivateLocalBoost(std::string_view id, float multiplier, float duration) = 0;
};

/// A boost store as one venue, or the entrance, sees it.
class IWorkstationTimedBoostHandler : public ILocalTimedBoostHandler
{
public:
    // True only for a boost of the venue itself, while AnyBoostActive also counts global and city
    // ones.
    virtual bool AnyWorkstationBoostActive() const = 0;
    virtual bool ActivateWorkstationBoost(std::string_view id, float multiplier, float duration) = 0;
};

/// What both handlers share: following the store, and keeping the total ready
/// to be read every frame.
template <class Interface>
class TimedBoostHandler : public Interface
{
public:
    float TotalMultiplier() const override { return totalMultiplier; }
    bool AnyBoostActive() const override { return anyBoostActive; }
    const BoostList& ActiveBoosts() const override { return boosts; }
    bool ActivateGlobalBoost(std::string_view id, float multiplier, float duration) override;
    bool ActivateLocalBoost(std::string_view id, float multiplier, float duration) override;

protected:
    TimedBoostHandler(ITimedBoostProvider& store, MapId map);

    // Decides which of the store's boosts enter the list and which events are passed on. Refresh
    // calls it, so a derived constructor must set whatever it reads before the first Refresh.
    virtual bool Concerns(const TimedBoostActivation& boost) const = 0;
    void Refresh();
    void WhenDisposed() override;

    // Held by reference, so the store must outlive the handler's use of it.
    ITimedBoostProvider& store;
    const MapId map;

private:
    void Relay(const SharedBoost& boost, Event<const SharedBoost&>& event);

    // Replaced as a whole by Refresh. The records are shared with the store, so a longer Duration
    // shows here at once, but a changed Multiplier reaches the total only at the next Refresh.
    BoostList boosts;
    // 1 leaves an income unchanged, and is also the value after disposal.
    float totalMultiplier = 1;
    bool anyBoostActive = false;
};

class LocalTimedBoostHandler final : public TimedBoostHandler<ILocalTimedBoostHandler>
{
public:
    LocalTimedBoostHandler(ITimedBoostProvider& store, MapId map);

    TimeSpan MinimumDurationLeft() const override;

private:
    bool Concerns(const TimedBoostActivation& boost) const override { return boost.AppliesTo(map); }
};

class WorkstationTimedBoostHandler final : public TimedBoostHandler<IWorkstationTimedBoostHandler>
{
public:
    WorkstationTimedBoostHandler(IWorkstationTimedBoostProvider& store, MapId map, WorkstationId workstation);

    TimeSpan MinimumDurationLeft() const override;
    bool AnyWorkstationBoostActive() const override;
    bool ActivateWorkstationBoost(std::string_view id, float multiplier, float duration) override;

private:
    bool Concerns(const TimedBoostActivation& boost) const override { return boost.AppliesTo(map, workstation); }

    // The same store as the base holds, kept under its wider type for the calls that name a venue.
    IWorkstationTimedBoostProvider& venueStore;
    const WorkstationId workstation;
};

// Keeps including files from instantiating the template themselves, as its members are defined in
// the source file.
extern template class TimedBoostHandler<ILocalTimedBoostHandler>;
extern template class TimedBoostHandler<IWorkstationTimedBoostHandler>;
} // namespace Fennowick
