/*
 * Offers the player's item counts through an interface, with one implementation that works
 * directly on the saved map. The overloads taking a catalog item use only its id, so they agree
 * with those taking a string.
 */
#pragma once

#include "economy/catalog/inventory_data.h"

#include <string_view>
#include <vector>

namespace Fennowick
{
struct CatalogItemData;

/// The counts of the catalog items that the player owns.
class IInventoryModel
{
public:
    virtual ~IInventoryModel() = default;

    // Gives 0 for an id that is not held, rather than failing.
    virtual int GetItemCount(const std::string& id) const = 0;
    // Adds to what is already held; the sum saturates instead of overflowing.
    virtual void AddItem(const CatalogItemData& item, int count) = 0;
    virtual bool HasItemPrefix(std::string_view prefix) const = 0;
    virtual bool HasItem(const CatalogItemData& item) const = 0;
    virtual bool HasItem(const std::string& id) const = 0;
    virtual void RemoveItem(const CatalogItemData& item, int count) = 0;
    /// An item whose count falls to 0 is no longer owned.
    virtual void RemoveItem(const std::string& id, int count) = 0;
    // The ids come in the map's own order; an empty prefix matches all of them.
    virtual std::vector<std::string> GetAllItemsWithPrefix(std::string_view prefix) const = 0;
};

class InventoryModel final : public IInventoryModel
{
public:
    explicit InventoryModel(InventoryData& data) : data(data) {}

    int GetItemCount(const std::string& id) const override;
    void AddItem(const CatalogItemData& item, int count) override;
    bool HasItemPrefix(std::string_view prefix) const override { return !GetAllItemsWithPrefix(prefix).empty(); }
    bool HasItem(const CatalogItemData& item) const override;
    // The presence of the key decides, not the count stored under it.
    bool HasItem(const std::string& id) const override { return data.Items.contains(id); }
    void RemoveItem(const CatalogItemData& item, int count) override;
    void RemoveItem(const std::string& id, int count) override;
    std::vector<std::string> GetAllItemsWithPrefix(std::string_view prefix) const override;

private:
    // Held by reference, so the record must outlive the model, and each change lands in it at
    // once.
    InventoryData& data;
};
} // namespace Fennowick
