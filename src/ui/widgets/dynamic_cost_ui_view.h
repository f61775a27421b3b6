#pragma once

#include "ui/widgets/ad_button_ui.h"
#include "ui/widgets/currency_button_ui.h"
#include "ui/widgets/dynamic_cost_type.h"

namespace Fennowick
{

/// Offers something for hard currency, for an advertisement, or for either.
class DynamicCostUIView : public Component, public IInteractable
{
public:
    Event<> OnAdButtonClick, OnCurrencyButtonClick;

    Handle<AdButtonUI> AdButton;
    Handle<CurrencyButtonUI> CurrencyButton;

    static void Describe(auto& fields, auto& self)
    {
        fields("adButton", self.AdButton)("currencyButton", self.CurrencyButton);
    }

    void Setup(DynamicCostType costType, const AbsoluteCurrency& price);

    /// Only when both buttons are.
    bool Interactable() const override { return AdButton->Interactable() && CurrencyButton->Interactable(); }
    void SetInteractable(bool value) override;

protected:
    void WhenCreated() override;
};

}
