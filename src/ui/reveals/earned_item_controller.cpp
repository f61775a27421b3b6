/*
 * Drives one view through a reveal: closing stays locked until the entrance has played, and the
 * view's close is passed on as `ShowComplete`.
 */
#include "ui/reveals/earned_item_controller.h"

namespace Fennowick
{

void EarnedItemController::Show(const IEarnableItem& item)
{
    IEarnedItemView& reveal = *view.Value();
    // Subscribes on the first show only; a second subscription would raise `ShowComplete` twice
    // for one close.
    if (!std::exchange(isListening, true))
    {
        subscriptions += reveal.OnClose.Subscribe([this] { ShowComplete.Raise(); });
        subscriptions += reveal.OnAnimationComplete.Subscribe([this, &reveal] {
            isAnimating = false;
            reveal.CanClose = true;
        });
    }
    reveal.CanClose = false;
    reveal.Show(item);
    isAnimating = true;
}

}
