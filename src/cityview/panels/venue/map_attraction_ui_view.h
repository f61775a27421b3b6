/*
 * Declares the venue panel as nested components: the panel holds one page, the page holds the
 * selector and one set of rows, and the rows hold the figures and buttons. Each Describe names the
 * handles to be bound. Controllers write values in through the public handles, and clicks come
 * back as events. The same objects serve one venue after another, so what they keep, such as a
 * row's lock or the settings pointer, lasts until it is set again.
 */
#pragma once

#include "cityview/panels/epic/epic_upgrade_ui_view.h"
#include "cityview/panels/tabbed_panel.h"
#include "cityview/panels/upgrades/upgrade_elements.h"
#include "cityview/panels/venue/attraction_selection_ui.h"
#include "cityview/scene/map_settings.h"
#include "ui/closeables/close_button.h"

namespace Fennowick
{
enum class AttractionTabId
{
    CommonUpgrades,
    EpicUpgrades,
};

using IAttractionTabView = IPanelTabView<AttractionTabId>;

/// The way to the venue's next bonus level, and what that level brings.
class AttractionBonusProgressUI final : public LevelProgressUI
{
public:
    static void Describe(auto& fields, auto& self)
    {
        // The base handles are listed here too; without this call the level texts and the bar
        // would be left out.
        LevelProgressUI::Describe(fields, self);
        fields("nextBonusText", self.nextBonusText)("nextHardCurrencyBonusText", self.nextHardCurrencyBonusText);
    }

    /// `nextBonus` is in percent.
    void Setup(float nextBonus, int currentBonusLevel, int currentLevel, int nextBonusLevel, int hardCurrencyBonus,
               const std::string& currencyEmoji);

private:
    Handle<Text> nextBonusText;
    Handle<Text> nextHardCurrencyBonusText;
};

// Holds the handles for the figures and the bar. Income and round time are refreshed together with
// the bar, capacity and queue size each on their own.
class AttractionStatsUI final : public Component
{
public:
    Handle<AttractionStatsElementUI> RoundTime, QueueSize, Capacity, Income;
    Handle<AttractionBonusProgressUI> ProgressUI;

    static void Describe(auto& fields, auto& self)
    {
        fields("roundTime", self.RoundTime)("queueSize", self.QueueSize)("capacity", self.Capacity);
        fields("income", self.Income)("progressUI", self.ProgressUI);
    }

    // Four of the arguments are ints in a row, so a swapped pair still compiles: bar start, level
    // reached, bar end, then the reward.
    void SetBonusProgress(float nextBonus, int currentBonusLevel, int currentLevel, int nextBonusLevel,
                          int hardCurrencyBonus, const std::string& currencyEmoji)
    {
        ProgressUI->Setup(nextBonus, currentBonusLevel, currentLevel, nextBonusLevel, hardCurrencyBonus, currencyEmoji);
    }
};

/// A venue's figures and its three upgrade rows.
class MapAttractionCommonUpgradesUIView final : public Component
{
public:
    Event<> OnUpgradeIncomeClick, OnUpgradeQueueClick, OnUpgradeCapacityClick;

    Handle<AttractionStatsUI> StatsUI;
    Handle<AttractionUpgradeElementUI> UpgradeIncomeButton, UpgradeCapacityButton, UpgradeQueueButton;
    Handle<Node> HardCurrencyParticlesPivot, HappyParticlesPivot;

    static void Describe(auto& fields, auto& self)
    {
        fields("statsUI", self.StatsUI)("upgradeIncomeButton", self.UpgradeIncomeButton);
        fields("upgradeCapacityButton", self.UpgradeCapacityButton)("upgradeQueueButton", self.UpgradeQueueButton);
        fields("hardCurrencyParticlesPivot", self.HardCurrencyParticlesPivot);
        fields("happyParticlesPivot", self.HappyParticlesPivot);
    }

    // The lock belongs to the row and not to the venue, so it carries over when the rows are bound
    // to another one.
    void SetIncomeUpgradeButtonLocked(bool locked) { UpgradeIncomeButton->SetLocked(locked); }
    void SetCapacityUpgradeButtonLocked(bool locked) { UpgradeCapacityButton->SetLocked(locked); }
    void SetQueueUpgradeButtonLocked(bool locked) { UpgradeQueueButton->SetLocked(locked); }
    void PlayHappyParticles();

private:
    void WhenCreated() override;
};

/// The venue panel's one page: which venue is on show, the selector, and the rows.
class MapAttractionCommonUpgradesCollectionUIView final : public Component, public IAttractionTabView
{
public:
    /// The player has stepped to another venue.
    Event<WorkstationId> OnAttractionChanged;

    Handle<MapAttractionCommonUpgradesUIView> CurrentAttractionView;
    Handle<AttractionSelectionUI> SelectionUI;

    static void Describe(auto& fields, auto& self)
    {
        fields("currentAttractionName", self.currentAttractionName)("currentAttractionIcon",
                                                                    self.currentAttractionIcon);
        fields("currentAttractionView", self.CurrentAttractionView)("selectionUI", self.SelectionUI);
    }

    AttractionTabId Id() const override { return AttractionTabId::CommonUpgrades; }
    // Opening and closing only show or hide the node; the page's controller has to be enabled and
    // disabled separately.
    void Open() override { GetNode().SetActive(true); }
    void Close() override { GetNode().SetActive(false); }

    // Has to run before SetAttraction, and runs again whenever a venue is built while the page is
    // enabled.
    void Initialize(std::vector<WorkstationId> availableAttractions, const IMapSettings& settings);
    void SetAttraction(WorkstationId id);
    void SetColor(const IFullscreenUIColorSettings& colors);

private:
    void WhenCreated() override;

    Handle<Text> currentAttractionName;
    Handle<Image> currentAttractionIcon;
    // The selector reads this through the callback given in Initialize, so that callback must not
    // outlive the page.
    WorkstationId selectedAttraction = WorkstationId::Invalid;
    const IMapSettings* mapSettings = nullptr;
};

/// The panel of a built venue, in the colours of its sport. One panel serves every venue of every city.
class MapAttractionUIView final : public TabbedPanel<AttractionTabId>
{
public:
    // The member has the same name as its type, so the type needs its namespace here.
    Handle<Fennowick::CloseButton> CloseButton;
    Handle<MapAttractionCommonUpgradesCollectionUIView> CommonUpgradesTabContents;
    Handle<EpicUpgradeUIView> EpicUpgrades;

    static void Describe(auto& fields, auto& self)
    {
        TabbedPanel::Describe(fields, self);
        fields("closeButton", self.CloseButton)("commonUpgradesTabContents", self.CommonUpgradesTabContents);
        fields("epicUpgrades", self.EpicUpgrades);
    }

    void Initialize(const IMapSettings& settings);
    void SetColor(WorkstationId id);
    void SetColor(const IFullscreenUIColorSettings& colors) override;

private:
    // Null until Initialize, and not owned. SetColor by id reads it without a check.
    const IMapSettings* mapSettings = nullptr;
};
}
