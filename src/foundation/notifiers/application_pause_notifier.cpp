#include "foundation/notifiers/application_pause_notifier.h"

#include "foundation/timers/coroutine_runner.h"
#include "platform/phone/application.h"

namespace Velmora
{
REGISTER_COMPONENT(ApplicationPauseNotifier);
REGISTER_COMPONENT(DelayedApplicationPauseNotifier);

void ApplicationPauseNotifier::WhenCreated()
{
    // Guarded, so that a failing listener does not keep the pause from the phone's other listeners.
    subscriptions +=
        Platform::Application::OnPause.Subscribe([this](bool paused) { Log::Guard([&] { NotifyPause(paused); }); });
}

void ApplicationPauseNotifier::NotifyPause(bool pauseStatus)
{
    OnPause.Raise(pauseStatus);
    OnLatePause.Raise(pauseStatus);
}

void DelayedApplicationPauseNotifier::NotifyPause(bool pauseStatus)
{
    if (pauseStatus)
        ApplicationPauseNotifier::NotifyPause(true);
    else
        BehaviourExtensions::DelayCall(*this, NextFrame(), [this] { ApplicationPauseNotifier::NotifyPause(false); });
}
} // namespace Velmora
