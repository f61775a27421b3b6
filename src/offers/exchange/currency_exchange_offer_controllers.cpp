/*
 * Connects the two exchange offer models to their badges and the trade popup. Model events open
 * and close the popup, and its answer goes back to the model: an accept click, or a decline when
 * it closes without one. Popup listeners last from opening to closing. The periodic offer leaves
 * that flow to its base and adds the trade's texts and the particles.
 */
#include "offers/exchange/currency_exchange_offer_controllers.h"

#include "offers/exchange/currency_exchange_offer_models.h"
#include "ui/audio/sound_effects_model.h"
#include "ui/particles/ui_particles.h"

namespace Fennowick
{

void CurrencyExchangeOfferBadgeUIController::Initialize()
{
    BaseOfferBadgeUIController::Initialize();
    // The exchange model does not show its badge again while the offer is active, so one that is
    // already up has to be found here.
    if (model.AllActive())
        ShowBadge();
}

CurrencyExchangeOfferPopupUIController::CurrencyExchangeOfferPopupUIController(
    CurrencyExchangeOfferModel& model, LazyView<CurrencyExchangePopupUIView> view, ISoundEffectsModel& audioModel,
    UIParticles& particles)
    : model(model), view(std::move(view)), audioModel(audioModel), particles(particles)
{
    subscriptions += model.OnPopupShow.Subscribe([this] { HandleInteraction(); });
    subscriptions += model.OnPopupHide.Subscribe([this] { Close(); });
    subscriptions += model.OnPurchased.Subscribe([this] { this->particles->CreateAndPlay(UIParticles::FixedAmount); });
}

void CurrencyExchangeOfferPopupUIController::Close()
{
    if (CurrencyExchangePopupUIView* popup = Existing(view))
        popup->Close();
}

void CurrencyExchangeOfferPopupUIController::HandleInteraction()
{
    OnOpen.Raise(*this);
    accepted = false;
    CurrencyExchangePopupUIView& popup = *view.Value();
    popup.Setup(model.From(), model.To());
    // Reopening without a close in between would otherwise leave two sets of listeners, and one
    // click would accept twice.
    viewListeners.Clear();
    viewListeners += popup.OnClose.Subscribe([this] { HandleViewClose(); });
    viewListeners += popup.OnOfferAccept.Subscribe([this] { OnAcceptClick(); });
    audioModel.PlayEntityUI();
    popup.Open();
}

void CurrencyExchangeOfferPopupUIController::OnAcceptClick()
{
    // Set before the model is called, so that a close during the call does not decline.
    accepted = true;
    model.AcceptOffer({});
}

void CurrencyExchangeOfferPopupUIController::HandleViewClose()
{
    if (!accepted)
        model.DeclineOffer();
    viewListeners.Clear();
    audioModel.PlayEntityUI();
}

// popupView is copied for the base, not moved, because the member is still initialised from it.
CurrencyExchangeCyclicOfferBadgeUIController::CurrencyExchangeCyclicOfferBadgeUIController(
    LazyView<AdPlacementBadgeUIView> badgeView, LazyView<CurrencyExchangePopupUIView> popupView,
    CurrencyExchangeCyclicOfferModel& model, ISoundEffectsModel& audioModel, UIParticles& particles)
    : BaseCyclicOfferController(std::move(badgeView), popupView, model, audioModel), model(model), popupView(popupView),
      particles(particles)
{
    subscriptions +=
        model.OnRewardGranted.Subscribe([this] { this->particles->CreateAndPlay(UIParticles::FixedAmount); });
}

void CurrencyExchangeCyclicOfferBadgeUIController::SetupPopup()
{
    popupView.Value()->Setup(model.From(), model.To());
}

}
