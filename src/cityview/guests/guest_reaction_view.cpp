/*
 * Plays the life of one reaction bubble, from a random face to its exit. OnSpawn resets the flags
 * and hides the icon, Show picks the pictures and starts Animate, and Animate ends in Exit. A tap
 * starts Exit early on the same animationRoutine. Either way Exit sets animationComplete, which
 * tells whoever follows the bubble that it can be despawned.
 */
#include "cityview/guests/guest_reaction_view.h"

#include "engine/render/camera.h"
#include "foundation/collections/list_extensions.h"
#include "foundation/util/animation_extensions.h"

namespace Fennowick
{
namespace
{
constexpr float HalfAnimationSeconds = 3;
constexpr float NeutralDelaySeconds = 4;
}

REGISTER_COMPONENT(GuestReactionView);

void GuestReactionView::WhenCreated()
{
    subscriptions += worldClickable->OnClick.Subscribe([this] {
        // The guest has had a word; a second tap while the bubble goes would call the same remark back.
        worldClickable->Interactable = false;
        animationRoutine.Start(Exit());
        OnClick.Raise(*this);
    });
}

void GuestReactionView::WhenEnabled()
{
    // Matches the camera's rotation once per enabling; a camera that turns later is not followed.
    if (const Camera* camera = Camera::Main())
        GetNode().SetRotation(camera->GetNode().Rotation());
}

void GuestReactionView::OnSpawn()
{
    animationComplete = false;
    worldClickable->Interactable = true;
    animator->SetEnabled(true);
    ShowIcon(false);
}

void GuestReactionView::OnDespawn()
{
    animationComplete = true;
    animator->SetEnabled(false);
}

void GuestReactionView::Show(GuestReaction reaction)
{
    activeReaction = reaction;
    const bool happy = reaction == GuestReaction::Happy;
    const bool complains = !happy && reaction != GuestReaction::Neutral;
    icon->Picture = IListExtensions::Random(complains ? angrySprites : happy ? happySprites : neutralSprites);
    GetNode().SetActive(true);
    // The second picture: a complaint swaps its angry face for the capacity or queue sprite, while
    // the others keep the face they began with.
    animationRoutine.Start(Animate(!complains                            ? icon->Picture
                                   : reaction == GuestReaction::Capacity ? capacitySprite
                                                                         : queueSprite));
}

Routine GuestReactionView::Animate(Sprite targetSprite)
{
    // A neutral bubble stays invisible for its first 4 seconds, then shows its face for 3 + 3
    // seconds between the Enter and Exit clips.
    if (activeReaction == GuestReaction::Neutral)
        co_yield WaitForSeconds(NeutralDelaySeconds);
    ShowIcon(true);
    co_yield AnimatorExtensions::PlayAndDisable(animator, "Enter");
    co_yield WaitForSeconds(HalfAnimationSeconds);
    icon->Picture = targetSprite;
    co_yield WaitForSeconds(HalfAnimationSeconds);
    co_yield Exit();
}

Routine GuestReactionView::Exit()
{
    co_yield AnimatorExtensions::PlayAndDisable(animator, "Exit");
    ShowIcon(false);
    animationComplete = true;
}

}
