#include "ui/reveals/earned_item_view.h"

#include "foundation/util/animation_extensions.h"

namespace Fennowick
{

REGISTER_COMPONENT(EarnedItemView);

void EarnedItemView::WhenCreated()
{
    animationRoutine.Setup(*this);
    subscriptions += closeButton->OnClick.Subscribe([this] { AnimateClose(); });
}

void EarnedItemView::WhenEnabled()
{
    // Something hid it in mid-reveal, which ended the routine that would have let it close.
    if (isAnimating)
        CanClose = true;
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
    isAnimating = true;
}

void EarnedItemView::AnimateClose()
{
    if (std::exchange(CanClose, false))
        animationRoutine.Start(Leave());
}

Routine EarnedItemView::Enter()
{
    co_yield AnimatorExtensions::PlayAndWait(animator, "Enter");
    OnAnimationComplete.Raise();
}

Routine EarnedItemView::Leave()
{
    overlay->GetNode().SetActive(false);
    OnClose.Raise();
    // With the overlay back, the next reward has taken this view over.
    if (overlay->GetNode().IsActive())
        co_return;
    co_yield AnimatorExtensions::PlayAndWait(animator, "Hide");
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
