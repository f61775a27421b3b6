#pragma once

#include "cityview/panels/entrance/entrance_panel_row.h"
#include "foundation/localization/localized_text.h"
#include "foundation/timers/unique_coroutine.h"
#include "offers/campaign/campaign_button.h"
#include "offers/cyclic/click_cooldown_controller.h"
#include "ui/widgets/dynamic_cost_ui_view.h"
#include "ui/widgets/fill_bar_ui.h"

namespace Fennowick
{

class IAdPlacementsWrapper;
class ITutorialStepStateProvider;
class ProductionMultiplierModel;

/// The campaign's row in the entrance panel.
class ProductionMultiplierUIElement : public Component, public IInteractable
{
public:
    /// It has come on screen, by itself or with its panel.
    Event<> OnShown;

    static void Describe(auto& fields, auto& self)
    {
        fields("descriptionText", self.descriptionText)("maxTimeText", self.maxTimeText);
        fields("fillBar", self.fillBar)("costUIView", self.costUIView);
    }

    Event<>& OnAdButtonClick() const { return costUIView->OnAdButtonClick; }
    Event<>& OnCurrencyButtonClick() const { return costUIView->OnCurrencyButtonClick; }

    bool Interactable() const override { return costUIView->Interactable(); }
    void SetInteractable(bool value) override { costUIView->SetInteractable(value); }

    void Setup(DynamicCostType costType, std::string earningsDescription, std::string maxBoostTime,
               const AbsoluteCurrency& currencyCost);
    void UpdateFillbar(std::string currentBoostTime, float boostCompletePercentage);

    void SetAsFreeReward();
    void SetAsDefaultReward();
    void SetAsUnavailable();
    void OverrideAdButtonFreeText(std::string text);

protected:
    void WhenEnabled() override { OnShown.Raise(); }

private:
    Handle<Text> descriptionText, maxTimeText;
    Handle<TextContinuousFillBarUI> fillBar;
    Handle<DynamicCostUIView> costUIView;
};

/// Offers the campaign in the entrance panel, once its lesson has been taught. The panel's controller owns it, and is
/// older than the city's placements, so the model arrives through the wrapper.
class ProductionMultiplierElementUIController final : public IEntrancePanelRow
{
public:
    ProductionMultiplierElementUIController(IAdPlacementsWrapper& adPlacementsWrapper,
                                            ITutorialStepStateProvider& tutorialProvider);

    /// Throws for a row without the campaign's element.
    void SetView(Node& row) override { SetView(row.RequireComponent<ProductionMultiplierUIElement>()); }
    void SetView(ProductionMultiplierUIElement& element);
    /// The panel opens; it may be shown before or after this call.
    void Enable() override;
    void Disable() override { whileEnabled.Clear(); }

private:
    void WhenDisposed() override;

    void UpdateModel();
    void SyncView();
    void FillView();
    void EndFreeAdCooldown();
    void StartTimer();
    void UpdateTimer();
    Routine TimerRoutine();

    IAdPlacementsWrapper& adPlacementsWrapper;
    ITutorialStepStateProvider& tutorialProvider;
    Handle<ProductionMultiplierUIElement> view;
    Handle<ProductionMultiplierModel> model;
    UniqueCoroutine timerRoutine;
    LocalizedText descriptionText{"Main/stadium_ui_hard_earnings_upgrade_description"};
    ClickCooldownController clickCooldown;
    CampaignButton adButton;
    Subscriptions whileEnabled;
};

}
