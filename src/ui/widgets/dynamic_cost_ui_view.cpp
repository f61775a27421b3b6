/*
 * Shows an ad button, a currency button or both, depending on the cost type, and passes their
 * clicks on as two events of its own. Creation wires the clicks once; Setup can then be called
 * again whenever the offer changes.
 */
#include "ui/widgets/dynamic_cost_ui_view.h"

#include "economy/currency/currency.h"

namespace Fennowick
{

REGISTER_COMPONENT(DynamicCostUIView);

void DynamicCostUIView::WhenCreated()
{
    subscriptions += AdButton->Button().OnClick.Subscribe([this] { OnAdButtonClick.Raise(); });
    subscriptions += CurrencyButton->OnDelayedClick.Subscribe([this] { OnCurrencyButtonClick.Raise(); });
}

void DynamicCostUIView::Setup(DynamicCostType costType, const AbsoluteCurrency& price)
{
    const bool takesAd = costType == DynamicCostType::Ad || costType == DynamicCostType::HardCurrencyOrAd;
    const bool takesCurrency =
        costType == DynamicCostType::HardCurrency || costType == DynamicCostType::HardCurrencyOrAd;
    // A value outside the enum leaves the view as it was.
    if (!takesAd && !takesCurrency)
        return;
    if (takesAd)
    {
        AdButton->Setup();
        AdButton->SetAutoUpdate(true);
    }
    if (takesCurrency)
    {
        CurrencyButton->SetPrice(CurrencyInfo::FromAbsoluteCurrency(price));
        CurrencyButton->Setup(CurrencyInfo::GetEmojiName(price.MapId, price.Type), true);
    }
    // Both nodes are set each time, so changing from HardCurrency to Ad also hides the currency
    // button.
    AdButton->GetNode().SetActive(takesAd);
    CurrencyButton->GetNode().SetActive(takesCurrency);
}

void DynamicCostUIView::SetInteractable(bool value)
{
    AdButton->SetAutoUpdate(value);
    AdButton->SetInteractable(value);
    // Enabling sets no colour here; it only switches the ad button's auto update on again.
    if (!value)
        AdButton->SetButtonColor(ButtonColors::Gray);
    CurrencyButton->SetInteractable(value);
}

}
