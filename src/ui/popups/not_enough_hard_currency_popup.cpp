/*
 * Answers each failed spend of hard currency with a popup that leads to the shop. The controller
 * listens to the wallet from its construction, makes the view at the first refusal, and on a click
 * closes the popup before it enters the shop.
 */
#include "ui/popups/not_enough_hard_currency_popup.h"

#include "economy/wallets/wallet.h"
#include "ui/hud/shop_model_interface.h"
#include "ui/kept_view.h"

namespace Fennowick
{

REGISTER_COMPONENT(NotEnoughHardCurrencyPopupUIView);

void NotEnoughHardCurrencyPopupUIView::WhenCreated()
{
    OverlayedCloseableUI::WhenCreated();
    subscriptions += openShopButton->OnClick.Subscribe([this] { OnOpenShopButtonClick.Raise(); });
}

NotEnoughHardCurrencyPopupUIController::NotEnoughHardCurrencyPopupUIController(
    HardCurrencyWallet& hardCurrencyWallet, LazyView<NotEnoughHardCurrencyPopupUIView> view, IShopModel& shopModel)
    : view(std::move(view)), shopModel(shopModel)
{
    subscriptions += hardCurrencyWallet.OnSpendFail.Subscribe([this] { OnHardCurrencySpendFail(); });
}

void NotEnoughHardCurrencyPopupUIController::OnHardCurrencySpendFail()
{
    // Asked before `Value()` makes the view, so the click is subscribed to only once. Subscribing
    // at every refusal would enter the shop several times for one click.
    if (!view.IsValueCreated())
        subscriptions += view.Value()->OnOpenShopButtonClick.Subscribe([this] { OnOpenShopClick(); });
    view.Value()->Open();
}

void NotEnoughHardCurrencyPopupUIController::OnOpenShopClick()
{
    view.Value()->Close();
    shopModel.Interact();
}

NotEnoughHardCurrencyPopupUIView& NotEnoughHardCurrencyPopupUIViewFactory::Create(Node& container)
{
    return KeptView<NotEnoughHardCurrencyPopupUIView>("NotEnoughHardCurrencyPopupUIView", container);
}

LazyView<NotEnoughHardCurrencyPopupUIView> NotEnoughHardCurrencyPopupUIViewFactory::CreateLazy(Node& container)
{
    // Nothing is instantiated until the first read, so the container must still exist by then.
    return LazyCall(Create, container);
}

}
