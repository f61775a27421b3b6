#pragma once

#include "engine/scene/component.h"
#include "foundation/prelude.h"

namespace Velmora
{
/// Tells when the application goes to the background (true) and comes back
/// (false).
class IApplicationPauseNotifier
{
public:
    virtual ~IApplicationPauseNotifier() = default;

    Event<bool> OnPause;
    /// Raised after every handler of `OnPause` has run.
    Event<bool> OnLatePause;

    /// Raises the events as if the phone had reported the change.
    virtual void ForcePause(bool pauseStatus) = 0;
};

/// Passes the phone's pauses on for as long as its scene object lives.
class ApplicationPauseNotifier : public Component, public IApplicationPauseNotifier
{
public:
    void ForcePause(bool pauseStatus) override { NotifyPause(pauseStatus); }

protected:
    void WhenCreated() override;
    virtual void NotifyPause(bool pauseStatus);
};

/// Reports a pause at once, and a resume one frame later.
class DelayedApplicationPauseNotifier final : public ApplicationPauseNotifier
{
    void NotifyPause(bool pauseStatus) override;
};
} // namespace Velmora
