/*
 * Supplies the shop's full-screen view, either at once or through a handle that builds it on first
 * use.
 */
#include "offers/shop/iap_shop_view_factory.h"

#include "offers/shop/shop_ui_view.h"
#include "ui/kept_view.h"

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

}
