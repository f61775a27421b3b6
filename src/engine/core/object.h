#pragma once

#include "engine/core/event.h"

#include <atomic>
#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Engine
{

/// What remains of an object for those who watch it: whether it has ended, and whether its memory is gone.
struct Life
{
    std::atomic<bool> Ended = false;
    std::atomic<bool> Freed = false;
};

/// Something whose part in the game can end while others still refer to it. They hold a `Handle`, and its member
/// coroutines are never resumed after the end.
class Object
{
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool IsAlive() const { return !life->Ended; }
    const std::shared_ptr<Life>& GetLife() const { return life; }

protected:
    /// Empties every handle to this object and unsubscribes everything in `subscriptions`.
    void End();

    Subscriptions subscriptions;

private:
    std::shared_ptr<Life> life;
};

namespace Detail
{
[[noreturn]] void ThrowMissingObject();
void FreeAtEndOfFrame(void* object, void (*free)(void*));
}

/// A reference to an object that may end first. It tests false from that moment. Following it is still sound until the
/// frame ends; afterwards it throws `MissingObjectError` and never touches freed memory.
/// `T` may be an interface, as long as what implements it is an `Object`.
template <class T>
class Handle
{
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& object) : Handle(&object) {}

    Handle(T* object) : object(object)
    {
        if (object)
            life = dynamic_cast<const Object&>(*object).GetLife();
    }

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : object(other.Get()), life(other ? other.life : nullptr)
    {
    }

    explicit operator bool() const { return life && !life->Ended; }

    /// The object, or null once it has ended.
    T* Get() const { return *this ? object : nullptr; }

    T* operator->() const
    {
        if (!life || life->Freed)
            Detail::ThrowMissingObject();
        return object;
    }

    T& operator*() const { return *operator->(); }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    template <class>
    friend class Handle;

    T* object = nullptr;
    std::shared_ptr<Life> life;
};

/// The one owner of an object. Letting go disposes the object at once, if it has a `Dispose()`, and frees it at the end
/// of the frame, so an object may be dropped from inside its own callback. `T` may be only forward-declared where the
/// member is declared, reset or destroyed.
template <class T>
class Owned
{
public:
    Owned() = default;
    Owned(std::nullptr_t) {}
    Owned(Owned&& other) noexcept { Take(other); }

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Owned(Owned<U>&& other)
    noexcept { Take(other); }

    /// The new object is in place before the old one is disposed.
    Owned& operator=(Owned&& other) noexcept
    {
        Owned previous(std::move(*this));
        Take(other);
        return *this;
    }

    ~Owned() { Reset(); }

    /// The object can still be reached through this owner while it is being disposed.
    void Reset()
    {
        const auto letGo = std::exchange(release, nullptr);
        if (!letGo)
            return;
        letGo(whole);
        if (!release)
            object = nullptr;
    }

    explicit operator bool() const { return object != nullptr; }
    T* Get() const { return object; }

    T* operator->() const
    {
        if (!object)
            Detail::ThrowMissingObject();
        return object;
    }

    template <class U = T>
    U& operator*() const
    {
        return *operator->();
    }

private:
    template <class>
    friend class Owned;
    template <class U, class... Args>
    friend Owned<U> MakeOwned(Args&&... args);

    template <class U>
    void Take(Owned<U>& other)
    {
        object = std::exchange(other.object, nullptr);
        whole = other.whole;
        release = std::exchange(other.release, nullptr);
    }

    T* object = nullptr;
    void* whole = nullptr;
    void (*release)(void*) = nullptr;
};

template <class T, class... Args>
Owned<T> MakeOwned(Args&&... args)
{
    Owned<T> owned;
    owned.whole = owned.object = new T(std::forward<Args>(args)...);
    owned.release = [](void* whole) {
        if constexpr (requires(T & object) { object.Dispose(); })
            static_cast<T*>(whole)->Dispose();
        Detail::FreeAtEndOfFrame(whole, [](void* memory) { delete static_cast<T*>(memory); });
    };
    return owned;
}

/// The base of models, controllers and managers. `Dispose()` may be called any number of times, also from inside the
/// object's own callbacks; a failure in it is logged, so that a tear-down always goes on.
class Disposable : public Object
{
public:
    ~Disposable() override;

    /// Runs `WhenDisposed`, disposes what `Own` made, newest first, and ends the object.
    void Dispose();
    bool IsDisposed() const { return disposed; }

    /// Makes an object that lives no longer than this one: the home of controllers that only listen.
    template <class T, class... Args>
    T& Own(Args&&... args)
    {
        Owned<T> part = MakeOwned<T>(std::forward<Args>(args)...);
        T& made = *part;
        Adopt(std::move(part));
        return made;
    }

    void Adopt(Owned<Disposable> part);

protected:
    /// Stop routines and reset `Owned` members here. Destructors run later and must not reach other objects.
    virtual void WhenDisposed() {}

private:
    std::vector<Owned<Disposable>> parts;
    bool disposed = false;
};

/// Frees what has ended. The frame loop calls this last.
void FreeEndedObjects();

}
