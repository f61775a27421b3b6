/*
 * Declares the campaign's popup and timer views with the factory that creates them, at once or
 * lazily. The popup turns clicks on its secondary button into OnCurrencyButtonClick and leaves the
 * purchase itself to whoever subscribes.
 */
#pragma once

#include "foundation/localization/localized_text.h"
#include "offers/placements/ad_placement_views.h"
#include "ui/lazy_view.h"
#include "ui/widgets/fill_bar_ui.h"

namespace Fennowick
{

struct AbsoluteCurrency;

/// The campaign's popup. Unlike a periodic offer's it stays open after a use, for the next one.
class ProductionMultiplierUIView : public AdPlacementCyclicOfferPopupUIView
{
public:
    Event<> OnCurrencyButtonClick;

    static void Describe(auto& fields, auto& self)
    {
        // The base class's fields have to be described too, or the handles it declares would be
        // left out.
        AdPlacementCyclicOfferPopupUIView::Describe(fields, self);
        fields("currentBoostTimeText", self.currentBoostTimeText)("maxBoostTimeText", self.maxBoostTimeText);
        fields("fillBarUI", self.fillBarUI);
    }

    bool EnableOverlayClose() const override { return true; }
    // Also hides the purchase button, which each opening has to set up anew.
    void OnClosed() override;

    void Setup(const std::string& multiplierPercent, const std::string& timeReward);
    /// It shows until the popup closes.
    void SetupCurrencyButton(const AbsoluteCurrency& cost);
    // The ratio is the share of the cap still left, as BoostRatio gives it: 0.25 for one hour of
    // four. Both times are ready-made texts.
    void UpdateFillbar(float boostRatio, std::string currentBoostTime, const std::string& maxBoostTime);

protected:
    // The base class's secondary button serves as the purchase button here.
    void OnSecondaryButtonClick() override { OnCurrencyButtonClick.Raise(); }

private:
    Handle<Text> currentBoostTimeText, maxBoostTimeText;
    Handle<ContinuousFillBarUI> fillBarUI;
    LocalizedText descriptionString{"Main/profit_increase_ad_description"};
    LocalizedText rewardString{"Main/stadium_ui_hard_earnings_upgrade_description"};
    LocalizedText maxBoostTimeString{"Main/generic_max_time"};
};

// Adds nothing to its base; the separate type lets the template and the lazy view name this timer.
class ProductionMultiplierTimerUIView : public BoostTimerUIView
{
};

namespace ProductionMultiplierViewFactory
{
// Passed to Template by the factory functions, so they must match the names of the templates.
inline constexpr const char* POPUP_PATH = "ProductionMultiplierUIView";
inline constexpr const char* TIMER_PATH = "ProductionMultiplierTimerUIView";

ProductionMultiplierUIView& CreatePopup(Node& container);
ProductionMultiplierTimerUIView& CreateTimer(Node& container);
LazyView<ProductionMultiplierUIView> CreatePopupLazy(Node& container);
LazyView<ProductionMultiplierTimerUIView> CreateTimerLazy(Node& container);
}

}
