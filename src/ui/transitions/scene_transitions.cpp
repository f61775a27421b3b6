/*
 * Covers the screen with black and uncovers it again through animations run as coroutines. FadeIn
 * darkens and then runs the callback, in which the caller can swap what lies behind; FadeOut
 * waits, lets touches through and lightens. The prestige variant runs a second coroutine beside
 * the first for its text, so picture and text fade in parallel.
 */
#include "ui/transitions/scene_transitions.h"

#include "city/map/map_id_extensions.h"
#include "engine/render/camera.h"
#include "foundation/timers/yielder.h"
#include "foundation/util/animation_extensions.h"

namespace Fennowick
{

using AnimatorExtensions::PlayAndDisable;

REGISTER_COMPONENT(FadeToBlackSceneTransition);
REGISTER_COMPONENT(PrestigeSceneTransition);
REGISTER_COMPONENT(SceneTransitionsManager);

void FadeToBlackSceneTransition::SetBlackScreen(bool active)
{
    showing = active;
    // Only the alpha is changed, so the image keeps its colour.
    Color tint = fadeImage->Tint();
    tint.A = active ? 1 : 0;
    fadeImage->SetTint(tint);
    fadeImage->SetEnabled(true);
    fadeImage->RaycastTarget = active;
}

void FadeToBlackSceneTransition::FadeIn(std::function<void()> onFade)
{
    if (!IsActiveAndEnabled())
        return;
    showing = true;
    fadeImage->SetEnabled(true);
    fadeImage->RaycastTarget = true;
    fadeRoutine.Start(Darken(std::move(onFade)));
}

void FadeToBlackSceneTransition::FadeOut(float fadeOutDelay)
{
    if (!IsActiveAndEnabled())
        return;
    // This turns false at once, while touches stay blocked through the delay: with a delay of 2,
    // the image goes on taking them until that wait has ended.
    showing = false;
    fadeRoutine.Start(Lighten(fadeOutDelay));
}

Routine FadeToBlackSceneTransition::Darken(std::function<void()> onFade)
{
    // The callback comes after the animation, so the work it does happens behind full black.
    co_yield PlayAndDisable(animator, "fadeIn");
    if (onFade)
        onFade();
}

Routine FadeToBlackSceneTransition::Lighten(float delay)
{
    co_yield Yielder::Wait(delay);
    fadeImage->RaycastTarget = false;
    co_yield PlayAndDisable(animator, "fadeOut");
}

void PrestigeSceneTransition::WhenCreated()
{
    // The base prepares its own fade coroutine here; both coroutines need their Setup before they
    // are started.
    FadeToBlackSceneTransition::WhenCreated();
    textRoutine.Setup(*this);
}

void PrestigeSceneTransition::Setup(MapId map)
{
    // Call this before FadeIn, or the black shows the text set last. With the default pattern
    // "{0}" the text is the city's name alone.
    text->SetText(transitionText.Format(MapIdExtensions::ToLocalizedString(map)));
}

void PrestigeSceneTransition::FadeIn(std::function<void()> onFade)
{
    FadeToBlackSceneTransition::FadeIn(std::move(onFade));
    // The base returns quietly when inactive, so the check is repeated here for the text.
    if (IsActiveAndEnabled())
        textRoutine.Start(PlayAndDisable(textAnimator, "fadeIn"));
}

void PrestigeSceneTransition::FadeOut(float fadeOutDelay)
{
    FadeToBlackSceneTransition::FadeOut(fadeOutDelay);
    // The text waits for the same delay as the image, so both begin to lift together.
    if (IsActiveAndEnabled())
        textRoutine.Start(HideText(fadeOutDelay));
}

Routine PrestigeSceneTransition::HideText(float delay)
{
    co_yield Yielder::Wait(delay);
    co_yield PlayAndDisable(textAnimator, "fadeOut");
}

void SceneTransitionsManager::SetCamera(Camera& camera)
{
    canvas->SetMode(CanvasMode::Camera);
    canvas->WorldCamera = camera;
}

}
