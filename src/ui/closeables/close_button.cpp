/*
 * Runs a replaceable action when its button is tapped, by default closing the nearest panel around
 * it.
 */
#include "ui/closeables/close_button.h"

#include "ui/closeables/closeable_ui.h"

namespace Fennowick
{

REGISTER_COMPONENT(CloseButton);

void CloseButton::WhenCreated()
{
    // An action set before creation is kept.
    if (!closeFunction)
        ResetOverrides();
    subscriptions += Button().OnClick.Subscribe([this] {
        // A copy, because the action may well replace itself.
        if (const std::function<void()> action = closeFunction)
            action();
    });
}

void CloseButton::OverrideClose(std::function<void()> action)
{
    closeFunction = std::move(action);
}

void CloseButton::ResetOverrides()
{
    // Outside any panel nothing is assigned, so the previous action, if there is one, stays in
    // force.
    if (const Handle<CloseableUI> panel = GetNode().GetComponentInParent<CloseableUI>())
        closeFunction = [panel] { panel->Close(); };
}

}
