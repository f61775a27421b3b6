#pragma once

#include "foundation/settings/remote_settings.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Fennowick
{
/// Something the player can own.
struct CatalogItemData
{
    std::string Id;
    /// A localization term.
    std::string Name;
    /// Read by the feature that the item belongs to; may be null. It compares by
    /// identity, so a fetched catalog with custom data always counts as a change.
    std::shared_ptr<OrderedMap<std::string, Value>> CustomData;

    bool operator==(const CatalogItemData&) const = default;

    static void Describe(auto& fields, auto& self)
    {
        fields("id", self.Id)("name", self.Name)("customData", self.CustomData);
    }
};

struct CatalogSettings
{
    std::vector<CatalogItemData> Items;

    bool operator==(const CatalogSettings&) const = default;

    static void Describe(auto& fields, auto& self) { fields("catalog", self.Items); }

    /// Items are found by their ids.
    static void Require(Needs& needs, const CatalogSettings& self)
    {
        std::set<std::string_view> ids;
        for (const CatalogItemData& item : self.Items)
            needs.That(ids.insert(item.Id).second, "catalog", fmt::format("lists {} twice", item.Id));
    }
};

/// A plain list of items.
struct CatalogData
{
    std::vector<CatalogItemData> Items;

    static void Describe(auto& fields, auto& self) { fields("items", self.Items); }
};

namespace RemoteSettings
{
extern RemoteConfigObject<Fennowick::CatalogSettings> CatalogSettings;
}

using ICatalogSettings = SettingsSource<CatalogSettings>;
using RemoteCatalogSettings = RemoteAdapter<RemoteSettings::CatalogSettings>;
} // namespace Fennowick
