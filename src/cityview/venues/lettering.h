#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "foundation/timers/unique_coroutine.h"

namespace Fennowick
{

/// A name board inside a venue's look, with everyday clips and rare ones.
class LetteringView : public Component
{
public:
    Handle<Engine::Animator> Animator;
    AnimatorController MainRuntimeAnimatorController;
    AnimatorController SecondaryRuntimeAnimatorController;

    static void Describe(auto& fields, auto& self)
    {
        fields("animator", self.Animator)("main", self.MainRuntimeAnimatorController);
        fields("secondary", self.SecondaryRuntimeAnimatorController);
    }

    void SetMainAnimator() { Animator->SetController(MainRuntimeAnimatorController); }
    void SetSecondaryAnimator() { Animator->SetController(SecondaryRuntimeAnimatorController); }
};

/// Plays one random clip after another on all the boards of a venue at once.
class LetteringController
{
public:
    explicit LetteringController(ICoroutineRunner& runner) : animationRoutine(runner) {}

    void SetViews(std::vector<Handle<LetteringView>> newViews);
    void PlayRandomAnimation();

private:
    Routine Animate();

    std::vector<Handle<LetteringView>> views;
    std::vector<AnimationClip> mainClips;
    std::vector<AnimationClip> secondaryClips;
    UniqueCoroutine animationRoutine;
};

}
