/*
 * Fills the widgets of the upgrade panels: the upgrade row, the stats row and the level bar. An
 * upgrade row is in one of two states, a next value with a price button or the maximum text with a
 * completed icon. Each state sets the visibility of both button and icon, so a row can be reused
 * for another entry.
 */
#include "cityview/panels/upgrades/upgrade_elements.h"

#include "foundation/localization/localized_text.h"
#include "foundation/text/string_extensions.h"

#include <algorithm>

namespace Fennowick
{
REGISTER_COMPONENT(AttractionUpgradeElementUI);
REGISTER_COMPONENT(AttractionStatsElementUI);

void AttractionUpgradeElementUI::WhenCreated()
{
    subscriptions += ClickRepeater->OnClick.Subscribe([this] { OnUpgradeClick.Raise(); });
    // Repeats from a held button raise the same event as a single tap, so listeners cannot tell
    // them apart.
    subscriptions += ClickRepeater->OnRepeatClick.Subscribe([this] { OnUpgradeClick.Raise(); });
}

// `SetUpgradeCost` reads the flag when it sets up the button, so call this before `Show`.
void AttractionUpgradeElementUI::SetLocked(bool value)
{
    locked = value;
    SetInteractable(true);
}

void AttractionUpgradeElementUI::Show(bool isMaxLevel, std::string gain, const CurrencyInfo& cost)
{
    // At the maximum level `gain` and `cost` are ignored.
    if (isMaxLevel)
    {
        SetAsMaxLevel();
        return;
    }
    SetNextValueText(std::move(gain));
    SetUpgradeCost(cost);
}

void AttractionUpgradeElementUI::SetUpgradeCost(const CurrencyInfo& cost)
{
    Button->SetPrice(cost);
    Button->Setup(cost.EmojiName(), !locked);
    Button->GetNode().SetActive(true);
    upgradeCompleteIcon->SetActive(false);
}

void AttractionUpgradeElementUI::SetAsMaxLevel()
{
    SetNextValueText(Localization::Translate("Generic/generic_max"));
    Button->GetNode().SetActive(false);
    upgradeCompleteIcon->SetActive(true);
}

void AttractionStatsElementUI::Show(std::string_view icon, const std::string& value)
{
    statValue->SetText(StringExtensions::ToEmojiTag(icon) + value);
}

void LevelProgressUI::ShowProgress(int startLevel, int currentLevel, int goalLevel)
{
    // Converted to float so that the division below keeps its fraction.
    const auto span = static_cast<float>(goalLevel - startLevel);
    // From level 10 to 20, level 15 gives 5 / 10 = 0.5, and level 25 gives 1.5, which is cut to 1.
    // Equal start and goal levels would divide by zero, so the bar is left empty.
    fillBarUI->UpdateSlider(span == 0 ? 0
                                      : std::clamp(static_cast<float>(currentLevel - startLevel) / span, 0.0f, 1.0f));
    currentLevelText->SetText(LocalizedText("Generic/generic_level_abbreviation").Format(currentLevel));
    nextBonusLevelText->SetText(LocalizedText("Generic/generic_level_number").Format(goalLevel));
}
}
