#pragma once

#include "engine/canvas/button.h"
#include "ui/closeables/closeable_ui.h"
#include "ui/lazy_view.h"

namespace Fennowick
{

class HardCurrencyWallet;
class IShopModel;

class NotEnoughHardCurrencyPopupUIView : public OverlayedCloseableUI
{
public:
    Event<> OnOpenShopButtonClick;

    static void Describe(auto& fields, auto& self)
    {
        OverlayedCloseableUI::Describe(fields, self);
        fields("openShopButton", self.openShopButton);
    }

protected:
    void WhenCreated() override;

private:
    Handle<Button> openShopButton;
};

/// Whenever the hard wallet refuses a price, wherever in the game, this offers the way to the shop.
class NotEnoughHardCurrencyPopupUIController : public Disposable
{
public:
    NotEnoughHardCurrencyPopupUIController(HardCurrencyWallet& hardCurrencyWallet,
                                           LazyView<NotEnoughHardCurrencyPopupUIView> view, IShopModel& shopModel);

private:
    void OnHardCurrencySpendFail();
    void OnOpenShopClick();

    LazyView<NotEnoughHardCurrencyPopupUIView> view;
    IShopModel& shopModel;
};

/// There is one popup, so all its handles lead to the same one.
namespace NotEnoughHardCurrencyPopupUIViewFactory
{
NotEnoughHardCurrencyPopupUIView& Create(Node& container);
LazyView<NotEnoughHardCurrencyPopupUIView> CreateLazy(Node& container);
}

}
