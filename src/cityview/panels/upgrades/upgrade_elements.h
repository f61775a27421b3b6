#pragma once

#include "economy/currency/currency_info.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "ui/widgets/button_click_repeater.h"
#include "ui/widgets/currency_button_ui.h"
#include "ui/widgets/fill_bar_ui.h"
#include "ui/widgets/interactable.h"

// The pieces that the venue panel and the entrance panel are both made of.
namespace Fennowick
{
/// One thing to buy: what the next level gives, and a price button that keeps buying while it is held.
class AttractionUpgradeElementUI final : public Component, public IInteractable
{
public:
    /// For a tap, and for every repeat of a hold.
    Event<> OnUpgradeClick;

    Handle<CurrencyButtonUI> Button;
    Handle<ButtonClickRepeater> ClickRepeater;

    static void Describe(auto& fields, auto& self)
    {
        fields("upgradeCompleteIcon", self.upgradeCompleteIcon)("nextValueText", self.nextValueText);
        fields("button", self.Button)("clickRepeater", self.ClickRepeater);
    }

    bool Interactable() const override { return Button->Interactable(); }
    /// A locked row stays off.
    void SetInteractable(bool value) override { Button->SetInteractable(value && !locked); }
    bool Locked() const { return locked; }
    /// For the tutorial. Unlocking switches the button on until its price is next checked.
    void SetLocked(bool value);

    /// The gain and the price of the next level, or the mark that there is none.
    void Show(bool isMaxLevel, std::string gain, const CurrencyInfo& cost);
    void SetNextValueText(std::string text) { nextValueText->SetText(std::move(text)); }
    void SetUpgradeCost(const CurrencyInfo& cost);
    void SetAsMaxLevel();

private:
    void WhenCreated() override;

    Handle<Node> upgradeCompleteIcon;
    Handle<Text> nextValueText;
    bool locked = false;
};

/// One figure with its icon.
class AttractionStatsElementUI final : public Component
{
public:
    static void Describe(auto& fields, auto& self) { fields("statValue", self.statValue); }

    void Show(std::string_view icon, const std::string& value);

private:
    Handle<Text> statValue;
};

/// A bar from the level reached to a level ahead.
class LevelProgressUI : public Component
{
public:
    static void Describe(auto& fields, auto& self)
    {
        fields("currentLevelText", self.currentLevelText)("nextBonusLevelText", self.nextBonusLevelText);
        fields("fillBarUI", self.fillBarUI);
    }

protected:
    /// The bar is empty at `startLevel` and full at `goalLevel`.
    void ShowProgress(int startLevel, int currentLevel, int goalLevel);

private:
    Handle<Text> currentLevelText;
    Handle<Text> nextBonusLevelText;
    Handle<ContinuousFillBarUI> fillBarUI;
};
}
