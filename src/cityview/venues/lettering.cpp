/*
 * Keeps all the boards of a venue in step by drawing one clip for them, playing it on each and
 * waiting out its length.
 */
#include "cityview/venues/lettering.h"

#include "engine/core/random.h"
#include "foundation/collections/list_extensions.h"

namespace Fennowick
{
namespace
{
// About one draw in twenty picks a rare clip.
constexpr float SECONDARY_SHOW_CHANCE = 0.05f;
}

REGISTER_COMPONENT(LetteringView);

void LetteringController::SetViews(std::vector<Handle<LetteringView>> newViews)
{
    views = std::move(newViews);
    if (views.empty())
        return;
    // The first board's clips stand for all, so the boards of a venue must share their clip names.
    mainClips = views.front()->MainRuntimeAnimatorController.Clips;
    secondaryClips = views.front()->SecondaryRuntimeAnimatorController.Clips;
    PlayRandomAnimation();
}

void LetteringController::PlayRandomAnimation()
{
    if (!views.empty())
        animationRoutine.Start(Animate());
}

Routine LetteringController::Animate()
{
    for (;;)
    {
        const bool secondary = Random::Value() < SECONDARY_SHOW_CHANCE;
        const AnimationClip clip = IListExtensions::Random(secondary ? secondaryClips : mainClips);
        for (const Handle<LetteringView>& view : views)
        {
            // A board can vanish with its look while the routine still runs.
            if (!view)
                continue;
            // The controller is set first, because the clip is looked up by name in it.
            secondary ? view->SetSecondaryAnimator() : view->SetMainAnimator();
            view->Animator->Play(clip.Name);
        }
        co_yield WaitForSeconds(clip.Length());
    }
}

}
