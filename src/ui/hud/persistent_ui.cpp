/*
 * Gives the HUD's canvas its camera; the canvas is looked up on this component's own node.
 */
#include "ui/hud/persistent_ui.h"

#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "ui/hud/balance_views.h"
#include "ui/hud/hud_buttons.h"

namespace Fennowick
{

REGISTER_COMPONENT(PersistentUI);

void PersistentUI::SetCamera(Camera& camera)
{
    GetNode().RequireComponent<Canvas>().WorldCamera = camera;
}

}
