/*
 * Gives the shop's controller one surface over the scrolling sections, so that it need not know
 * the widgets beneath. Initialize connects the exchange section's clicks to the view's own event
 * and has to run before a click can get through, while the products may be set again at every
 * opening.
 */
#pragma once

#include "engine/canvas/scroll_rect.h"
#include "offers/shop/shop_categories.h"
#include "ui/closeables/close_button.h"
#include "ui/closeables/fullscreen_ui.h"

namespace Fennowick
{

/// The shop: a scrolling column of categories.
class ShopUIView : public ColoredFullscreenUI
{
public:
    /// With the trade's id.
    Event<int> OnCurrencyExchangeClick;

    static void Describe(auto& fields, auto& self)
    {
        // The base class describes its own fields; without this call they would be left out.
        ColoredFullscreenUI::Describe(fields, self);
        fields("categoryContainer", self.categoryContainer)("currencyExchangeCategory", self.currencyExchangeCategory);
        fields("scroll", self.scroll)("closeButton", self.closeButton);
    }

    Node& CategoryContainer() const { return *categoryContainer; }
    // The type is qualified because the accessor hides its name.
    Fennowick::CloseButton& CloseButton() const { return *closeButton; }

    void Initialize();
    void InitializeCurrencyExchange(const std::vector<CurrencyExchangeViewModel>& products)
    {
        currencyExchangeCategory->Setup(products);
    }
    void SetScrollActive(bool active) { scroll->SetEnabled(active); }
    void ResetScroll();

private:
    Handle<Node> categoryContainer;
    Handle<CurrencyExchangeCategory> currencyExchangeCategory;
    Handle<ScrollRect> scroll;
    Handle<Fennowick::CloseButton> closeButton;
    // Connects the section's clicks to this view once Initialize has run.
    Subscription exchangeClicks;
};

}
