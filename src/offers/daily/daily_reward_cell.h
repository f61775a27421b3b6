/*
 * Declares a cell of the daily reward calendar and its prize places, with the database that gives
 * them pictures and colours.
 */
#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "foundation/localization/localized_text.h"
#include "foundation/pools/resources_database.h"
#include "offers/daily/daily_reward_entry_model.h"

namespace Fennowick
{

struct DailyRewardsIconDatabaseEntry
{
    // Matches the kind that a caption asks for, such as CurrencyReward; the first entry with the
    // id wins.
    std::string Id;
    Sprite IconActive, IconInactive;

    static void Describe(auto& fields, auto& self)
    {
        fields("id", self.Id)("iconActive", self.IconActive)("iconInactive", self.IconInactive);
    }
};

struct DailyRewardsCalendarCellDatabaseEntry
{
    // Each status that a cell can show needs an entry, since the lookup throws for a missing one.
    DailyRewardStatus Status{};
    Color BoxDetailColor;

    static void Describe(auto& fields, auto& self)
    {
        fields("status", self.Status)("boxDetailColor", self.BoxDetailColor);
    }
};

/// The picture of each kind of reward, and the colour of each state of a cell.
struct DailyRewardsVisualSettingsDatabase : ResourcesDatabase<DailyRewardsVisualSettingsDatabase>
{
    std::vector<DailyRewardsIconDatabaseEntry> Entries;
    std::vector<DailyRewardsCalendarCellDatabaseEntry> CalendarCells;

    static void Describe(auto& fields, auto& self)
    {
        fields("entries", self.Entries)("calendarCells", self.CalendarCells);
    }

    /// Both log an error and throw when there is no such entry.
    const DailyRewardsIconDatabaseEntry& GetById(const std::string& id) const;
    const DailyRewardsCalendarCellDatabaseEntry& GetByCellStatus(DailyRewardStatus status) const;
};

/// One reward inside a cell.
class DailyRewardPrizeUI : public Component
{
public:
    static void Describe(auto& fields, auto& self)
    {
        fields("amountText", self.amountText)("textArea", self.textArea)("icon", self.icon);
    }

    // Leaves the tint, the sprite and the visibility alone; the three calls below see to those.
    void SetAmount(std::string text) { amountText->SetText(std::move(text)); }
    void SetActive(Sprite sprite);
    void SetInactive(Sprite sprite);
    void SetCollected(Sprite sprite);

private:
    // Shared by the active and inactive looks, which differ in the sprite passed and in the tint.
    void ShowAmount(Sprite sprite, Color background);

    Handle<Text> amountText;
    Handle<Image> textArea, icon;
};

/// One day in the calendar's popup. Its template has places for a fixed number of rewards.
class DailyRewardItemUI : public Component
{
public:
    static void Describe(auto& fields, auto& self)
    {
        fields("title", self.title)("prizes", self.prizes)("prizeCollected", self.prizeCollected);
        fields("boxActive", self.boxActive)("boxCollected", self.boxCollected)("boxDetailColor", self.boxDetailColor);
    }

    // The largest number of rewards to give SetPrizes, which throws for a captioned reward beyond
    // it.
    size_t PrizeCount() const { return prizes.size(); }
    // The streak counts from 0, so a cell with streak 0 is titled as day 1.
    void SetDay(int streak) { title->SetText(dayTitle.Format(streak + 1)); }
    void SetPrizes(const std::vector<GenericRewardSettings>& rewards, DailyRewardStatus status);

private:
    void ShowStatus(DailyRewardStatus status);

    Handle<Text> title;
    std::vector<Handle<DailyRewardPrizeUI>> prizes;
    // boxActive shows for an active cell, the other two together for a collected one, and none of
    // them for a disabled one.
    Handle<Node> prizeCollected, boxActive, boxCollected;
    std::vector<Handle<Image>> boxDetailColor;
    LocalizedText dayTitle{"Generic/generic_day_numbered"};
};

}
