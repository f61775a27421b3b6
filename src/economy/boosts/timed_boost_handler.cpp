/*
 * Keeps a filtered copy of a store's boosts for one city or venue, with their total worked out in
 * advance. Activations go straight to the store, with the city or venue filled in. When the store
 * raises an event, Relay drops boosts that do not concern the handler, refreshes the copy and only
 * then passes the event on.
 */
#include "economy/boosts/timed_boost_handler.h"

#include "economy/boosts/timed_boost_calculator.h"

#include <algorithm>

namespace Fennowick
{
// Refresh is left to the derived constructors, because Concerns is still pure virtual while this
// one runs.
template <class Interface>
TimedBoostHandler<Interface>::TimedBoostHandler(ITimedBoostProvider& store, MapId map) : store(store), map(map)
{
    this->subscriptions +=
        store.OnBoostActivated.Subscribe([this](const SharedBoost& boost) { Relay(boost, this->OnBoostActivated); });
    this->subscriptions +=
        store.OnBoostExpired.Subscribe([this](const SharedBoost& boost) { Relay(boost, this->OnBoostExpired); });
}

template <class Interface>
bool TimedBoostHandler<Interface>::ActivateGlobalBoost(std::string_view id, float multiplier, float duration)
{
    return store.ActivateGlobalBoost(id, multiplier, duration);
}

template <class Interface>
bool TimedBoostHandler<Interface>::ActivateLocalBoost(std::string_view id, float multiplier, float duration)
{
    return store.ActivateLocalBoost(id, multiplier, duration, map);
}

template <class Interface>
void TimedBoostHandler<Interface>::Refresh()
{
    boosts = store.ActiveBoosts();
    // ActiveBoosts was copied, so erasing here leaves the store's list alone; the records
    // themselves stay shared.
    std::erase_if(boosts, [this](const SharedBoost& boost) { return !Concerns(*boost); });
    totalMultiplier = TimedBoostCalculator::GetGlobalMultiplier(TimedBoostCalculator::CalculateAllBoosts(boosts));
    anyBoostActive = !boosts.empty();
}

template <class Interface>
void TimedBoostHandler<Interface>::WhenDisposed()
{
    totalMultiplier = 1;
    anyBoostActive = false;
}

template <class Interface>
void TimedBoostHandler<Interface>::Relay(const SharedBoost& boost, Event<const SharedBoost&>& event)
{
    if (!Concerns(*boost))
        return;
    // Listeners may read the totals from inside the event, so these must be renewed before it is
    // raised.
    Refresh();
    event.Raise(boost);
}

// The template's members are defined in this source file, so each interface it is used with needs
// a line here and a matching extern one in the header.
template class TimedBoostHandler<ILocalTimedBoostHandler>;
template class TimedBoostHandler<IWorkstationTimedBoostHandler>;

LocalTimedBoostHandler::LocalTimedBoostHandler(ITimedBoostProvider& store, MapId map) : TimedBoostHandler(store, map)
{
    Refresh();
}

TimeSpan LocalTimedBoostHandler::MinimumDurationLeft() const
{
    return store.GetMinimumDurationLeft(map);
}

WorkstationTimedBoostHandler::WorkstationTimedBoostHandler(IWorkstationTimedBoostProvider& store, MapId map,
                                                           WorkstationId workstation)
    : TimedBoostHandler(store, map), venueStore(store), workstation(workstation)
{
    // Concerns reads workstation, so this must wait until the members are initialised.
    Refresh();
}

TimeSpan WorkstationTimedBoostHandler::MinimumDurationLeft() const
{
    return venueStore.GetMinimumDurationLeft(map, workstation);
}

bool WorkstationTimedBoostHandler::AnyWorkstationBoostActive() const
{
    // Global and city boosts are in the list too, so a list that is not empty does not answer
    // this.
    return std::ranges::count(ActiveBoosts(), TimedBoostType::Workstation, &TimedBoostActivation::BoostType) > 0;
}

bool WorkstationTimedBoostHandler::ActivateWorkstationBoost(std::string_view id, float multiplier, float duration)
{
    return venueStore.ActivateWorkstationBoost(id, multiplier, duration, map, workstation);
}
}
