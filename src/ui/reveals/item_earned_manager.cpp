/*
 * Queues rewards and hands them one by one to the controller for their type. `Show` starts the
 * queue if the active controller is not bringing a reveal in; after that each `ShowComplete` pulls
 * the next reward, until an empty queue clears `isAnimating`.
 */
#include "ui/reveals/item_earned_manager.h"

#include "ui/reveals/earnable_item.h"
#include "ui/reveals/earned_item_controller.h"

namespace Fennowick
{

// The order follows `EarnableItemType`: currency 0, calendar 1, inventory item 2, card 3. Currency
// and inventory items use the same kind of view but have a controller each.
ItemEarnedManager::ItemEarnedManager(Node& container)
    : controllers{&Own<EarnedItemController>(EarnedItemViewFactory::CreateDefaultViewLazy(container)),
                  &Own<EarnedItemController>(EarnedItemViewFactory::CreateCalendarViewLazy(container)),
                  &Own<EarnedItemController>(EarnedItemViewFactory::CreateDefaultViewLazy(container)),
                  &Own<EarnedItemController>(EarnedItemViewFactory::CreateCollectibleViewLazy(container))},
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

void ItemEarnedManager::SetController(EarnableItemType type, Owned<EarnedItemController> controller)
{
    // The reference is taken before ownership moves away, and stays usable because the manager
    // adopts the controller.
    EarnedItemController& replacement = *controller;
    Adopt(std::move(controller));
    subscriptions += replacement.ShowComplete.Subscribe([this] { ShowNext(); });
    EarnedItemController*& slot = controllers.at(static_cast<size_t>(type));
    // Without this, `activeController` would go on pointing at the replaced controller, and `Show`
    // would ask the wrong one whether it is animating.
    if (activeController == slot)
        activeController = &replacement;
    slot = &replacement;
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
        // `shown` keeps the reward alive after this method returns, for as long as its reveal is
        // up. The local copy keeps it alive through the call below even if `shown` is reassigned
        // meanwhile.
        const std::shared_ptr<const IEarnableItem> item = shown = std::move(queue.front());
        queue.pop_front();
        // A type outside the array leaves the previous controller in charge rather than indexing
        // past the end.
        if (const auto kind = static_cast<size_t>(item->Type()); kind < controllers.size())
            activeController = controllers[kind];
        if (Log::Guard([&] { activeController->Show(*item); }))
            return;
    }
    isAnimating = false;
}

}
