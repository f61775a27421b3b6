/*
 * Plays a reward in and out, and keeps the view registered with the back key meanwhile. `Show`
 * fills the view and starts `Enter`, whose end raises `OnAnimationComplete`; the listener answers
 * by setting `CanClose`. A tap or the back key then starts `Leave`, which raises `OnClose` before
 * the hide animation, so that the next reward can take over the view without it vanishing in
 * between.
 */
#include "ui/reveals/earned_item_view.h"

#include "foundation/util/animation_extensions.h"
#include "ui/ui_manager.h"

namespace Fennowick
{

REGISTER_COMPONENT(EarnedItemView);

// Does nothing without a current interface or its stack of closeables, so a view can also be shown
// or torn down when there is none.
void ComeAsAnswer(IBackKeyAnswer& reveal)
{
    if (const UIManager* ui = UIManager::Current(); ui && ui->Closeables)
        ui->Closeables->Answer(reveal);
}

void GoAsAnswer(const IBackKeyAnswer& reveal)
{
    if (const UIManager* ui = UIManager::Current(); ui && ui->Closeables)
        ui->Closeables->Withdraw(reveal);
}

void EarnedItemView::WhenCreated()
{
    animationRoutine.Setup(*this);
    subscriptions += closeButton->OnClick.Subscribe([this] { AnimateClose(); });
}

void EarnedItemView::WhenEnabled()
{
    // Something hid it in mid-reveal, which ended the routine that would have let it close.
    if (isAnimating)
    {
        CanClose = true;
        ComeAsAnswer(*this);
    }
}

void EarnedItemView::WhenDisabled()
{
    GoAsAnswer(*this);
}

void EarnedItemView::Show(const IEarnableItem& item)
{
    title->SetText(item.Title());
    description->SetText(item.Description());
    image->SetSprite(item.Sprite());
    overlay->GetNode().SetActive(true);
    GetNode().SetAsLastSibling();
    GetNode().SetActive(true);
    animationRoutine.Start(Enter());
    // Set after the node is activated, because `WhenEnabled` reads a true flag as an interrupted
    // reveal and would unlock the close too early.
    isAnimating = true;
    ComeAsAnswer(*this);
}

void EarnedItemView::AnimateClose()
{
    // Takes the permission as it tests it: a first tap finds true and starts `Leave`, a second
    // finds false and does nothing.
    if (std::exchange(CanClose, false))
        animationRoutine.Start(Leave());
}

void EarnedItemView::PressBack()
{
    // As a tap would: not before the reveal has come in.
    AnimateClose();
}

Routine EarnedItemView::Enter()
{
    co_yield AnimatorExtensions::PlayAndWait(animator, "Enter");
    OnAnimationComplete.Raise();
}

Routine EarnedItemView::Leave()
{
    // The overlay doubles as a signal. It is switched off before `OnClose`, whose listeners may
    // call `Show` on this same view and switch it on again, which is what the check below detects.
    overlay->GetNode().SetActive(false);
    GoAsAnswer(*this);
    OnClose.Raise();
    // With the overlay back, the next reward has taken this view over.
    if (overlay->GetNode().IsActive())
        co_return;
    co_yield AnimatorExtensions::PlayAndWait(animator, "Hide");
    // Cleared only once the view is fully hidden, so a later activation is not taken for an
    // interrupted reveal.
    isAnimating = false;
    GetNode().SetActive(false);
}

LazyView<IEarnedItemView> EarnedItemViewFactory::CreateDefaultViewLazy(Node& container)
{
    return CreateLazyView<IEarnedItemView>("EarnedItemView", container);
}

LazyView<IEarnedItemView> EarnedItemViewFactory::CreateCalendarViewLazy(Node& container)
{
    return CreateLazyView<IEarnedItemView>("CalendarEarnedItemView", container);
}

LazyView<IEarnedItemView> EarnedItemViewFactory::CreateCollectibleViewLazy(Node& container)
{
    return CreateLazyView<IEarnedItemView>("CollectibleCardEarnedItemView", container);
}

}
