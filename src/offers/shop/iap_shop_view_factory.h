#pragma once

#include "ui/lazy_view.h"

namespace Fennowick
{

class ShopUIView;

/// There is one of each view, so all handles of a view lead to the same one.
namespace IAPShopViewFactory
{

ShopUIView& CreateShopUI(Node& container);
LazyView<ShopUIView> LazyCreateShopUI(Node& container);

}

}
