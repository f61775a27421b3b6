#pragma once

#include "foundation/prelude.h"

namespace Velmora
{

/// Turns the next raise of an event into a task. If the awaiter goes first, the task is cancelled.
class EventAwaiter
{
public:
    template <class... Args>
    explicit EventAwaiter(Event<Args...>& event)
    {
        subscription = event.Subscribe([this] {
            subscription.Unsubscribe();
            eventArrived.SetResult(true);
        });
    }

    EventAwaiter(EventAwaiter&&) = delete;

    Engine::Task<bool> Task() const { return eventArrived.GetTask(); }

private:
    TaskSource<bool> eventArrived;
    Subscription subscription;
};

}
