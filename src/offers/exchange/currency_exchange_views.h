#pragma once

#include "economy/currency/currency_info.h"
#include "engine/canvas/text.h"
#include "foundation/localization/localized_text.h"
#include "offers/badges/offer_badge.h"
#include "offers/cyclic/cyclic_offer_views.h"

namespace Fennowick
{

/// Asks whether to make a trade. The two offers and the shop share one, and each listens only while it has it open.
class CurrencyExchangePopupUIView : public IBaseCyclicOfferPopupUIView
{
public:
    static void Describe(auto& fields, auto& self)
    {
        IBaseCyclicOfferPopupUIView::Describe(fields, self);
        fields("description", self.description)("reward", self.reward);
        fields("button", self.button)("acceptButton", self.acceptButton);
    }

    void Setup(const AbsoluteCurrency& price, const AbsoluteCurrency& payout);
    /// It stays, for its other users.
    void Dispose() override {}

protected:
    void WhenCreated() override;

private:
    Handle<Text> description, reward, button;
    Handle<ButtonBehaviourUI> acceptButton;
    LocalizedText descriptionString{"Main/currency_exchange_description_alternative"};
    LocalizedText rewardString{"Main/currency_exchange_trade_description_alternative"};
    LocalizedText buttonString{"Main/currency_exchange_trade_button_alternative"};
};

class CurrencyExchangeBadgeUIView : public BaseOfferBadge
{
public:
    OfferBadgeId Id() const override { return OfferBadgeId::CurrencyExchange; }
};

}
