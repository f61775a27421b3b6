/*
 * Runs the popup that reveals an earned card. The controller finds the card's place in the album
 * and prepares the card view, then the popup hides, opens a frame later and plays its entrance.
 * Taps on the button and the back key both go through `RevealCard`, which first turns the card and
 * then closes the popup. The flags for turning, turned and closable keep repeated taps from
 * starting a step twice.
 */
#include "events/cards/card_reveal.h"

#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "events/cards/card_collection_model.h"
#include "events/cards/card_view.h"
#include "foundation/timers/coroutine_runner.h"
#include "foundation/util/animation_extensions.h"
#include "ui/particles/ui_particles.h"
#include "ui/reveals/item_earned_manager.h"
#include "ui/ui_manager.h"

namespace Fennowick
{

REGISTER_COMPONENT(EarnedItemCollectibleCardView);

void EarnedItemCollectibleCardView::WhenCreated()
{
    animationRoutine.Setup(*this);
    subscriptions += closeButton->OnClick.Subscribe([this] { RevealCard(); });
}

void EarnedItemCollectibleCardView::WhenEnabled()
{
    // On a first opening the flag is still false, because `Open` sets it after activating the
    // node, and `Open` registers the popup itself.
    if (isAnimating)
    {
        CanClose = true;
        ComeAsAnswer(*this);
    }
}

void EarnedItemCollectibleCardView::WhenDisabled()
{
    GoAsAnswer(*this);
}

void EarnedItemCollectibleCardView::PressBack()
{
    RevealCard();
}

void EarnedItemCollectibleCardView::Show(const IEarnableItem&)
{
    GetNode().SetActive(false);
    // Not on the city's runner: were the city to change in this frame, the queue would wait for ever.
    CoroutineRunner::DelayCallByFrames(1, [self = Handle(*this)] {
        // The popup may have been destroyed during the frame of waiting.
        if (self)
            self->Open();
    });
}

void EarnedItemCollectibleCardView::Open()
{
    cardRevealed = isRevealing = false;
    overlay->SetActive(true);
    GetNode().SetAsLastSibling();
    GetNode().SetActive(true);
    animationRoutine.Start(AnimatorExtensions::PlayAndWait(animator, "Enter"));
    isAnimating = true;
    ComeAsAnswer(*this);
}

void EarnedItemCollectibleCardView::RevealCard()
{
    // A tap while the card is still turning does nothing, as `cardRevealed` is not yet set and
    // `isRevealing` already is.
    if (cardRevealed)
        AnimateClose();
    else if (!std::exchange(isRevealing, true))
        animationRoutine.Start(TurnCard());
}

void EarnedItemCollectibleCardView::AnimateClose()
{
    // Clearing the flag as it is read lets only the first of several quick taps start the leaving.
    if (std::exchange(CanClose, false))
        animationRoutine.Start(Leave());
}

Routine EarnedItemCollectibleCardView::TurnCard()
{
    co_yield AnimatorExtensions::PlayAndWait(animator, "RevealCard");
    // Set only after the animation has ended, so no tap can close the popup before the card is
    // face up.
    cardRevealed = true;
    isRevealing = false;
    OnAnimationComplete.Raise();
}

Routine EarnedItemCollectibleCardView::Leave()
{
    overlay->SetActive(false);
    GoAsAnswer(*this);
    // A listener may show the next card at once, which hides this node. The check below then skips
    // the hiding animation, and `isAnimating` stays true for the next opening.
    OnClose.Raise();
    // Hidden already: the next reward is a card too.
    if (!GetNode().IsActive())
        co_return;
    co_yield AnimatorExtensions::PlayAndWait(animator, "Hide");
    isAnimating = false;
    GetNode().SetActive(false);
}

void EarnedItemCollectibleCardController::Install(ItemEarnedManager& reveals, Node& container)
{
    reveals.SetController(
        EarnableItemType::CollectibleCard,
        MakeOwned<EarnedItemCollectibleCardController>(EarnedItemViewFactory::CreateCollectibleViewLazy(container)));
}

void EarnedItemCollectibleCardController::Show(const IEarnableItem& item)
{
    const auto& earned = dynamic_cast<const EarnedItemCollectibleCard&>(item);
    const CollectibleCardInventoryItemModel* place = earned.Model.GetCardItem(earned.CardData.CatalogItemData.Id);
    // Checked before the view is touched, so a failure leaves the popup as it was.
    if (!place)
        throw InvalidOperationError("A card that is not in the album cannot be revealed.");
    const auto& popup = dynamic_cast<EarnedItemCollectibleCardView&>(*view.Value());
    // The card view has to be prepared before the base class shows the popup, or it could open on
    // the previous card.
    CollectibleCardUIController(*popup.CardView).PrepareReveal(*place, *UIManager::Current()->Particles->HardCurrency);
    EarnedItemController::Show(item);
}

}
