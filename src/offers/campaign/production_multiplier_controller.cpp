/*
 * Carries the campaign model's events to the popup and the HUD timer, and the player's taps back
 * to the model. A tap on the HUD button goes to the model first, and its interact event then opens
 * the popup. While the popup shows, one routine refreshes its bar each second; a second routine
 * counts down on the HUD while the boost runs. The popup's content is set up on each opening and
 * again when a reward arrives.
 */
#include "offers/campaign/production_multiplier_controller.h"

#include "foundation/formatters/number_formatter.h"
#include "foundation/formatters/time_formatter.h"
#include "foundation/timers/yielder.h"
#include "offers/campaign/production_multiplier_model.h"
#include "ui/audio/sound_effects_model.h"
#include "ui/hud/hud_buttons.h"

namespace Fennowick
{

ProductionMultiplierController::ProductionMultiplierController(OpenProductionMultiplierButton& openButtonView,
                                                               LazyView<ProductionMultiplierUIView> popupView,
                                                               LazyView<ProductionMultiplierTimerUIView> timerView,
                                                               ProductionMultiplierModel& model,
                                                               ISoundEffectsModel& audioModel)
    : audioModel(audioModel), model(model), openButtonView(openButtonView), popupView(std::move(popupView)),
      timerView(std::move(timerView))
{
    // A boost that is running already was activated before the subscriptions of Initialize exist,
    // so its timer is started here.
    if (model.IsBoostActive())
        HandleBoostActivated();
}

void ProductionMultiplierController::Initialize()
{
    // The controller ends with its model, which its handlers and routines keep reading.
    subscriptions += model.OnDisposed.Subscribe([this] { Dispose(); });
    subscriptions += model.OnInteract.Subscribe([this] { OnInteract(); });
    subscriptions += model.OnRewardGranted.Subscribe([this] { HandleRewardGranted(); });
    subscriptions += model.OnBoostActivated.Subscribe([this] { HandleBoostActivated(); });
    subscriptions += model.OnBoostDeactivated.Subscribe([this] { HandleBoostDeactivated(); });
    subscriptions += openButtonView.OnClick.Subscribe([this] { model.Interact(); });
}

void ProductionMultiplierController::Close()
{
    // A popup that was never made is not created just to be closed.
    if (ProductionMultiplierUIView* popup = Existing(popupView))
        popup->Close();
}

void ProductionMultiplierController::WhenDisposed()
{
    // Cleared first, so that events raised while the views are disposed no longer reach these
    // handlers.
    subscriptions.Clear();
    if (ProductionMultiplierTimerUIView* timer = Existing(timerView))
        timer->Dispose();
    if (ProductionMultiplierUIView* popup = Existing(popupView))
        popup->Dispose();
}

void ProductionMultiplierController::OnInteract()
{
    // Listeners are told before the popup is made or opened.
    OnOpen.Raise(*this);
    // Done once per popup: subscribing at each opening would accept the offer several times for
    // one tap. The routine also gets its runner here, before its first start below.
    if (!popupView.IsValueCreated())
    {
        ProductionMultiplierUIView& popup = *popupView.Value();
        subscriptions += popup.OnOfferAccept.Subscribe([this] { model.AcceptOffer(); });
        subscriptions += popup.OnCurrencyButtonClick.Subscribe([this] { model.AcceptOfferUsingCurrency(); });
        popupRoutine.SetRunner(popup);
    }
    // Opened first: what is timed on the popup runs only while it shows, and ends when it closes.
    popupView.Value()->Open();
    SetupPopup();
    popupRoutine.Start(FollowInPopup());
    audioModel.PlayPopup();
}

void ProductionMultiplierController::SetupPopup()
{
    ProductionMultiplierUIView& popup = *popupView.Value();
    // The popup is given the gain over normal production: a multiplier of 1.5 passes 0.5 to the
    // formatter.
    popup.Setup(NumberFormatter::ToPercentString(model.Multiplier() - 1, false, 0),
                TimeFormatter::Format(model.TimeReward(), TimeFormatterUnit::All));
    // The button remembers whether the previous setup was free. If that one was and this one is
    // not, it rests first and the callback ends the rest.
    adButton.Setup(popup, model.HasFreeAds(), [this] { EndFreeAdCooldown(); });
    // The currency button is set up only once no free use is left, and only for a cost above 0.
    if (!model.HasFreeAds() && model.Cost.IntValue() > 0)
        popup.SetupCurrencyButton(model.Cost);
    // Shows time gained from a reward at once, rather than at the routine's next tick.
    UpdatePopupFillbar();
    popup.SetEnableClickCooldown(true);
}

void ProductionMultiplierController::EndFreeAdCooldown()
{
    popupView.Value()->SetEnableClickCooldown(false);
    popupView.Value()->SetAsDefaultReward();
}

void ProductionMultiplierController::UpdatePopupFillbar()
{
    popupView.Value()->UpdateFillbar(model.BoostRatio(),
                                     TimeFormatter::Format(model.BoostTimeLeft(), TimeFormatterUnit::All),
                                     TimeFormatter::Format(model.MaxBoostTime(), TimeFormatterUnit::All));
}

Routine ProductionMultiplierController::FollowInPopup()
{
    for (;;)
    {
        UpdatePopupFillbar();
        co_yield Yielder::WaitOneSecond;
    }
}

void ProductionMultiplierController::HandleRewardGranted()
{
    // A closed popup needs nothing now, as its next opening sets it up afresh.
    if (const ProductionMultiplierUIView* popup = Existing(popupView); popup && popup->IsOpen())
        SetupPopup();
}

void ProductionMultiplierController::HandleBoostActivated()
{
    // Makes the timer if this is its first use. The routine needs its runner before it starts.
    timerRoutine.SetRunner(*timerView.Value());
    timerView.Value()->ShowTimer();
    timerRoutine.Start(CountDown());
}

void ProductionMultiplierController::HandleBoostDeactivated()
{
    // Stopped explicitly, because the countdown loop has no exit of its own and does not check
    // whether the boost has ended.
    timerRoutine.Stop();
    if (ProductionMultiplierTimerUIView* timer = Existing(timerView))
        timer->HideTimer();
}

Routine ProductionMultiplierController::CountDown()
{
    for (;;)
    {
        timerView.Value()->SetTimerText(model.BoostTimeLeft());
        co_yield Yielder::WaitOneSecond;
    }
}

}
