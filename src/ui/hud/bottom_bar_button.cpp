/*
 * Passes taps on a button and on its padlock on as separate events, and switches the notification
 * dot and the locked look.
 */
#include "ui/hud/bottom_bar_button.h"

namespace Fennowick
{

void BaseBottomBarButton::WhenCreated()
{
    BaseTaggedUI::WhenCreated();
    subscriptions += button->OnClick.Subscribe([this] { OnClick.Raise(); });
}

void BaseBottomBarButton::SetNotificationActive(bool active)
{
    if (notification)
        notification->SetActive(active);
}

void LockableBottomBarButton::WhenCreated()
{
    BaseBottomBarButton::WhenCreated();
    subscriptions += padlock->OnClick.Subscribe([this] { OnPadlockClick.Raise(); });
}

void LockableBottomBarButton::SetLockedState()
{
    // Locking changes the padlock and the tint only; whether the button is interactable is set
    // separately.
    padlock->GetNode().SetActive(true);
    icon->SetTint(lockedColor);
}

void LockableBottomBarButton::SetUnlockedState()
{
    padlock->GetNode().SetActive(false);
    icon->SetTint(Color::White());
}

}
