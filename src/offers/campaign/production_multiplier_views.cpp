/*
 * Fills the campaign's popup with texts, price and boost progress, and creates the popup and the
 * timer from their templates. The purchase button is the popup's secondary button:
 * SetupCurrencyButton shows it and OnClosed hides it again. Values arrive from the caller already
 * formatted, and the views only place them in localized strings.
 */
#include "offers/campaign/production_multiplier_views.h"

#include "economy/currency/currency.h"
#include "ui/kept_view.h"
#include "ui/widgets/currency_button_ui.h"

namespace Fennowick
{

REGISTER_COMPONENT(ProductionMultiplierUIView);
REGISTER_COMPONENT(ProductionMultiplierTimerUIView);

void ProductionMultiplierUIView::OnClosed()
{
    AdPlacementCyclicOfferPopupUIView::OnClosed();
    // Hidden on closing, so a popup opened again without SetupCurrencyButton shows no purchase
    // left over from the last time.
    secondaryButton->GetNode().SetActive(false);
}

void ProductionMultiplierUIView::Setup(const std::string& multiplierPercent, const std::string& timeReward)
{
    SetDescription(descriptionString.Format(multiplierPercent, timeReward));
    SetRewardText(rewardString.Format(multiplierPercent));
}

void ProductionMultiplierUIView::SetupCurrencyButton(const AbsoluteCurrency& cost)
{
    // The price lives in a CurrencyButtonUI on the same node as the secondary button, so the
    // template needs both components there.
    auto& currencyButton = secondaryButton->GetNode().RequireComponent<CurrencyButtonUI>();
    currencyButton.SetPrice(CurrencyInfo::FromAbsoluteCurrency(cost));
    currencyButton.Setup(CurrencyInfo::GetEmojiName(cost.MapId, cost.Type), true);
    // Shown last, once price and icon are in place.
    currencyButton.GetNode().SetActive(true);
}

void ProductionMultiplierUIView::UpdateFillbar(float boostRatio, std::string currentBoostTime,
                                               const std::string& maxBoostTime)
{
    fillBarUI->UpdateSlider(boostRatio);
    currentBoostTimeText->SetText(std::move(currentBoostTime));
    maxBoostTimeText->SetText(maxBoostTimeString.Format(maxBoostTime));
}

namespace ProductionMultiplierViewFactory
{

ProductionMultiplierUIView& CreatePopup(Node& container)
{
    return Template(POPUP_PATH).Instantiate<ProductionMultiplierUIView>(&container);
}

LazyView<ProductionMultiplierUIView> CreatePopupLazy(Node& container)
{
    // Wraps the call instead of making it, so the popup is instantiated only when its value is
    // first needed.
    return LazyCall(CreatePopup, container);
}

ProductionMultiplierTimerUIView& CreateTimer(Node& container)
{
    return Template(TIMER_PATH).Instantiate<ProductionMultiplierTimerUIView>(&container);
}

LazyView<ProductionMultiplierTimerUIView> CreateTimerLazy(Node& container)
{
    return LazyCall(CreateTimer, container);
}

}

}
