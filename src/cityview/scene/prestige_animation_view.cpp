/*
 * Runs the flight as one coroutine, which both ways of playing it share. It takes the camera and
 * the input, waits for the clip, moves the rig, gives control back and only then tells the caller.
 */
#include "cityview/scene/prestige_animation_view.h"

#include "cityview/camera/camera_drag.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "foundation/util/animation_extensions.h"
#include "ui/closeables/fullscreen_raycast_blocker.h"

namespace Fennowick
{

REGISTER_COMPONENT(PrestigeAnimationView);

void PrestigeAnimationView::Play(CameraDrag& mainCamera, std::function<void()> onComplete,
                                 FullscreenRaycastBlocker& raycastBlocker)
{
    StartCoroutine(Fly(mainCamera, raycastBlocker, std::move(onComplete)));
}

Routine PrestigeAnimationView::PlayRoutine(CameraDrag& mainCamera, FullscreenRaycastBlocker& raycastBlocker)
{
    return Fly(mainCamera, raycastBlocker, nullptr);
}

// The handles are taken by value because the routine lives on after the call that started it.
Routine PrestigeAnimationView::Fly(Handle<CameraDrag> mainCamera, Handle<FullscreenRaycastBlocker> raycastBlocker,
                                   std::function<void()> onComplete)
{
    // The view can be destroyed while the clip plays. This local handle is then empty, and no
    // member may be touched.
    const Handle<PrestigeAnimationView> self = this;
    rig = mainCamera;
    blocker = raycastBlocker;
    rig->Camera().SetEnabled(false);
    blocker->Enable(true);
    co_yield AnimatorExtensions::PlayAndWait(cameraAnimator, "camera-prestige");
    if (!self)
        co_return;

    // The rig moves before its camera is switched on again, so the picture doesn't jump.
    if (rig)
        rig->SetPosition(cameraAnimator->GetNode().Position(), false);
    GiveControlBack();
    if (onComplete)
        onComplete();
    GetNode().Destroy();
}

// Emptying the handles makes a second call do nothing, as when `Destroy` leads here again after a
// finished flight.
void PrestigeAnimationView::GiveControlBack()
{
    if (const auto mainCamera = std::exchange(rig, nullptr))
        mainCamera->Camera().SetEnabled(true);
    if (const auto raycastBlocker = std::exchange(blocker, nullptr))
        raycastBlocker->Disable();
}

PrestigeAnimationView& PrestigeAnimationViewFactory::Create()
{
    return Resources::Instantiate<PrestigeAnimationView>("PrestigeAnimation");
}

}
