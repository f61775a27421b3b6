#pragma once

#include "economy/catalog/catalog_settings.h"

#include <string_view>

namespace Fennowick
{
/// Every item that the player can own. Items are handed out as copies, because
/// a fetch may replace the catalog.
class ICatalogModel : public Disposable
{
public:
    virtual std::vector<CatalogItemData> GetByPrefix(std::string_view prefix) const = 0;
    /// Fails for an id that the catalog lacks.
    virtual CatalogItemData GetItem(std::string_view id) const = 0;
};

class CatalogModel final : public ICatalogModel
{
public:
    explicit CatalogModel(ICatalogSettings& settings) : settings(settings) {}

    std::vector<CatalogItemData> GetByPrefix(std::string_view prefix) const override;
    CatalogItemData GetItem(std::string_view id) const override;

private:
    ICatalogSettings& settings;
};
} // namespace Fennowick
