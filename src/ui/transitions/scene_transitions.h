#pragma once

#include "economy/ids/map_id.h"
#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "foundation/localization/localized_text.h"
#include "foundation/timers/unique_coroutine.h"

#include <functional>

namespace Fennowick
{

/// Hides the city while it is built or replaced, and takes the touches meanwhile. A new fade replaces the running one,
/// whose callback is then never called; so is that of a fade asked of an inactive transition.
class FadeToBlackSceneTransition : public Component
{
public:
    static void Describe(auto& fields, auto& self) { fields("fadeImage", self.fadeImage)("animator", self.animator); }

    /// From the start of a fade in, or a black screen, until a fade out is asked for.
    bool Showing() const { return showing; }
    /// Until a fade out has begun to lighten the screen.
    bool TakesTouches() const { return IsActiveAndEnabled() && fadeImage->IsEnabled() && fadeImage->RaycastTarget; }

    /// At once.
    void SetBlackScreen(bool active);
    /// `onFade` is called when the screen is black, and may be empty.
    virtual void FadeIn(std::function<void()> onFade);
    virtual void FadeOut(float fadeOutDelay);
    /// Hides the image at once, but lets a running fade go on to its callback.
    void StopAll() { fadeImage->SetEnabled(false); }

protected:
    void WhenCreated() override { fadeRoutine.Setup(*this); }

private:
    Routine Darken(std::function<void()> onFade);
    Routine Lighten(float delay);

    Handle<Image> fadeImage;
    Handle<Animator> animator;
    UniqueCoroutine fadeRoutine;
    bool showing = false;
};

/// The fade that unlocks a city, with that city's name on the black.
class PrestigeSceneTransition final : public FadeToBlackSceneTransition
{
public:
    static void Describe(auto& fields, auto& self)
    {
        FadeToBlackSceneTransition::Describe(fields, self);
        fields("transitionText", self.transitionText)("text", self.text)("textAnimator", self.textAnimator);
    }

    void Setup(MapId map);
    void FadeIn(std::function<void()> onFade) override;
    void FadeOut(float fadeOutDelay) override;

private:
    void WhenCreated() override;
    Routine HideText(float delay);

    LocalizedText transitionText{"{0}"};
    Handle<Text> text;
    Handle<Animator> textAnimator;
    UniqueCoroutine textRoutine;
};

/// The canvas of both transitions, made from the template "SceneTransitionsManager".
class SceneTransitionsManager final : public Component
{
public:
    Handle<Fennowick::PrestigeSceneTransition> PrestigeSceneTransition;
    Handle<Fennowick::FadeToBlackSceneTransition> FadeToBlackSceneTransition;

    static void Describe(auto& fields, auto& self)
    {
        fields("canvas", self.canvas);
        fields("prestigeSceneTransition", self.PrestigeSceneTransition);
        fields("fadeToBlackSceneTransition", self.FadeToBlackSceneTransition);
    }

    void SetCamera(Camera& camera);

private:
    Handle<Canvas> canvas;
};

}
