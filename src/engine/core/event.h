#pragma once

#include <atomic>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine
{

namespace Detail
{

class EventCore;

/// One subscribed handler, shared by the event, the subscription and any raise under way.
struct Slot
{
    virtual ~Slot() = default;
    virtual void Call(void* arguments) = 0;

    EventCore* Source = nullptr;
    std::atomic<bool> Destroyed = false;
};

}

/// The link between an event and a handler. Either side may die first.
class [[nodiscard]] Subscription
{
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<Detail::Slot> slot) : slot(std::move(slot)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;

    /// The handler is never called again, not even by a raise that is under way.
    ~Subscription();

    /// Later raises leave the handler out; a raise that is under way still reaches it.
    void Unsubscribe();
    bool IsSubscribed() const;

private:
    friend class Subscriptions;
    std::shared_ptr<Detail::Slot> slot;
};

/// The subscriptions of one listener.
class Subscriptions
{
public:
    void operator+=(Subscription subscription);

    /// Unsubscribes all of them.
    void Clear();

private:
    void DropFinished();

    std::vector<Subscription> held;
};

namespace Detail
{

/// The part of an event that does not depend on its arguments.
class EventCore
{
public:
    EventCore() = default;
    EventCore(const EventCore&) = delete;
    EventCore& operator=(const EventCore&) = delete;
    ~EventCore();

    bool HasSubscribers() const { return count != 0; }

    /// Unsubscribes every handler.
    void Clear();

protected:
    Subscription Add(std::shared_ptr<Slot> slot);
    void CallAll(void* arguments) const;

private:
    friend Subscription;
    using Slots = std::vector<std::shared_ptr<Slot>>;

    Slots& Writable();

    /// A raise shares this list; a change made meanwhile goes to a copy.
    std::shared_ptr<Slots> slots;
    std::atomic<unsigned> count = 0;
};

template <class Handler, class... Args>
struct SlotOf final : Slot
{
    explicit SlotOf(Handler handler) : handler(std::move(handler)) {}

    void Call([[maybe_unused]] void* arguments) override
    {
        if constexpr (sizeof...(Args) > 0 && std::is_invocable_v<Handler&, Args&...>)
            std::apply(handler, *static_cast<std::tuple<Args&...>*>(arguments));
        else
            handler();
    }

    Handler handler;
};

}

/// A synchronous multicast event. A raise calls the handlers that were present when it began, in subscription order, on
/// the raising thread, and allocates nothing. A handler that throws ends the raise. The event may die in mid-raise.
template <class... Args>
class Event : public Detail::EventCore
{
public:
    /// The handler takes all of the event's arguments, or none.
    template <class Handler>
    Subscription Subscribe(Handler handler)
    {
        return Add(std::shared_ptr<Detail::Slot>(
            static_cast<Detail::Slot*>(new Detail::SlotOf<Handler, Args...>(std::move(handler)))));
    }

    void Raise(Args... args) const
    {
        if (!HasSubscribers())
            return;
        std::tuple<Args&...> arguments(args...);
        CallAll(&arguments);
    }
};

}
