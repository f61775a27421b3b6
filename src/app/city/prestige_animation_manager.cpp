/*
 * Creates the flight's view and plays it with a callback that reports the end; disposal during a
 * flight destroys the view's node.
 */
#include "app/city/prestige_animation_manager.h"

#include "cityview/scene/prestige_animation_view.h"

namespace Fennowick
{

void PrestigeAnimationManager::PlayPrestigeAnimation(CameraDrag& mainCamera, FullscreenRaycastBlocker& raycastBlocker)
{
    const auto complete = [this] {
        // Cleared before the event is raised, so that a listener asking `Running` is told false.
        activeAnimation = nullptr;
        OnPrestigeAnimationComplete.Raise();
    };
    activeAnimation = PrestigeAnimationViewFactory::Create();
    activeAnimation->Play(mainCamera, complete, raycastBlocker);
}

void PrestigeAnimationManager::WhenDisposed()
{
    if (activeAnimation)
        activeAnimation->GetNode().Destroy();
}

}
