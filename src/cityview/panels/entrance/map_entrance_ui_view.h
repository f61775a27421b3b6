/*
 * Declares the entrance panel: a tabbed frame that holds the common upgrades page, the epic
 * upgrades and the node for the campaign's row. The common page combines the figures with two
 * upgrade rows and reports their taps through its own events. Prices and levels are written in
 * from outside; nothing here reads the model.
 */
#pragma once

#include "cityview/panels/epic/epic_upgrade_ui_view.h"
#include "cityview/panels/tabbed_panel.h"
#include "cityview/panels/upgrades/upgrade_elements.h"
#include "engine/canvas/scroll_rect.h"
#include "ui/closeables/close_button.h"

namespace Fennowick
{
enum class EntranceTabId
{
    CommonUpgrades,
    EpicUpgrades,
};

using IEntranceTabView = IPanelTabView<EntranceTabId>;

/// How far the entrance's speed has come.
class EntranceBonusProgressUI final : public LevelProgressUI
{
public:
    // Counts from zero, so level 3 of 10 is passed on as 0, 3 and 10.
    void Setup(int currentLevel, int lastLevel) { ShowProgress(0, currentLevel, lastLevel); }
};

// The figures above the upgrades, each in an element of its own, so that one can be rewritten
// without the others.
class EntranceStatsUI final : public Component
{
public:
    Handle<AttractionStatsElementUI> GuestsPerMinuteInfo, Income, RoundTime;
    Handle<EntranceBonusProgressUI> ProgressUI;

    static void Describe(auto& fields, auto& self)
    {
        fields("guestsPerMinuteInfo", self.GuestsPerMinuteInfo)("income", self.Income);
        fields("roundTime", self.RoundTime)("progressUI", self.ProgressUI);
    }
};

/// The entrance panel's one page: its figures and its two upgrade rows.
class MapEntranceCommonUpgradeUIView final : public Component, public IEntranceTabView
{
public:
    // They carry no data, since each row stands for a single upgrade.
    Event<> OnUpgradeQueueClick, OnUpgradeRoundTimeClick;

    Handle<EntranceStatsUI> StatsUI;
    Handle<AttractionUpgradeElementUI> UpgradeQueueButton, UpgradeRoundTimeButton;

    static void Describe(auto& fields, auto& self)
    {
        fields("statsUI", self.StatsUI)("upgradeQueueButton", self.UpgradeQueueButton);
        fields("upgradeRoundTimeButton", self.UpgradeRoundTimeButton)("happyParticlesPivot", self.happyParticlesPivot);
    }

    EntranceTabId Id() const override { return EntranceTabId::CommonUpgrades; }
    // Opening and closing only switch the node; the button subscriptions made on creation remain.
    void Open() override { GetNode().SetActive(true); }
    void Close() override { GetNode().SetActive(false); }

    // A lock is set apart from SetInteractable, which follows the balance.
    void SetQueueUpgradeButtonLocked(bool locked) { UpgradeQueueButton->SetLocked(locked); }
    void SetRoundTimeUpgradeButtonLocked(bool locked) { UpgradeRoundTimeButton->SetLocked(locked); }
    void PlayHappyParticles();

private:
    void WhenCreated() override;

    Handle<Node> happyParticlesPivot;
};

/// The panel of the entrance. One panel serves every city.
class MapEntranceUIView final : public TabbedPanel<EntranceTabId>
{
public:
    // The type is written with its namespace because the member bears the same name, which would
    // otherwise hide the type inside this class.
    Handle<Fennowick::CloseButton> CloseButton;
    Handle<MapEntranceCommonUpgradeUIView> CommonUpgradesTabContents;
    Handle<EpicUpgradeUIView> EpicUpgrades;
    /// The advertisement campaign's row.
    Handle<Node> ProductionMultiplier;

    static void Describe(auto& fields, auto& self)
    {
        TabbedPanel::Describe(fields, self);
        fields("scroll", self.scroll)("closeButton", self.CloseButton);
        fields("commonUpgradesTabContents", self.CommonUpgradesTabContents)("epicUpgrades", self.EpicUpgrades);
        fields("productionMultiplier", self.ProductionMultiplier);
    }

    // Must run once the fields are bound, as it reads the page's handle; the controller calls it
    // before it first opens a tab.
    void Initialize() { InitializeTabs({CommonUpgradesTabContents.Get()}); }
    // Position 1 is the top of the scroll area.
    void ResetScroll() { scroll->SetVerticalNormalizedPosition(1); }
    // Marks the epic tab without opening it.
    void SetEpicNotificationActive(bool active) { SetTabNotificationActive(EntranceTabId::EpicUpgrades, active); }

private:
    Handle<ScrollRect> scroll;
};
}
