#include "ui/reveals/item_earned_manager.h"

#include "cityview/scene/map_settings.h"
#include "events/calendar/calendar_event_model.h"
#include "events/calendar/calendar_reveal.h"
#include "events/cards/card_reveal.h"
#include "ui/reveals/earned_item_controller.h"

namespace Fennowick
{

ItemEarnedManager::ItemEarnedManager(Node& container)
    : controllers{&Own<EarnedItemController>(EarnedItemViewFactory::CreateDefaultViewLazy(container)),
                  &Own<EarnedItemController>(EarnedItemViewFactory::CreateCalendarViewLazy(container)),
                  &Own<EarnedItemController>(EarnedItemViewFactory::CreateDefaultViewLazy(container)),
                  &Own<EarnedItemCollectibleCardController>(
                      EarnedItemViewFactory::CreateCollectibleViewLazy(container))},
      activeController(controllers.front())
{
    for (EarnedItemController* controller : controllers)
        subscriptions += controller->ShowComplete.Subscribe([this] { ShowNext(); });
}

void ItemEarnedManager::Show(const CurrencyInfo& currency)
{
    Show(std::make_shared<EarnedItemCurrency>(currency));
}

void ItemEarnedManager::Show(const std::string& itemId, ICatalogModel& catalog)
{
    Show(std::make_shared<EarnedItemInventoryItem>(itemId, catalog));
}

void ItemEarnedManager::Show(CalendarEventModel& eventData)
{
    Show(std::make_shared<EarnedItemCalendar>(eventData, MapSettings::Load(eventData.MapId())));
}

void ItemEarnedManager::Show(const ICollectibleCardCatalogData& cardData, ICollectibleCardCollectionModel& cardModel)
{
    Show(std::make_shared<EarnedItemCollectibleCard>(cardData, cardModel));
}

void ItemEarnedManager::Show(std::shared_ptr<const IEarnableItem> item)
{
    isAnimating = true;
    queue.push_back(std::move(item));
    if (!activeController->IsAnimating())
        ShowNext();
}

void ItemEarnedManager::ShowNext()
{
    // A reward that cannot be shown is reported and passed over, so that it never holds up those behind it.
    while (!queue.empty())
    {
        const std::shared_ptr<const IEarnableItem> item = shown = std::move(queue.front());
        queue.pop_front();
        if (const auto kind = static_cast<size_t>(item->Type()); kind < controllers.size())
            activeController = controllers[kind];
        if (Log::Guard([&] { activeController->Show(*item); }))
            return;
    }
    isAnimating = false;
}

}
