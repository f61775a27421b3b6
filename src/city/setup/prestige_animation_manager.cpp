#include "city/setup/prestige_animation_manager.h"

namespace Fennowick
{

void PrestigeAnimationManager::PlayPrestigeAnimation()
{
    running = true;
    // PENDING(cityview): PrestigeAnimationViewFactory::Create().Play(camera rig, HandleAnimationComplete through a
    // handle, raycast blocker), instead of the next line
    HandleAnimationComplete();
}

void PrestigeAnimationManager::HandleAnimationComplete()
{
    running = false;
    OnPrestigeAnimationComplete.Raise();
}

} // namespace Fennowick
