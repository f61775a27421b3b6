/*
 * Describes a reward to the reveal code as a type, two texts and a sprite. The type picks the
 * controller that shows it, and the view then reads the rest.
 */
#pragma once

#include "economy/currency/currency_info.h"
#include "engine/canvas/sprite.h"

#include <string>

namespace Fennowick
{

class ICatalogModel;

// The values serve as indices into the manager's array of controllers, so a new or moved entry
// needs the same change there.
enum class EarnableItemType
{
    Currency,
    CalendarReward,
    InventoryItem,
    CollectibleCard,
};

/// One reward that waits to be revealed.
class IEarnableItem
{
public:
    virtual ~IEarnableItem() = default;

    virtual EarnableItemType Type() const = 0;
    virtual std::string Title() const = 0;
    virtual std::string Description() const = 0;
    // Qualified because the method's own name hides the type `Sprite` inside these classes.
    virtual Engine::Sprite Sprite() const = 0;
};

class EarnedItemCurrency final : public IEarnableItem
{
public:
    explicit EarnedItemCurrency(const CurrencyInfo& currency) : currency(currency) {}

    EarnableItemType Type() const override { return EarnableItemType::Currency; }
    std::string Title() const override;
    std::string Description() const override;
    Engine::Sprite Sprite() const override { return currency.HighQualityIcon(); }

private:
    // Held by value, since the reward may wait in the queue after the caller's currency has gone.
    CurrencyInfo currency;
};

/// An item of the catalog, which is looked up when it is shown.
class EarnedItemInventoryItem final : public IEarnableItem
{
public:
    EarnedItemInventoryItem(std::string itemId, ICatalogModel& catalog) : catalog(catalog), itemId(std::move(itemId)) {}

    EarnableItemType Type() const override { return EarnableItemType::InventoryItem; }
    std::string Title() const override;
    std::string Description() const override;
    Engine::Sprite Sprite() const override;

private:
    // Held by reference: the catalog must outlive the reward's wait in the queue, as the name is
    // read only when it is shown.
    ICatalogModel& catalog;
    std::string itemId;
};

}
