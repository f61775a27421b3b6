/*
 * Shows the campaign as a row with a button and a fill bar, and keeps that row in step with the
 * model. The controller takes the model from the current placements, passes clicks on to it and
 * redraws through SyncView and FillView when a reward is granted or the row appears. During a
 * boost, a coroutine that runs on the row refreshes the bar once a second. SetView has to come
 * before Enable, because Enable touches the view even when there is no model.
 */
#include "offers/campaign/production_multiplier_element.h"

#include "economy/ids/tutorial_step_state_provider.h"
#include "foundation/formatters/number_formatter.h"
#include "foundation/formatters/time_formatter.h"
#include "foundation/timers/yielder.h"
#include "offers/campaign/production_multiplier_model.h"
#include "ui/widgets/ad_button_ui.h"

namespace Fennowick
{

REGISTER_COMPONENT(ProductionMultiplierUIElement);

void ProductionMultiplierUIElement::Setup(DynamicCostType costType, std::string earningsDescription,
                                          std::string maxBoostTime, const AbsoluteCurrency& currencyCost)
{
    descriptionText->SetText(std::move(earningsDescription));
    maxTimeText->SetText(std::move(maxBoostTime));
    costUIView->Setup(costType, currencyCost);
}

void ProductionMultiplierUIElement::UpdateFillbar(std::string currentBoostTime, float boostCompletePercentage)
{
    fillBar->UpdateSlider(boostCompletePercentage);
    fillBar->OverrideText(std::move(currentBoostTime));
}

void ProductionMultiplierUIElement::SetAsFreeReward()
{
    costUIView->AdButton->SetFreeState();
    // Auto update goes off together with the fixed state; of the three setters only
    // SetAsDefaultReward turns it on again.
    costUIView->AdButton->SetAutoUpdate(false);
}

void ProductionMultiplierUIElement::SetAsDefaultReward()
{
    costUIView->AdButton->SetAvailableState();
    costUIView->AdButton->SetAutoUpdate(true);
}

void ProductionMultiplierUIElement::SetAsUnavailable()
{
    costUIView->AdButton->SetUnavailableState();
    costUIView->AdButton->SetAutoUpdate(false);
}

void ProductionMultiplierUIElement::OverrideAdButtonFreeText(std::string text)
{
    costUIView->AdButton->OverrideFreeText = std::move(text);
}

ProductionMultiplierElementUIController::ProductionMultiplierElementUIController(
    IAdPlacementsWrapper& adPlacementsWrapper, ITutorialStepStateProvider& tutorialProvider)
    : adPlacementsWrapper(adPlacementsWrapper), tutorialProvider(tutorialProvider)
{
    // The first call takes placements that exist already, the subscription those that arrive or
    // change later.
    UpdateModel();
    subscriptions += adPlacementsWrapper.OnAdPlacementsChange.Subscribe([this] { UpdateModel(); });
}

void ProductionMultiplierElementUIController::SetView(ProductionMultiplierUIElement& element)
{
    view = element;
    timerRoutine.SetRunner(element);
    // The handlers read model at the moment of the click, so they need no renewal when UpdateModel
    // replaces it.
    subscriptions += element.OnAdButtonClick().Subscribe([this] {
        if (clickCooldown.HandleClick())
            model->AcceptOffer();
    });
    subscriptions += element.OnCurrencyButtonClick().Subscribe([this] { model->AcceptOfferUsingCurrency(); });
}

void ProductionMultiplierElementUIController::Enable()
{
    whileEnabled.Clear();
    if (model)
    {
        whileEnabled += model->OnRewardGranted.Subscribe([this] { SyncView(); });
        whileEnabled += model->OnBoostActivated.Subscribe([this] { StartTimer(); });
        whileEnabled += model->OnBoostDeactivated.Subscribe([this] { timerRoutine.Stop(); });
        // This has to be subscribed before SyncView below: SetActive can raise OnShown at once,
        // and the row would then appear without being filled.
        whileEnabled += view->OnShown.Subscribe([this] { FillView(); });
    }
    SyncView();
}

void ProductionMultiplierElementUIController::WhenDisposed()
{
    whileEnabled.Clear();
    adButton.CancelRest();
    timerRoutine.Dispose();
}

void ProductionMultiplierElementUIController::UpdateModel()
{
    // These subscriptions belong to the previous model; the next Enable makes them for the new
    // one.
    whileEnabled.Clear();
    const IAdPlacementsManager* placements = adPlacementsWrapper.Current();
    // The cast is to a reference, so a placement of another type throws std::bad_cast instead of
    // giving null.
    model =
        placements
            ? &dynamic_cast<ProductionMultiplierModel&>(placements->GetPlacementModel(AdSource::ProductionMultiplier))
            : nullptr;
}

void ProductionMultiplierElementUIController::SyncView()
{
    const bool offered = model && tutorialProvider.IsStepComplete(TutorialStepId::AdvertisementCampaignUnlock) &&
                         model->ShowInEntranceUI();
    // A row that is not on screen can time nothing, so it is filled when it gets there.
    if (offered && view->IsActiveAndEnabled())
        FillView();
    else
        view->GetNode().SetActive(offered);
}

void ProductionMultiplierElementUIController::FillView()
{
    // A whole cost of 1 or more selects HardCurrency, anything lower Ad. The description gets the
    // gain and not the factor: a multiplier of 1.5 is passed on as 0.5.
    view->Setup(model->Cost.IntValue() >= 1 ? DynamicCostType::HardCurrency : DynamicCostType::Ad,
                descriptionText.Format(NumberFormatter::ToPercentString(model->Multiplier() - 1, false, 0)),
                TimeFormatter::Format(model->MaxBoostTime(), TimeFormatterUnit::All), model->Cost);
    clickCooldown.EnableClickCooldown = true;
    UpdateTimer();
    if (model->IsBoostActive())
        StartTimer();
    // GrantReward raises the use count before OnRewardGranted, so HasFreeAds is already false when
    // a first use leads here.
    adButton.Setup(*view, model->HasFreeAds(), [this] { EndFreeAdCooldown(); });
}

void ProductionMultiplierElementUIController::EndFreeAdCooldown()
{
    clickCooldown.EnableClickCooldown = false;
    view->SetAsDefaultReward();
}

void ProductionMultiplierElementUIController::StartTimer()
{
    if (view->IsActiveAndEnabled())
        timerRoutine.Start(TimerRoutine());
}

void ProductionMultiplierElementUIController::UpdateTimer()
{
    view->UpdateFillbar(TimeFormatter::Format(model->BoostTimeLeft(), TimeFormatterUnit::All), model->BoostRatio());
}

Routine ProductionMultiplierElementUIController::TimerRoutine()
{
    // The loop ends by itself only when model is null; while the row is enabled, the end of a
    // boost stops it through OnBoostDeactivated.
    while (model)
    {
        UpdateTimer();
        co_yield Yielder::WaitOneSecond;
    }
}

}
