#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace Velmora::Lazy
{
/// A value that is created when it is first read. Lazy view factories return
/// one.
template <class T>
class ILazy
{
public:
    virtual ~ILazy() = default;

    virtual bool IsValueCreated() const = 0;
    virtual T& Value() const = 0;
};

/// Pass it by value: copies share the one value. The factory runs once,
/// whichever threads read first; if it throws, the reader gets the error and
/// the next read tries again.
template <class T>
class LazyWrapper final : public ILazy<T>
{
public:
    explicit LazyWrapper(std::function<T()> valueFactory) : shared(std::make_shared<Shared>())
    {
        shared->Factory = std::move(valueFactory);
    }

    bool IsValueCreated() const override { return shared->Created; }

    T& Value() const override
    {
        if (!shared->Created)
        {
            const std::lock_guard lock(shared->Creating);
            if (!shared->Created)
            {
                shared->Held.emplace(shared->Factory());
                shared->Created = true;
            }
        }
        return *shared->Held;
    }

private:
    struct Shared
    {
        std::function<T()> Factory;
        std::optional<T> Held;
        std::atomic<bool> Created = false;
        std::mutex Creating;
    };

    std::shared_ptr<Shared> shared;
};
} // namespace Velmora::Lazy

namespace Velmora
{
using Lazy::ILazy;
using Lazy::LazyWrapper;
} // namespace Velmora
