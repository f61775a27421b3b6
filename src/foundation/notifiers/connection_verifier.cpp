/*
 * Keeps a flag of whether the phone can reach the internet, and raises an event when a poll finds
 * that it changed.
 */
#include "foundation/notifiers/connection_verifier.h"

#include "foundation/timers/yielder.h"
#include "platform/phone/device.h"

namespace Velmora
{
void ConnectionVerifier::Initialize()
{
    // Read before polling begins, so the starting state itself raises no event.
    hasConnection = Platform::Device::IsInternetReachable();
    connectionVerifierRoutine.Start(Poll());
}

Routine ConnectionVerifier::Poll()
{
    for (;;)
    {
        const bool reachable = Platform::Device::IsInternetReachable();
        if (hasConnection.exchange(reachable) != reachable)
            OnConnectionStatusChanged.Raise(reachable);
        co_yield Yielder::WaitOneSecond;
    }
}
} // namespace Velmora
