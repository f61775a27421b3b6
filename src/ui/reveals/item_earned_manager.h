#pragma once

#include "ui/reveals/earn_item_feedback.h"

#include <array>
#include <deque>
#include <memory>

namespace Fennowick
{

class EarnedItemController;
enum class EarnableItemType;

/// The session's reward reveals, first in, first out. A reward waits only while the one before it is still coming in:
/// one that is granted while a reveal waits for its tap shows at once.
class ItemEarnedManager final : public Disposable, public IEarnItemFeedback
{
public:
    explicit ItemEarnedManager(Node& container);

    bool IsAnimating() const override { return isAnimating; }

    void Show(const CurrencyInfo& currency) override;
    void Show(const std::string& itemId, ICatalogModel& catalog) override;
    void Show(std::shared_ptr<const IEarnableItem> item) override;

    /// Reveals the rewards of one kind with `controller` from now on, in place of the plain one: the album's cards
    /// bring one of their own.
    void SetController(EarnableItemType type, Owned<EarnedItemController> controller);

private:
    void ShowNext();

    /// One for each `EarnableItemType`, in its order.
    std::array<EarnedItemController*, 4> controllers;
    EarnedItemController* activeController;
    std::deque<std::shared_ptr<const IEarnableItem>> queue;
    std::shared_ptr<const IEarnableItem> shown;
    bool isAnimating = false;
};

}
