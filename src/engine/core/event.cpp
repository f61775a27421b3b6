#include "engine/core/event.h"

#include <algorithm>
#include <mutex>

namespace Engine
{
namespace
{

/// Guards the links between all events and their slots. It is never held while a handler runs or is destroyed.
constinit std::mutex linkLock;

}

Subscription& Subscription::operator=(Subscription&& other) noexcept
{
    const Subscription previous(std::exchange(slot, std::move(other.slot)));
    return *this;
}

Subscription::~Subscription()
{
    if (!slot)
        return;
    slot->Destroyed = true;
    Unsubscribe();
}

void Subscription::Unsubscribe()
{
    if (!slot)
        return;
    const std::scoped_lock lock(linkLock);
    if (Detail::EventCore* event = std::exchange(slot->Source, nullptr))
    {
        std::erase(event->Writable(), slot);
        --event->count;
    }
}

bool Subscription::IsSubscribed() const
{
    const std::scoped_lock lock(linkLock);
    return slot && slot->Source;
}

void Subscriptions::operator+=(Subscription subscription)
{
    if (held.size() == held.capacity())
        DropFinished();
    held.push_back(std::move(subscription));
}

void Subscriptions::Clear()
{
    for (Subscription& subscription : held)
        subscription.Unsubscribe();
    DropFinished();
}

void Subscriptions::DropFinished()
{
    // A slot that someone else shares is still subscribed, or still owed a call by a raise that is under way.
    std::erase_if(held, [](const Subscription& subscription) { return subscription.slot.use_count() <= 1; });
}

namespace Detail
{

EventCore::~EventCore()
{
    Clear();
}

void EventCore::Clear()
{
    std::shared_ptr<Slots> dropped;
    const std::scoped_lock lock(linkLock);
    dropped.swap(slots);
    count = 0;
    if (dropped)
        for (const auto& slot : *dropped)
            slot->Source = nullptr;
}

EventCore::Slots& EventCore::Writable()
{
    if (!slots)
        slots = std::make_shared<Slots>();
    else if (slots.use_count() > 1)
        slots = std::make_shared<Slots>(*slots);
    return *slots;
}

Subscription EventCore::Add(std::shared_ptr<Slot> slot)
{
    const std::scoped_lock lock(linkLock);
    slot->Source = this;
    Writable().push_back(slot);
    ++count;
    return Subscription(std::move(slot));
}

void EventCore::CallAll(void* arguments) const
{
    // Giving the list back under the lock is what lets `Writable` trust the use count.
    struct Snapshot
    {
        std::shared_ptr<Slots> List;

        ~Snapshot()
        {
            const std::scoped_lock lock(linkLock);
            if (List.use_count() > 1)
                List.reset();
        }
    } snapshot;

    {
        const std::scoped_lock lock(linkLock);
        snapshot.List = slots;
    }
    if (!snapshot.List)
        return;
    for (const auto& slot : *snapshot.List)
        if (!slot->Destroyed)
            slot->Call(arguments);
}

}
}
