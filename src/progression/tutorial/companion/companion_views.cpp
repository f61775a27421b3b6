/*
 * Shows, animates and hides the speech bubbles, and passes the taps on their buttons to one
 * OnClick event. The base view does the common work through handles to a text, an animator and an
 * end indicator. The small view points these handles at its left or right half before it calls the
 * base, and the custom view first puts a random face on that half.
 */
#include "progression/tutorial/companion/companion_views.h"

#include "engine/core/random.h"
#include "foundation/util/animation_extensions.h"

namespace Fennowick
{

REGISTER_COMPONENT(TutorialCompanionBigUIView);
REGISTER_COMPONENT(TutorialCompanionSmallUIView);
REGISTER_COMPONENT(TutorialCompanionSmallCustomUIView);
REGISTER_COMPONENT(SmallCompanionUI);
REGISTER_COMPONENT(SmallCustomCompanionUI);
REGISTER_DATABASE(CompanionCharactersSpriteDatabase);

void BaseTutorialCompanionUIView::WhenCreated()
{
    GetNode().Parent()->KeepAcrossScenes();
    if (nextButton)
        Forward(*nextButton);
    GetNode().SetActive(false);
}

void BaseTutorialCompanionUIView::Forward(Button& button)
{
    subscriptions += button.OnClick.Subscribe([this] { OnClick.Raise(); });
}

void BaseTutorialCompanionUIView::Show(CompanionAnchor)
{
    // A new speech is drawn over the panels and popups that are open now.
    sortingOrder->Arrive();
    GetNode().SetActive(true);
    // An exit that is still playing would switch the node off when it ends, under the new speech.
    dismissRoutine.Stop();
    // The exit animation leaves the animator disabled.
    animator->SetEnabled(true);
    animator->Play("Enter");
    showing = true;
}

void BaseTutorialCompanionUIView::Dismiss(bool instantDismiss)
{
    if (instantDismiss)
        GetNode().SetActive(false);
    else if (showing)
        dismissRoutine.Start(Exit());
    showing = false;
}

Routine BaseTutorialCompanionUIView::Exit()
{
    // The node stays active until the animation has played, although Showing is false by then.
    co_yield AnimatorExtensions::PlayAndDisable(animator, "Exit");
    GetNode().SetActive(false);
}

void BaseTutorialCompanionUIView::SetDialogueEndIndicatorActive(bool active)
{
    if (dialogueEndIndicator)
        dialogueEndIndicator->SetActive(active);
}

void TutorialCompanionBigUIView::UpdateSpeech(const CompanionSpeech& speech)
{
    BaseTutorialCompanionUIView::UpdateSpeech(speech);
    title->SetText(speech.Title);
}

void TutorialCompanionSmallUIView::WhenCreated()
{
    BaseTutorialCompanionUIView::WhenCreated();
    // Both halves have a button of their own, and whichever is tapped raises the same event.
    Forward(*leftCompanion->NextButton);
    Forward(*rightCompanion->NextButton);
}

void TutorialCompanionSmallUIView::Show(CompanionAnchor anchor)
{
    // The last speech may have used the other side.
    leftCompanion->GetNode().SetActive(false);
    rightCompanion->GetNode().SetActive(false);

    // As the pivot's child it keeps its place when the screen changes shape.
    const SmallCompanionUI& part = IsLeft(anchor) ? *leftCompanion : *rightCompanion;
    // The anchor's value is the index: MidRight is 5, the sixth pivot. A list too short for the
    // anchor makes `at` throw.
    part.GetNode().SetParent(&*pivots.at(static_cast<size_t>(anchor)));
    part.GetNode().SetActive(true);
    // These must be redirected before the base Show, which plays the animator, and before the text
    // is set.
    body = part.BodyText;
    animator = part.Animator;
    dialogueEndIndicator = part.EndIndicator;
    BaseTutorialCompanionUIView::Show(anchor);
}

void TutorialCompanionSmallCustomUIView::Show(CompanionAnchor anchor, bool angry)
{
    const CompanionCharactersSpriteDatabase& faces = *CompanionCharactersSpriteDatabase::Instance();
    // A calm face gets an empty scowl, and its overlay is switched off below.
    const auto [portrait, scowl] = angry ? faces.GetRandomAngry() : std::pair(faces.GetRandom(), Sprite());
    (IsLeft(anchor) ? companionUILeft : companionUIRight)->SetSprite(portrait);
    Image& overlay = IsLeft(anchor) ? *companionAngryUILeft : *companionAngryUIRight;
    overlay.SetSprite(scowl);
    overlay.GetNode().SetActive(angry);
    // Named in full, because this class's own one-argument Show throws.
    TutorialCompanionSmallUIView::Show(anchor);
}

std::pair<Sprite, Sprite> CompanionCharactersSpriteDatabase::GetRandomAngry() const
{
    // One index serves both lists, so they must be in the same order. GetRandom comes through here
    // too, so even a calm face needs a scowl at its index.
    const int index = Random::Range(0, static_cast<int>(CompanionSprites.size()));
    return {CompanionSprites.at(index), CompanionAngrySprites.at(index)};
}

}
