/*
 * Registers the mascot's views and holds the parts of them that need more than a setter: the cheer
 * that ends in removal, the reward text, and the button subscriptions that close a message or pass
 * on a tap on the badge.
 */
#include "events/mascot/tobbin_views.h"

#include "economy/currency/currency.h"
#include "foundation/util/animation_extensions.h"

namespace Fennowick
{

REGISTER_COMPONENT(TobbinView);
REGISTER_COMPONENT(TobbinUIView);
REGISTER_COMPONENT(TobbinFoundDialogBoxUIView);
REGISTER_COMPONENT(FindTobbinPopupUIView);
REGISTER_COMPONENT(FindTobbinBadgeUIView);

Routine TobbinView::Cheer()
{
    // The node goes only after the animation has ended, since destroying it sooner would cut the
    // cheer short.
    co_yield AnimationExtensions::PlayAndWait(animation, CHEER_ANIMATION);
    GetNode().Destroy();
}

void TobbinUIView::SetCurrencyText(const AbsoluteCurrency& reward)
{
    currencyText->SetText(reward.ToEmojiString());
    currencyText->GetNode().SetActive(true);
}

void TobbinMessageView::WhenCreated()
{
    OverlayedCloseableUI::WhenCreated();
    subscriptions += button->OnDelayedClick.Subscribe([this] { Close(); });
}

void FindTobbinBadgeUIView::WhenCreated()
{
    subscriptions += button->OnClick.Subscribe([this] { OnClick.Raise(); });
}

void FindTobbinBadgeUIView::SetAvailable(bool isOut)
{
    available->SetActive(isOut);
    unavailable->SetActive(!isOut);
}

}
