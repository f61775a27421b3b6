#include "ui/closeables/closeable_ui.h"

#include "ui/closeables/black_overlay_manager.h"
#include "ui/ui_manager.h"

namespace Fennowick
{

REGISTER_COMPONENT(CloseableUI);
REGISTER_COMPONENT(OverlayedCloseableUI);

void CloseableUI::WhenEnabled()
{
    if (const UIManager* ui = UIManager::Current(); ui && ui->Closeables)
        ui->Closeables->Open(this);
    OnOpen.Raise();
}

void CloseableUI::SilentClose()
{
    if (const UIManager* ui = UIManager::Current(); ui && ui->Closeables)
        ui->Closeables->Close(*this, CloseEverythingOnTop);
}

void CloseableUI::Withdraw()
{
    if (const UIManager* ui = UIManager::Current(); ui && ui->Closeables)
        ui->Closeables->Close(*this, false);
    GetNode().SetActive(false);
}

void CloseableUI::OnClosed()
{
    GetNode().SetActive(false);
    try
    {
        OnClose.Raise();
    }
    catch (...)
    {
        // The overlay listens here, and must not stay over the game because a controller failed.
        ICloseable::OnClose.Raise(*this);
        throw;
    }
    ICloseable::OnClose.Raise(*this);
}

void CloseableUI::WhenDestroyed()
{
    BaseTaggedUI::WhenDestroyed();
    CloseableUI::SilentClose();
}

void OverlayedCloseableUI::Open(bool allowOverlayClose)
{
    GetNode().SetAsLastSibling();
    GetNode().SetActive(true);
    if (const UIManager* ui = UIManager::Current(); ui && ui->OverlayManager && IsOpen())
        ui->OverlayManager->EnableOverlay(*this, allowOverlayClose);
}

void OverlayedCloseableUI::WhenDestroyed()
{
    CloseableUI::WhenDestroyed();
    // A popup that refuses to close raises no OnClose, and must still not leave the screen dimmed.
    if (const UIManager* ui = UIManager::Current(); ui && ui->OverlayManager)
        ui->OverlayManager->DisableOverlay(*this);
}

}
