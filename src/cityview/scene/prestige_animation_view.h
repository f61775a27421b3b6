#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "foundation/prelude.h"

namespace Fennowick
{

class CameraDrag;
class FullscreenRaycastBlocker;

/// The flight over a city that the player sees for the first time. A second camera flies it, with all input blocked,
/// and the rig takes over where it lands. The view destroys itself at the end; destroying it earlier gives the camera
/// and the input back too.
class PrestigeAnimationView : public Component
{
public:
    static void Describe(auto& fields, auto& self) { fields("cameraAnimator", self.cameraAnimator); }

    void Play(CameraDrag& mainCamera, std::function<void()> onComplete, FullscreenRaycastBlocker& raycastBlocker);
    /// The same flight, for a caller that runs it and waits.
    Routine PlayRoutine(CameraDrag& mainCamera, FullscreenRaycastBlocker& raycastBlocker);

private:
    void WhenDestroyed() override { GiveControlBack(); }
    Routine Fly(Handle<CameraDrag> mainCamera, Handle<FullscreenRaycastBlocker> raycastBlocker,
                std::function<void()> onComplete);
    void GiveControlBack();

    Handle<Animator> cameraAnimator;
    /// Set while the flight has taken over from them.
    Handle<CameraDrag> rig;
    Handle<FullscreenRaycastBlocker> blocker;
};

namespace PrestigeAnimationViewFactory
{
PrestigeAnimationView& Create();
}

}
