#pragma once

#include "economy/currency/button_colors.h"
#include "economy/ids/currency_type.h"
#include "economy/ids/map_id.h"
#include "engine/canvas/sprite.h"
#include "foundation/pools/resources_database.h"

#include <vector>

namespace Fennowick
{

/// The colours in which amounts of a currency are written.
struct FontMaterial
{
    Color Face;
    Color Outline;

    static void Describe(auto& fields, auto& self) { fields("face", self.Face)("outline", self.Outline); }
};

/// The look of one currency: a city's coin, or the gems.
struct CurrencyUIInfo
{
    Fennowick::MapId MapId = Fennowick::MapId::Invalid;
    Fennowick::CurrencyType CurrencyType = Fennowick::CurrencyType::Soft;
    /// The small picture beside an amount.
    Sprite EmojiIcon;
    ButtonColors ButtonColor = ButtonColors::Green;
    Color GlowColor;
    Fennowick::FontMaterial FontMaterial;
    /// Also the picture of the coins that fly.
    Sprite HighQualityIcon;
    Sprite AlternativeIcon;

    static void Describe(auto& fields, auto& self)
    {
        fields("mapId", self.MapId)("currencyType", self.CurrencyType)("icon", self.EmojiIcon);
        fields("buttonColor", self.ButtonColor)("glowColor", self.GlowColor)("fontMaterial", self.FontMaterial);
        fields("highQualityIcon", self.HighQualityIcon)("alternativeIcon", self.AlternativeIcon);
    }
};
using ICurrencyUIInfo = CurrencyUIInfo;

/// One entry for each city's coin, and one for the hard currency. Every look-up throws when nothing matches.
struct CurrencyDatabase : ResourcesDatabase<CurrencyDatabase>
{
    std::vector<CurrencyUIInfo> Database;

    /// The first entry of that city, whatever its type.
    const CurrencyUIInfo& GetByMap(MapId map) const;
    const CurrencyUIInfo& GetByType(CurrencyType currencyType) const;
    /// The city only counts for soft currency.
    const CurrencyUIInfo& Get(MapId map, CurrencyType currencyType) const;

    static void Describe(auto& fields, auto& self) { fields("database", self.Database); }
};

/// Pictures of hard currency, the one for small amounts first.
struct HardCurrencySpriteDatabase : ResourcesDatabase<HardCurrencySpriteDatabase>
{
    std::vector<Sprite> Database;

    std::vector<Sprite> GetAll() const { return Database; }
    Sprite GetByAmount(int amount) const;

    static void Describe(auto& fields, auto& self) { fields("database", self.Database); }
};

}
