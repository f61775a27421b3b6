#pragma once

#include "economy/currency/currency.h"
#include "ui/closeables/non_stackable_ui.h"
#include "ui/lazy_view.h"

namespace Fennowick
{

class CurrencyExchangeManagementModel;
class CurrencyExchangePopupUIView;
class IShopModel;
class ISoundEffectsModel;
class OpenShopButton;
class ShopUIView;
class UIParticles;

/// Opens the shop, with its trades priced for the production of that moment.
class ShopUIController final : public Disposable, public INonStackableUI
{
public:
    ShopUIController(IShopModel& model, CurrencyExchangeManagementModel& exchange, LazyView<ShopUIView> view,
                     ISoundEffectsModel& audioModel);

    void Close() override;

private:
    void HandleInteraction();
    void SetupView();

    CurrencyExchangeManagementModel& exchange;
    LazyView<ShopUIView> view;
    ISoundEffectsModel& audioModel;
    /// Others hold the same lazy view, and may have read it first.
    bool viewIsSetUp = false;
};

class OpenShopButtonUIController final : public Disposable
{
public:
    OpenShopButtonUIController(IShopModel& model, OpenShopButton& button);
};

/// Has a trade from the shop confirmed, and makes it at exactly the amounts that were shown.
class CurrencyExchangeShopOfferPopupUIController final : public Disposable, public INonStackableUI
{
public:
    CurrencyExchangeShopOfferPopupUIController(CurrencyExchangeManagementModel& model,
                                               LazyView<CurrencyExchangePopupUIView> view,
                                               ISoundEffectsModel& audioModel, UIParticles& particles);

    void Close() override;

private:
    struct CurrencySelection
    {
        AbsoluteCurrency From, To;
    };

    void WhenDisposed() override { viewListeners.Clear(); }
    void HandleInteraction(const AbsoluteCurrency& from, const AbsoluteCurrency& to);
    void HandleConfirmation();
    void HandleViewClose();

    CurrencyExchangeManagementModel& model;
    LazyView<CurrencyExchangePopupUIView> view;
    ISoundEffectsModel& audioModel;
    Handle<UIParticles> particles;
    CurrencySelection selection;
    Subscriptions viewListeners;
};

}
