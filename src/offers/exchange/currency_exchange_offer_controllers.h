#pragma once

#include "offers/cyclic/cyclic_offer_controller.h"
#include "offers/exchange/currency_exchange_views.h"
#include "ui/closeables/non_stackable_ui.h"

namespace Fennowick
{

class CurrencyExchangeCyclicOfferModel;
class CurrencyExchangeOfferModel;
class UIParticles;

class CurrencyExchangeOfferBadgeUIController final : public BaseOfferBadgeUIController
{
public:
    CurrencyExchangeOfferBadgeUIController(IProductOffer& model, LazyView<CurrencyExchangeBadgeUIView> view)
        : BaseOfferBadgeUIController(model, std::move(view))
    {
    }

    /// Also shows an offer that came up before anybody listened.
    void Initialize() override;
};

/// Opens the exchange popup for the offer that waits for a lull. Closing it unanswered declines the offer.
class CurrencyExchangeOfferPopupUIController final : public Disposable, public INonStackableUI
{
public:
    CurrencyExchangeOfferPopupUIController(CurrencyExchangeOfferModel& model,
                                           LazyView<CurrencyExchangePopupUIView> view, ISoundEffectsModel& audioModel,
                                           UIParticles& particles);

    void Close() override;

private:
    void WhenDisposed() override { viewListeners.Clear(); }
    void HandleInteraction();
    void OnAcceptClick();
    void HandleViewClose();

    CurrencyExchangeOfferModel& model;
    LazyView<CurrencyExchangePopupUIView> view;
    ISoundEffectsModel& audioModel;
    Handle<UIParticles> particles;
    Subscriptions viewListeners;
    /// Also after a refused price, so that a player who goes to fetch the money finds the offer still there.
    bool accepted = false;
};

class CurrencyExchangeCyclicOfferBadgeUIController final : public BaseCyclicOfferController
{
public:
    CurrencyExchangeCyclicOfferBadgeUIController(LazyView<AdPlacementBadgeUIView> badgeView,
                                                 LazyView<CurrencyExchangePopupUIView> popupView,
                                                 CurrencyExchangeCyclicOfferModel& model,
                                                 ISoundEffectsModel& audioModel, UIParticles& particles);

private:
    void SetupPopup() override;

    CurrencyExchangeCyclicOfferModel& model;
    LazyView<CurrencyExchangePopupUIView> popupView;
    Handle<UIParticles> particles;
};

}
