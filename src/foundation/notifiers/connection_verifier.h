#pragma once

#include "foundation/prelude.h"
#include "foundation/timers/unique_coroutine.h"

namespace Velmora
{
/// Whether the phone can reach the internet at all. It says nothing about
/// whether a server answers.
class IConnectionVerifier
{
public:
    virtual ~IConnectionVerifier() = default;

    /// `HasConnection` already holds the new value.
    Event<bool> OnConnectionStatusChanged;

    virtual bool HasConnection() const = 0;
    virtual void Initialize() = 0;
};

/// Asks the phone once a second of game time, from `Initialize` on.
class ConnectionVerifier final : public Disposable, public IConnectionVerifier
{
public:
    explicit ConnectionVerifier(ICoroutineRunner& coroutineRunner) : connectionVerifierRoutine(coroutineRunner) {}

    bool HasConnection() const override { return hasConnection; }
    void Initialize() override;

private:
    void WhenDisposed() override { connectionVerifierRoutine.Dispose(); }
    Routine Poll();

    std::atomic<bool> hasConnection = false;
    UniqueCoroutine connectionVerifierRoutine;
};
} // namespace Velmora
