/*
 * Connects the shop's models to its views: one controller opens the shop, one turns the button's
 * press into that request, and one has a chosen trade confirmed. The press reaches the shop
 * through the shop model's interaction event. A click on a trade goes to the exchange model, whose
 * prompt event opens the confirmation popup, and acceptance returns to the same model to be paid.
 * Views are read at the first opening, so closing first checks whether there is one.
 */
#include "offers/shop/shop_controllers.h"

#include "offers/exchange/currency_exchange_views.h"
#include "offers/shop/currency_exchange_management_model.h"
#include "offers/shop/shop_model.h"
#include "offers/shop/shop_ui_view.h"
#include "ui/audio/sound_effects_model.h"
#include "ui/hud/hud_buttons.h"
#include "ui/particles/ui_particles.h"

namespace Fennowick
{

ShopUIController::ShopUIController(IShopModel& model, CurrencyExchangeManagementModel& exchange,
                                   LazyView<ShopUIView> view, ISoundEffectsModel& audioModel)
    : exchange(exchange), view(std::move(view)), audioModel(audioModel)
{
    subscriptions += model.OnInteraction.Subscribe([this] { HandleInteraction(); });
}

void ShopUIController::Close()
{
    if (ShopUIView* shop = Existing(view))
        shop->Close();
}

void ShopUIController::HandleInteraction()
{
    // Listeners hear of the opening before the shop is filled or shown.
    OnOpen.Raise(*this);
    // The first opening finds false and leaves true behind, so the view is wired once; a second
    // wiring would prompt twice for each click.
    if (!std::exchange(viewIsSetUp, true))
        SetupView();

    std::vector<CurrencyExchangeViewModel> products;
    for (const CurrencyExchangeModel& trade : exchange.Models())
        products.emplace_back(trade, exchange.CurrencyGeneration());

    ShopUIView& shop = *view.Value();
    shop.InitializeCurrencyExchange(products);
    shop.ResetScroll();
    audioModel.PlayEntityUI();
    shop.Open();
}

void ShopUIController::SetupView()
{
    ShopUIView& shop = *view.Value();
    shop.Initialize();
    subscriptions += shop.OnClose.Subscribe([this] { audioModel.PlayEntityUI(); });
    subscriptions += shop.OnCurrencyExchangeClick.Subscribe([this](int id) { exchange.PromptExchangeCurrency(id); });
}

OpenShopButtonUIController::OpenShopButtonUIController(IShopModel& model, OpenShopButton& button)
{
    // The model is captured by reference and has to outlive this subscription.
    subscriptions += button.OnClick.Subscribe([&model] { model.Interact(); });
}

CurrencyExchangeShopOfferPopupUIController::CurrencyExchangeShopOfferPopupUIController(
    CurrencyExchangeManagementModel& model, LazyView<CurrencyExchangePopupUIView> view, ISoundEffectsModel& audioModel,
    UIParticles& particles)
    : model(model), view(std::move(view)), audioModel(audioModel), particles(particles)
{
    subscriptions += model.OnExchangeClick.Subscribe(
        [this](const AbsoluteCurrency& from, const AbsoluteCurrency& to) { HandleInteraction(from, to); });
    subscriptions +=
        model.OnExchangeComplete.Subscribe([this] { this->particles->CreateAndPlay(UIParticles::FixedAmount); });
}

void CurrencyExchangeShopOfferPopupUIController::Close()
{
    if (CurrencyExchangePopupUIView* popup = Existing(view))
        popup->Close();
}

void CurrencyExchangeShopOfferPopupUIController::HandleInteraction(const AbsoluteCurrency& from,
                                                                   const AbsoluteCurrency& to)
{
    OnOpen.Raise(*this);
    // The amounts are copied because the references are only good during the event, while the
    // confirmation comes later.
    selection = {from, to};
    CurrencyExchangePopupUIView& popup = *view.Value();
    popup.Setup(from, to);
    // Without this, a popup set up twice before it closed would answer one acceptance with two
    // trades.
    viewListeners.Clear();
    viewListeners += popup.OnClose.Subscribe([this] { HandleViewClose(); });
    viewListeners += popup.OnOfferAccept.Subscribe([this] { HandleConfirmation(); });
    audioModel.PlayEntityUI();
    popup.Open();
}

void CurrencyExchangeShopOfferPopupUIController::HandleConfirmation()
{
    // The popup closes afterwards whether or not the price could be spent.
    model.ExchangeCurrency(selection.From, selection.To);
    Close();
}

void CurrencyExchangeShopOfferPopupUIController::HandleViewClose()
{
    viewListeners.Clear();
    audioModel.PlayEntityUI();
}

}
