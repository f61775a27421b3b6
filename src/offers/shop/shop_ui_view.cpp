/*
 * Forwards trade clicks from the exchange section and returns the column to its start.
 */
#include "offers/shop/shop_ui_view.h"

namespace Fennowick
{

REGISTER_COMPONENT(ShopUIView);

void ShopUIView::Initialize()
{
    exchangeClicks = currencyExchangeCategory->OnClick.Subscribe([this](int id) { OnCurrencyExchangeClick.Raise(id); });
}

void ShopUIView::ResetScroll()
{
    // 1 is the top of the column, 0 the bottom.
    scroll->SetVerticalNormalizedPosition(1);
}

}
