/*
 * Fills the exchange popup with one trade and wires up its accept button.
 */
#include "offers/exchange/currency_exchange_views.h"

namespace Fennowick
{

REGISTER_COMPONENT(CurrencyExchangePopupUIView);
REGISTER_COMPONENT(CurrencyExchangeBadgeUIView);

void CurrencyExchangePopupUIView::WhenCreated()
{
    IBaseCyclicOfferPopupUIView::WhenCreated();
    subscriptions += acceptButton->OnDelayedClick.Subscribe([this] { AcceptOffer(); });
}

// The popup is shared and keeps its last texts, so Setup has to run before each opening. The
// description names the two currencies, the reward shows both amounts, and the button shows the
// price alone.
void CurrencyExchangePopupUIView::Setup(const AbsoluteCurrency& price, const AbsoluteCurrency& payout)
{
    const CurrencyInfo from = CurrencyInfo::FromAbsoluteCurrency(price);
    const CurrencyInfo to = CurrencyInfo::FromAbsoluteCurrency(payout);
    description->SetText(descriptionString.Format(from.Emoji(), to.Emoji()));
    reward->SetText(rewardString.Format(from.ToEmojiString(), to.ToEmojiString()));
    button->SetText(buttonString.Format(from.ToEmojiString()));
}

}
