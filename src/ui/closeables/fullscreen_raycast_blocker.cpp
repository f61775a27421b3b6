/*
 * Switches the blocker's node and, together with it, whether the stack of closeables listens to
 * the back key.
 */
#include "ui/closeables/fullscreen_raycast_blocker.h"

#include "engine/scene/node.h"
#include "ui/closeables/closeable_ui_manager.h"
#include "ui/ui_manager.h"

namespace Fennowick
{

REGISTER_COMPONENT(FullscreenRaycastBlocker);

void FullscreenRaycastBlocker::Enable(bool disableBackButton)
{
    Block(true, !disableBackButton);
}

void FullscreenRaycastBlocker::Disable()
{
    Block(false, true);
}

void FullscreenRaycastBlocker::Block(bool blocks, bool handleBackButton)
{
    // With no current `UIManager` or no `Closeables`, only the node is switched.
    if (const UIManager* ui = UIManager::Current(); ui && ui->Closeables)
        ui->Closeables->HandleBackButton = handleBackButton;
    GetNode().SetActive(blocks);
}

}
