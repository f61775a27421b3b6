/*
 * Turns the model's events into calls on one of three bubble views, and taps on that view back
 * into calls on the model. OnShow picks the active view and must come before OnSpeechUpdate, which
 * writes the page into that view and starts the typing. A tap either cuts the typing short or asks
 * the model for the next page, and the answer returns through the same events. When the model is
 * disposed, the views' common parent is destroyed and the controller disposes itself.
 */
#include "progression/tutorial/companion/companion_controller.h"

#include "engine/core/clock.h"
#include "ui/audio/sound_effects_model.h"

namespace Fennowick
{

// A page of 120 letters makes 120 waits, which add up to two seconds.
constexpr float SecondsPerLetter = 1.0f / 60;

TutorialCompanionController::TutorialCompanionController(TutorialCompanionModel& model, ISoundEffectsModel& sfxModel,
                                                         LazyView<TutorialCompanionBigUIView> viewBig,
                                                         LazyView<TutorialCompanionSmallUIView> viewSmall,
                                                         LazyView<TutorialCompanionSmallCustomUIView> viewCustom)
    : model(model), sfxModel(sfxModel), viewBig(std::move(viewBig)), viewSmall(std::move(viewSmall)),
      viewCustom(std::move(viewCustom))
{
    subscriptions +=
        model.OnShow.Subscribe([this](CompanionType type, CompanionAnchor anchor) { OnShow(type, anchor); });
    subscriptions += model.OnSpeechUpdate.Subscribe([this](const CompanionSpeech& speech) { OnSpeechUpdate(speech); });
    // A speech without a page to show is dismissed before OnShow was ever raised, so there may be
    // no active view yet.
    subscriptions += model.OnEarlyDismiss.Subscribe([this](bool instant) {
        if (activeView)
            activeView->Dismiss(instant);
    });
    subscriptions += model.OnDispose.Subscribe([this] { OnModelDisposed(); });
}

void TutorialCompanionController::OnShow(CompanionType type, CompanionAnchor anchor)
{
    showTime = Time::GameTime();
    clickDelay = DEFAULT_CLICK_DELAY;
    if (type == CompanionType::Big || type == CompanionType::Small)
    {
        // The two views are siblings, so one side is cast to their base to give the conditional a
        // common type.
        Activate(type == CompanionType::Big ? static_cast<BaseTutorialCompanionUIView&>(*viewBig.Value())
                                            : *viewSmall.Value());
        activeView->Show(anchor);
    }
    else
    {
        Activate(*viewCustom.Value());
        // Called on the custom view itself, because its one-argument Show, which activeView would
        // reach, throws.
        viewCustom.Value()->Show(anchor, type == CompanionType::SmallCustomAngry);
    }
    sfxModel.PlayWoosh();
}

void TutorialCompanionController::Activate(BaseTutorialCompanionUIView& view)
{
    // A view that is shown again is not dismissed first; its own Show restarts it.
    if (activeView && activeView.Get() != &view && activeView->Showing())
        activeView->Dismiss(false);
    activeView = view;
    viewClicked = view.OnClick.Subscribe([this] { OnViewClick(); });
    typewriterCoroutine.Setup(view);
}

void TutorialCompanionController::OnSpeechUpdate(const CompanionSpeech& speech)
{
    // The text goes in first, since the typing length is counted from it.
    activeView->UpdateSpeech(speech);
    typewriterCoroutine.Start(TypewriterRoutine(activeView->Body().CharacterCount()));
}

Routine TutorialCompanionController::TypewriterRoutine(int textLength)
{
    activeView->SetDialogueEndIndicatorActive(false);
    activeView->Body().SetMaxVisibleCharacters(0);
    if (model.CurrentSpeechIndex() == 0)
        co_yield WaitForSeconds(INITIAL_DELAY);
    for (int shown = 1; shown <= textLength; ++shown)
    {
        activeView->Body().SetMaxVisibleCharacters(shown);
        co_yield WaitForSeconds(SecondsPerLetter);
    }
    activeView->SetDialogueEndIndicatorActive(true);
}

void TutorialCompanionController::OnViewClick()
{
    // With the default delay, a tap 1.0 second after the bubble appeared is dropped and one at 1.3
    // seconds counts.
    if (!activeView->Showing() || Time::GameTime() - showTime <= clickDelay)
        return;
    sfxModel.PlayShortButtonClick();
    if (typewriterCoroutine.IsRunning())
    {
        // The routine is stopped before the page is completed, or its next step would hide letters
        // again.
        typewriterCoroutine.Stop();
        activeView->SetDialogueEndIndicatorActive(true);
        activeView->Body().SetMaxVisibleCharacters(activeView->Body().CharacterCount());
        clickDelay = DEFAULT_CLICK_DELAY;
    }
    else
    {
        // Cleared before the model is called: the last page's dismissal may lead a listener to
        // show a new speech at once, and OnShow then sets a fresh delay that must not be
        // overwritten.
        clickDelay = 0;
        model.EvaluateNextDialogue();
    }
}

void TutorialCompanionController::OnModelDisposed()
{
    // All three views are under the one parent.
    if (activeView)
        activeView->GetNode().Parent()->Destroy();
    Dispose();
}

}
