/*
 * Tests the collectible cards from catalogue to album and reveal. The `CardCatalogTest` cases
 * check the shipped catalogue, the sorting out of bad entries and the odds of a random draw. The
 * `AlbumTest` cases run on a small catalogue of their own, built from JSON: cards go into one
 * album, which feeds filters, milestones, income and the reveal screen. A recording analytics
 * object stands in for the real one, so what the album reports can be compared as text, in order.
 */
#include "economy/boosts/timed_boost_manager.h"
#include "economy/catalog/catalog_model.h"
#include "economy/catalog/inventory_data.h"
#include "economy/catalog/inventory_model.h"
#include "economy/currency/currency_info.h"
#include "economy/rewards/generic_reward_settings.h"
#include "engine/canvas/button.h"
#include "events/cards/card_collection_model.h"
#include "events/cards/card_factory.h"
#include "events/cards/card_fulfillment.h"
#include "events/cards/card_reveal.h"
#include "foundation/timers/coroutine_runner.h"
#include "services/analytics/analytics_manager_interface.h"
#include "support/interface_test.h"
#include "ui/reveals/item_earned_manager.h"

#include <map>

namespace Fennowick
{
namespace
{

using enum CollectibleCardRarity;

// Writes each report into `Heard` as a word followed by a space, so that one string comparison
// checks which reports came, how often and in what order. The overrides that would send or log do
// nothing.
class AlbumAnalytics final : public IAnalyticsManager
{
public:
    std::string Heard;

    void AllCommonStickersCollected() override { Heard += "commons "; }
    void AllRareStickersCollected() override { Heard += "rares "; }
    void StickerAlbumCompleted() override { Heard += "album "; }
    void StickerAlbumMilestone(int total) override { Heard += fmt::format("copies{} ", total); }
    void StickerAlbumFoilMilestone(int total) override { Heard += fmt::format("foils{} ", total); }

private:
    bool CanSendEvents() const override { return false; }
    void SendSafeEvent(const std::function<void()>&) override {}
    void LogException(const Platform::ExceptionReport&, const std::optional<std::string>&) override {}
    void SendEvent(const std::string&, Value) override {}
};

// Goes through JSON so that the custom data is parsed as a catalogue's would be. Doubled braces
// come out of the format as single ones; the rarity is written as its number.
CatalogItemData Item(const std::string& athlete, CollectibleCardRarity rarity, const char* country, int sport)
{
    return FromJson<CatalogItemData>(fmt::format(
        R"({{"id":"collectible_card_{}","name":"Main/tobbin_name","customData":{{"rarity":{},"country":"{}","sportId":{}}}}})",
        athlete, static_cast<int>(rarity), country, sport));
}

/// An album of three cards, which are foil at three copies.
class AlbumTest : public InterfaceTest
{
protected:
    AlbumTest()
    {
        EarnedItemCollectibleCardController::Install(*ui->ItemEarnedFeedback, *Hud().FeedbackContainer);
        album.Initialize();
    }

    // `athlete` must be one of the letters in `items`, as the result of the search is dereferenced
    // as it is.
    const CollectibleCardCatalogData& Card(const std::string& athlete) const
    {
        return *database.FindByCatalogId("collectible_card_" + athlete);
    }

    // The last letter of each listed card's catalogue id, in the album's order: "bac" means b,
    // then a, then c. This works only while the ids end in different letters.
    std::string Shown() const
    {
        std::string names;
        for (const auto* item : album.Cards())
            names += item->Data.CatalogItemData.Id.back();
        return names;
    }

    // Members are built in the order they are declared, and each is handed those above it: the
    // catalogue needs the items, the database the catalogue, and the album nearly everything. Keep
    // `album` last.
    ICatalogSettings items{
        {{Item("a", Rare, "Savara", 5), Item("b", Common, "Coralia", 1), Item("c", Common, "Savara", 1)}}};
    CatalogModel catalog{items};
    CollectibleCardDatabase database{catalog};
    InventoryData owned;
    InventoryModel inventory{owned};
    CollectibleCardCollectionData data;
    ICollectibleCardSettings settings{{3, 4}};
    ICollectibleCardBoostSettings boosts{{2, {0.01f, 1}, {0.1f, 10}, {}, {}}};
    AlbumAnalytics analytics;
    CollectibleCardCollectionModel album{data, inventory, database, settings, analytics, boosts};
};

using CardCatalogTest = EngineTest;

TEST_F(CardCatalogTest, HoldsTwoCompleteCardsForEachSport)
{
    const CollectibleCardDatabase database{CatalogModel(RemoteCatalogSettings::Instance())};
    std::map<WorkstationVisualId, int> perSport;
    for (const CollectibleCardCatalogData* card : database.AllCards())
    {
        ++perSport[card->Sport];
        EXPECT_TRUE(card->Icon() && card->Country.Icon() && Localization::Find(card->CatalogItemData.Name))
            << card->CatalogItemData.Id;
        EXPECT_EQ(card->Country.LocalizedName(), card->Country.Id());
    }
    EXPECT_EQ(perSport.size(), 30);
    EXPECT_TRUE(std::ranges::all_of(perSport, [](const auto& sport) { return sport.second == 2; }));
    EXPECT_TRUE(database.FindByCatalogId(CollectibleCardFactory::TUTORIAL_CARD_ID));
}

TEST_F(CardCatalogTest, AnUnsoundCardIsLeftOut)
{
    ExpectLogError("collectible_card_bare is left out");
    ICatalogSettings items{{{{"collectible_card_bare", "", nullptr}, Item("a", Rare, "Savara", 5)}}};
    EXPECT_EQ(CollectibleCardDatabase(CatalogModel(items)).AllCards().size(), 1);
}

TEST_F(CardCatalogTest, EachRarityHasItsOwnRollAndTheRarerWinsATie)
{
    // Rolls go from the rarest down, and a lower rarity gets its chance only when those above it
    // missed. Legendary takes 0.1, Epic 0.9 * 0.3 = 0.27, Rare 0.9 * 0.7 * 0.3 = 0.189, and Common
    // the remaining 0.441.
    const CollectibleCardDatabase database{CatalogModel(RemoteCatalogSettings::Instance())};
    const CollectibleCardFactory factory(database, {1, 1, 0.3f, 0.3f, 0.1f}, RandomProvider::Instance());
    // With independent draws the standard error of a share is at most about 0.0035 here. Fewer
    // draws would need a wider tolerance than 0.01.
    constexpr int Draws = 20000;
    std::map<CollectibleCardRarity, double> shares;
    for (int draw = 0; draw < Draws; ++draw)
        shares[factory.CreateRandomCard().Rarity] += 1.0 / Draws;
    EXPECT_NEAR(shares[Legendary], 0.1, 0.01);
    EXPECT_NEAR(shares[Epic], 0.9 * 0.3, 0.01);
    EXPECT_NEAR(shares[Rare], 0.9 * 0.7 * 0.3, 0.01);
    EXPECT_NEAR(shares[Common], 0.9 * 0.7 * 0.7, 0.01);
    EXPECT_THROW(factory.CreateRandomCard({}), InvalidOperationError);

    ICardDrawSettings withoutCertainty;
    withoutCertainty.RareCardDropChance = 0.001f;
    EXPECT_EQ(factory.CreateRandomCard(withoutCertainty).Rarity, Rare) << "the likeliest, when every roll misses";
}

TEST_F(CardCatalogTest, ARarityWhoseChanceIsZeroIsNeverDrawnWhateverTheRoll)
{
    /// Every roll gives the same value.
    struct SameRoll final : IRandomProvider
    {
        explicit SameRoll(float roll) : roll(roll) {}
        float Value() override { return roll; }
        // The lower bound, so that the choice within a rarity is fixed too.
        int Range(int a, int) override { return a; }
        float Range(float a, float) override { return a; }
        float roll;
    };
    const CollectibleCardDatabase database{CatalogModel(RemoteCatalogSettings::Instance())};
    ICardDrawSettings onlyRares;
    onlyRares.RareCardDropChance = 1;
    ICardDrawSettings halfEpic;
    halfEpic.EpicCardDropChance = 0.5f;
    halfEpic.CommonCardDropChance = 1;
    // A roll hits when it is no greater than the chance: 0.5 hits an Epic chance of 0.5, and 0.51
    // falls through to Common. By that rule alone a roll of 0 would hit a chance of 0, so these
    // rows fail if a rarity without a chance is not passed over first.
    for (const auto& [settings, roll, drawn] : {std::tuple{onlyRares, 0.0f, Rare},
                                                {onlyRares, 1.0f, Rare},
                                                {onlyRares, 0.5f, Rare},
                                                {halfEpic, 0.0f, Epic},
                                                {halfEpic, 0.5f, Epic},
                                                {halfEpic, 0.51f, Common},
                                                {halfEpic, 1.0f, Common}})
    {
        SameRoll random(roll);
        const CollectibleCardFactory factory(database, settings, random);
        EXPECT_EQ(factory.CreateRandomCard().Rarity, drawn) << roll;
    }
}

TEST_F(AlbumTest, FiltersKeepTheOrderOfCountriesAndFollowSelectAll)
{
    album.ResetFilters();
    // Coralia's card comes before Savara's two, though the catalogue lists a first.
    EXPECT_EQ(Shown(), "bac");
    EXPECT_EQ(album.RarityFilter.Entries[0].Value, Rare);
    EXPECT_EQ(album.WorkstationFilter.Entries[0].Value, WorkstationVisualId::Athletics);

    auto& countries = album.CountryFilter;
    countries.Entries[0].SetSelected(false, true);
    EXPECT_FALSE(countries.SelectAllOption.Selected());
    album.ApplyFilters();
    EXPECT_EQ(Shown(), "ac");

    countries.Entries[0].SetSelected(true, true);
    EXPECT_TRUE(countries.SelectAllOption.Selected());
    countries.SelectAllOption.SetSelected(false, true);
    album.ApplyFilters();
    EXPECT_EQ(Shown(), "");
    // No card in this album is Epic, so the filter has no entry to answer for it.
    EXPECT_THROW(album.RarityFilter.Matches(Epic), NotSupportedError);
}

TEST_F(AlbumTest, CardsRaiseIncomeAndEachMilestoneIsReportedOnce)
{
    BoostList running;
    LocalTimedBoostProvider income(running, CoroutineRunner::Instance());
    // Not called again, but it is the one link between the album and `income`; without it the
    // multiplier below would not see the cards.
    const CollectibleCardBoostManager manager(boosts, income, album);

    // Twelve copies at once pass both 5 and 10, and each is reported. The second copy of c, which
    // makes 14 in all, must not report the commons again.
    album.AddCard(Card("b"), 12);
    album.AddCard(Card("c").Id, 1);
    album.AddCard(Card("c"), 1);
    EXPECT_EQ(std::exchange(analytics.Heard, ""), "copies5 copies10 foils1 commons ");
    album.AddCard(Card("a"), 1);
    EXPECT_EQ(analytics.Heard, "rares album copies15 ");

    // A card counts once, whatever its copies, and double when foil. The foil b gives 2 * 0.01, c
    // gives 0.01 and a gives 0.1, so 1.13; the earnings are 2 + 1 + 10 = 13.
    EXPECT_FLOAT_EQ(income.GetTotalMultiplier(MapId::Map4), 1.13f);
    EXPECT_EQ(album.GetTotalStickerBoostEarnings(), 13);

    // The overload that takes a string wants the card's own `Id`, as used for c above, not its
    // catalogue id.
    ExpectLogError("Attempted to add unknown card: collectible_card_a");
    EXPECT_FALSE(album.AddCard("collectible_card_a", 1));
}

TEST_F(AlbumTest, AProductIsRevealedAndADoubleTapLosesNoQueuedReward)
{
    ItemEarnedManager& reveals = *ui->ItemEarnedFeedback;
    CollectibleCardFactory factory(database, RandomProvider::Instance());
    // Three copies, just enough for a foil, so the reveal shows the foil front and "3 / 3".
    CollectibleCardFulfillment(factory, reveals, album).GrantReward(ProductReward{"collectible_card_a", 3});
    reveals.Show(CurrencyInfo{Number(11), CurrencyType::Hard});
    reveals.Show(CurrencyInfo{Number(22), CurrencyType::Hard});

    StepFrames(2);
    TapOn("CollectibleCardEarnedItemView/Tap");
    TapOn("CollectibleCardEarnedItemView/Tap");
    StepSeconds(1);
    EXPECT_TRUE(NodeAt("Front/Foil").IsActiveInHierarchy());
    EXPECT_EQ(TextOf("Front/Copies/Label"), "3 / 3");

    auto& button = NodeAt("CollectibleCardEarnedItemView/Tap").RequireComponent<Button>();
    // Raised twice with no frame between: the first closes the card, and the second must not also
    // use up the reward of 11 that comes next. The two amounts differ so that the text tells which
    // one is showing.
    button.OnClick.Raise();
    button.OnClick.Raise();
    EXPECT_TRUE(TextOf("EarnedItemView/Description").find("11") != std::string::npos);
}

}
}
