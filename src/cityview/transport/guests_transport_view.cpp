/*
 * Plays one clip at a time, raises the matching event when it's over, and turns a named animation
 * event into a request for sound.
 */
#include "cityview/transport/guests_transport_view.h"

#include "foundation/util/animation_extensions.h"

namespace Fennowick
{

REGISTER_COMPONENT(GuestsTransportStopView);
REGISTER_COMPONENT(GuestsTransportView);

void GuestsTransportView::WhenCreated()
{
    subscriptions += animator->OnEvent.Subscribe([this](const std::string& name) {
        if (name == "AnimEvent_PlayBusSound")
            OnPlayBusSound.Raise(*audioSource);
    });
}

Routine GuestsTransportView::Drive(std::string state, Event<>& done)
{
    co_yield AnimatorExtensions::PlayAndDisable(animator, state);
    done.Raise();
}

}
