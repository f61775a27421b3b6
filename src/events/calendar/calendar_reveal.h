#pragma once

#include "ui/reveals/earnable_item.h"
#include "ui/reveals/earned_item_view.h"

namespace Fennowick
{

class CalendarEventModel;
class CalendarModel;
class IEarnItemFeedback;
struct MapSettings;

/// An accepted event, as its reveal shows it.
class EarnedItemCalendar final : public IEarnableItem
{
public:
    std::string BoostDescription;
    Engine::Sprite BoostSprite;
    Color BackgroundColor;

    EarnedItemCalendar(const CalendarEventModel& event, const MapSettings& mapSettings);

    EarnableItemType Type() const override { return EarnableItemType::CalendarReward; }
    std::string Title() const override { return title; }
    std::string Description() const override { return description; }
    Engine::Sprite Sprite() const override { return sprite; }

private:
    std::string title, description;
    Engine::Sprite sprite;
};

class CalendarEarnedItemView final : public EarnedItemView
{
public:
    static void Describe(auto& fields, auto& self)
    {
        EarnedItemView::Describe(fields, self);
        fields("boostDescription", self.boostDescription)("boostIcon", self.boostIcon);
    }

    /// The item is an `EarnedItemCalendar`.
    void Show(const IEarnableItem& item) override;

private:
    Handle<Text> boostDescription;
    Handle<Image> boostIcon;
};

/// Reveals each accepted event, in its own city: the player is taken there first.
class CalendarController : public Disposable
{
public:
    CalendarController(CalendarModel& model, IEarnItemFeedback& earnItemFeedback);

private:
    void HandleEventTriggered(CalendarEventModel& event);

    IEarnItemFeedback& earnItemFeedback;
};

}
