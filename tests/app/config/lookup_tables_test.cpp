/*
 * Looks up entries in the game's shipped tables and in small tables that a test provides, checking
 * which entry wins when several could match or none does. Provided resources must be in place
 * before the table that reads them is loaded.
 */
#include "app/config/database_asset_collection.h"
#include "app/config/font_asset_database.h"
#include "cityview/scene/map_settings.h"
#include "economy/currency/currency_database.h"
#include "economy/visuals/resources_mapper.h"
#include "support/engine_test.h"

namespace Fennowick
{
namespace
{

using LookupTablesTest = EngineTest;

TEST_F(LookupTablesTest, EveryCityHasItsSettingsAndItsOwnCoin)
{
    const CurrencyDatabase& currencies = *CurrencyDatabase::Instance();
    for (int number = 0; number <= static_cast<int>(MapId::Map5); ++number)
    {
        const auto city = static_cast<MapId>(number);
        EXPECT_EQ(MapSettings::Load(city).MapId, city);
        // The soft coin's icon carries the city's number, as in inline/Soft3, while the hard
        // currency shares one icon.
        EXPECT_EQ(currencies.Get(city, CurrencyType::Soft).EmojiIcon.Name(), fmt::format("inline/Soft{}", number));
        EXPECT_EQ(currencies.Get(city, CurrencyType::Hard).EmojiIcon.Name(), "inline/Hard");
    }
    EXPECT_THROW(MapSettings::Load(MapId::Invalid), ContentError);

    const HardCurrencySpriteDatabase& gems = *HardCurrencySpriteDatabase::Instance();
    // An amount below the first step, even a negative one, gets the same sprite as 24; the second
    // sprite starts at 25.
    EXPECT_EQ(gems.GetByAmount(-5), gems.GetByAmount(24));
    EXPECT_EQ(gems.GetByAmount(25), gems.GetAll().at(1));
}

TEST_F(LookupTablesTest, AThemeWithoutPathsInItsFirstEntryGetsTheDefaultOnesAndAWarning)
{
    // The first halloween entry has no paths and ends the search, so "pointed" is never reached
    // and the default "cap" is used.
    Resources::Provide("tables/Test/Hats.yaml", R"(paths:
  - {theme: default, paths: [cap]}
  - {theme: christmas, paths: [bobble]}
  - {theme: halloween}
  - {theme: halloween, paths: [pointed]})");
    const ThemedResourcesMapper& hats = *ThemedResourcesMapper::Load("Test/Hats");
    EXPECT_EQ(hats.GetAssetPaths(SeasonalTheme::Christmas)->at(0), "bobble");
    EXPECT_EQ(hats.GetAssetPaths(SeasonalTheme::Halloween)->at(0), "cap");
    EXPECT_EQ(CountLogged("Hats: No entry found for theme: Halloween"), 1);
}

TEST_F(LookupTablesTest, FontsAreFoundByPartOfACodeAndTextTablesByTheirFileName)
{
    FontAssetDatabase fonts;
    fonts.Database = {{"pt", "first"}, {"pt-BR", "second"}};
    // "pt" is part of "pt-BR" and stands first, so it wins over the exact entry after it.
    EXPECT_EQ(*fonts.GetByLanguageCode("pt-BR"), "first");
    EXPECT_EQ(fonts.GetByLanguageCode("de"), nullptr);

    struct Primes : GenericJSONDatabase<Primes, std::vector<int>>
    {
        std::string Path() const override { return "primes"; }
    };
    Resources::Provide("Tables/primes.json", "[2,3,5]");
    Resources::Provide("tables/Databases/DatabaseAssetCollection.yaml", "databases: [Tables/primes]");
    Primes::Instance().Load();
    EXPECT_THAT(Primes::Instance().Collection(), testing::ElementsAre(2, 3, 5));
    // The file name has to match whole: "rimes" is merely the end of "primes".
    EXPECT_THROW(Primes::ReadFromPath("rimes"), InvalidOperationError);
}

}
}
