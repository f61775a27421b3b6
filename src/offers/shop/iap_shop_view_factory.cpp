#include "offers/shop/iap_shop_view_factory.h"

#include "offers/shop/shop_ui_view.h"
#include "ui/kept_view.h"
#include "ui/popups/not_enough_hard_currency_popup.h"

namespace Fennowick::IAPShopViewFactory
{

ShopUIView& CreateShopUI(Node& container)
{
    return KeptView<ShopUIView>("ShopUIView", container);
}

LazyView<ShopUIView> LazyCreateShopUI(Node& container)
{
    return LazyCall(CreateShopUI, container);
}

NotEnoughHardCurrencyPopupUIView& CreateNotEnoughCurrencyPopupUI(Node& container)
{
    return KeptView<NotEnoughHardCurrencyPopupUIView>("NotEnoughHardCurrencyPopupUIView", container);
}

LazyView<NotEnoughHardCurrencyPopupUIView> LazyCreateNotEnoughCurrencyPopupUI(Node& container)
{
    return LazyCall(CreateNotEnoughCurrencyPopupUI, container);
}

}
