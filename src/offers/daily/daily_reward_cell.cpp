/*
 * Draws one day of the reward calendar: its prizes, each with a picture and an amount, and the
 * look of its state. SetPrizes leads the work: CaptionOf turns a reward into a picture id and a
 * text, the visual database gives the sprites for that id, and the status chooses between them.
 * ShowStatus then colours, scales and marks the cell as a whole. A missing database entry throws,
 * which can leave the cell partly drawn.
 */
#include "offers/daily/daily_reward_cell.h"

#include "engine/resources/content_check.h"
#include "foundation/formatters/number_formatter.h"
#include "foundation/formatters/time_formatter.h"

#include <algorithm>

namespace Fennowick
{

REGISTER_DATABASE(DailyRewardsVisualSettingsDatabase);
REGISTER_COMPONENT(DailyRewardPrizeUI);
REGISTER_COMPONENT(DailyRewardItemUI);

namespace
{

constexpr float ActiveCellScale = 1.08f;
// These tint textArea, not amountText. The components are 8-bit values brought into the range 0 to
// 1, so 190 becomes about 0.745.
const Color ActiveAmountColor{29 / 255.0f, 190 / 255.0f, 37 / 255.0f, 1};
const Color InactiveAmountColor{125 / 255.0f, 150 / 255.0f, 200 / 255.0f, 1};

[[noreturn]] void ThrowNotFound(const std::string& what)
{
    Log::Error("{} not found", what);
    throw KeyNotFoundError(what + " not found");
}

struct Caption
{
    /// An id of the visual database.
    std::string Kind;
    std::string Amount;
};

/// A reward of several parts shows only one of them.
std::optional<Caption> CaptionOf(const GenericRewardSettings& reward)
{
    // The order of the tests decides what a mixed reward shows: cards before currency, and
    // currency before an income boost.
    if (const auto& cards = reward.CollectibleCardReward)
        return Caption{"CollectibleCardReward", std::to_string(cards->AmountToReward)};
    if (const auto& currency = reward.CurrencyReward)
    {
        const int amount = static_cast<int>(currency->CurrencyAmount);
        if (currency->CurrencyType == CurrencyType::Hard)
            return Caption{"CurrencyReward", std::to_string(amount)};
        // Currency other than Hard is shown as a length of time, under the ProductReward picture.
        return Caption{"ProductReward", TimeFormatter::FormatSingleUnit(amount)};
    }
    // Shows the gain and not the whole factor: a multiplier of 1.5 gives 0.5, which is 50 percent.
    if (const auto& boost = reward.IncomeBoostReward)
        return Caption{"IncomeBoostReward", NumberFormatter::ToPercentString(boost->Multiplier - 1, true, 0)};
    return std::nullopt;
}

}

const DailyRewardsIconDatabaseEntry& DailyRewardsVisualSettingsDatabase::GetById(const std::string& id) const
{
    const auto found = std::ranges::find(Entries, id, &DailyRewardsIconDatabaseEntry::Id);
    if (found == Entries.end())
        ThrowNotFound(id);
    return *found;
}

const DailyRewardsCalendarCellDatabaseEntry& DailyRewardsVisualSettingsDatabase::GetByCellStatus(
    DailyRewardStatus status) const
{
    const auto found = std::ranges::find(CalendarCells, status, &DailyRewardsCalendarCellDatabaseEntry::Status);
    if (found == CalendarCells.end())
        ThrowNotFound(EnumName(status));
    return *found;
}

void DailyRewardPrizeUI::SetActive(Sprite sprite)
{
    ShowAmount(sprite, ActiveAmountColor);
}

void DailyRewardPrizeUI::SetInactive(Sprite sprite)
{
    ShowAmount(sprite, InactiveAmountColor);
}

void DailyRewardPrizeUI::SetCollected(Sprite sprite)
{
    textArea->GetNode().SetActive(false);
    icon->SetSprite(sprite);
}

void DailyRewardPrizeUI::ShowAmount(Sprite sprite, Color background)
{
    // An earlier SetCollected may have hidden the area.
    textArea->GetNode().SetActive(true);
    textArea->SetTint(background);
    icon->SetSprite(sprite);
}

void DailyRewardItemUI::SetPrizes(const std::vector<GenericRewardSettings>& rewards, DailyRewardStatus status)
{
    for (size_t index = 0; index < rewards.size(); ++index)
    {
        const std::optional<Caption> caption = CaptionOf(rewards[index]);
        // The place of a reward without a caption is not touched, and the others keep their own:
        // if only rewards 0 and 2 have captions, places 0 and 2 are filled.
        if (!caption)
            continue;
        const DailyRewardsIconDatabaseEntry& icons =
            DailyRewardsVisualSettingsDatabase::Instance()->GetById(caption->Kind);
        // Throws when the index lies beyond the template's places, so callers must keep the list
        // within PrizeCount().
        DailyRewardPrizeUI& prize = *prizes.at(index);
        prize.SetAmount("+" + caption->Amount);
        switch (status)
        {
        case DailyRewardStatus::Collected: prize.SetCollected(icons.IconActive); break;
        case DailyRewardStatus::Disabled: prize.SetInactive(icons.IconInactive); break;
        case DailyRewardStatus::Active: prize.SetActive(icons.IconActive); break;
        }
    }
    ShowStatus(status);
}

void DailyRewardItemUI::ShowStatus(DailyRewardStatus status)
{
    const Color detail = DailyRewardsVisualSettingsDatabase::Instance()->GetByCellStatus(status).BoxDetailColor;
    for (const Handle<Image>& image : boxDetailColor)
        image->SetTint(detail);
    // Each status sets a scale, so a cell that is no longer active goes back from 1.08 to 1.
    GetNode().SetLocalScale(Vector3(status == DailyRewardStatus::Active ? ActiveCellScale : 1));
    boxActive->SetActive(status == DailyRewardStatus::Active);
    boxCollected->SetActive(status == DailyRewardStatus::Collected);
    prizeCollected->SetActive(status == DailyRewardStatus::Collected);
}

}
