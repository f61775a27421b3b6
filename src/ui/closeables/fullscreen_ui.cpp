/*
 * Announces the opening and closing of main panels through shared static events, and applies a
 * colour scheme to those that take one.
 */
#include "ui/closeables/fullscreen_ui.h"

namespace Fennowick
{

REGISTER_COMPONENT(BaseFullscreenUI);
REGISTER_COMPONENT(ColoredFullscreenUI);

void BaseFullscreenUI::Open()
{
    // Listeners to the event find the node already switched on.
    GetNode().SetActive(true);
    OnUIOpened.Raise();
}

void BaseFullscreenUI::OnClosed()
{
    CloseableUI::OnClosed();
    OnUIClosed.Raise();
}

void ColoredFullscreenUI::SetColor(const IFullscreenUIColorSettings& colorSettings)
{
    background->SetSprite(colorSettings.BackgroundGradient);
    if (tabs)
        tabs->SetColors(colorSettings.ActiveTabColor, colorSettings.InactiveTabColor, colorSettings.FontColor);
}

void ColoredFullscreenUI::SetTabsInteractable(bool interactable)
{
    if (tabs)
        tabs->SetInteractable(interactable);
}

}
