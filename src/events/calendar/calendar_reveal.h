#pragma once

#include "economy/ids/map_id.h"
#include "ui/reveals/earnable_item.h"
#include "ui/reveals/earned_item_view.h"

namespace Fennowick
{

class CalendarEventModel;
class CalendarModel;
class IEarnItemFeedback;
class IOpenCity;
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
    /// `city` is the city that is open. An event of another city is shown once `session` has opened that one.
    CalendarController(CalendarModel& model, IEarnItemFeedback& earnItemFeedback, MapId city, IOpenCity& session,
                       Disposable& sessionOwner, std::function<void(MapId)> changeCity);

private:
    void HandleEventTriggered(CalendarEventModel& event);

    IEarnItemFeedback& earnItemFeedback;
    MapId city;
    IOpenCity& session;
    Disposable& sessionOwner;
    std::function<void(MapId)> changeCity;
};

}
