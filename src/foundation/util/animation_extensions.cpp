/*
 * Plays clips and animator states as routines that a caller can wait for. The routines take
 * handles and strings by value because they outlive the call that made them, and they test the
 * handle again after waiting. Disabling after play is built on the plain waiting routine.
 */
#include "foundation/util/animation_extensions.h"

#include "engine/scene/node.h"
#include "foundation/timers/yielder.h"

namespace Velmora
{
void AnimationExtensions::ResetToFirstFrame(Animation& animation, std::string_view clip)
{
    animation.Rewind(clip);
    animation.Play(clip);
    // Sampling applies the pose at once and needs the clip to be playing, so Play comes before it
    // and Stop after it.
    animation.Sample();
    animation.Stop(clip);
}

Routine AnimationExtensions::PlayAndWait(Handle<Animation> animation, std::string clip)
{
    animation->Play(clip);
    while (animation && animation->IsPlaying(clip))
        co_yield NextFrame();
}

Routine AnimatorExtensions::PlayAndWait(Handle<Animator> animator, std::string stateName, int layer,
                                        float normalizedTime)
{
    animator->SetEnabled(true);
    animator->Play(stateName, layer, normalizedTime);
    // The animator enters the state only when it next updates; before that, the current clip could
    // still be the previous one.
    co_yield NextFrame();
    if (!animator)
        co_return;
    co_yield Yielder::Wait(GetClipDuration(*animator, 0));
    co_yield NextFrame();
}

Routine AnimatorExtensions::PlayAndDisable(Handle<Animator> animator, std::string stateName, int layer,
                                           float normalizedTime)
{
    Routine playing = PlayAndWait(animator, std::move(stateName), layer, normalizedTime);
    co_yield std::move(playing);
    if (animator)
        animator->SetEnabled(false);
}

float AnimatorExtensions::GetClipDuration(const Animator& animator, int layerIndex)
{
    if (const AnimationClip* clip = animator.CurrentClip(layerIndex))
        return clip->Length();
    // The caller then waits for 0 seconds, so PlayAndWait still finishes.
    Log::Error("Animator is not playing! {}", animator.GetNode().Name());
    return 0;
}
} // namespace Velmora
