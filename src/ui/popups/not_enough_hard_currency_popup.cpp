#include "ui/popups/not_enough_hard_currency_popup.h"

#include "economy/wallets/wallet.h"
#include "offers/shop/shop_model.h"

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
    if (!view.IsValueCreated())
        subscriptions += view.Value()->OnOpenShopButtonClick.Subscribe([this] { OnOpenShopClick(); });
    view.Value()->Open();
}

void NotEnoughHardCurrencyPopupUIController::OnOpenShopClick()
{
    view.Value()->Close();
    shopModel.Interact();
}

}
