/*
 * Tests how hard and soft wallets earn, spend, announce and save, and what is built on them:
 * amounts with a currency type, production totals and the inventory. Most wallet checks follow one
 * pattern: act on a wallet, then compare its balance, its lifetime total and the ordered list of
 * events it raised. The save object is shared with the wallets, so some tests read results from
 * its JSON or load a second manager from it. Soft wallets belong to a city and come into being
 * with 150 when first asked for.
 */
#include "economy/catalog/catalog_model.h"
#include "economy/catalog/inventory_model.h"
#include "economy/currency/currency.h"
#include "economy/currency/currency_database.h"
#include "test_economy.h"

#include <climits>

namespace Fennowick
{
namespace
{
// Records wallet events as words in the order they are raised, so one string comparison checks
// which came, how often and in what order.
class WalletTest : public EconomyTest
{
protected:
    template <class T>
    void Listen(ICurrencyWallet<T>& wallet)
    {
        listening += wallet.OnChange.Subscribe([this] { heard += "change "; });
        listening += wallet.OnEarn.Subscribe([this] { heard += "earn "; });
        listening += wallet.OnEarnSilent.Subscribe([this] { heard += "earn-silent "; });
        listening += wallet.OnSpend.Subscribe([this] { heard += "spend "; });
        listening += wallet.OnSpendSilent.Subscribe([this] { heard += "spend-silent "; });
        listening += wallet.OnSpendFail.Subscribe([this] { heard += "fail "; });
    }

    // Empties the record as it returns it, so the next check sees only later events.
    std::string Heard() { return std::exchange(heard, {}); }

    std::string heard;
    // Declared after the text the handlers write to, so the subscriptions are destroyed before it.
    Subscriptions listening;
};

TEST_F(WalletTest, HardWalletAnnouncesOnlyRealChangesAndRefusesWhatItCannotPay)
{
    Listen(gems);
    // A zero amount succeeds without any event, in both directions.
    gems.Earn(0, CurrencyEarnSource::Shop);
    EXPECT_TRUE(gems.Spend(0));
    EXPECT_EQ(Heard(), "");

    gems.Earn(6, CurrencyEarnSource::Shop);
    gems.EarnSilent(4, CurrencyEarnSource::Shop);
    EXPECT_FALSE(gems.Spend(11));
    EXPECT_EQ(gems.Current(), 10);
    EXPECT_TRUE(gems.Spend(7));
    EXPECT_TRUE(gems.SpendSilent(3));
    EXPECT_EQ(Heard(), "change earn change earn-silent fail change spend change spend-silent ");
    // 6 + 4 - 7 - 3 leaves 0, and a zero balance is left out of the saved form. The total counts
    // earnings only, so spending does not lower it.
    EXPECT_EQ(ToJson(player.HardCurrency), R"({"totalEarned":10})");
}

TEST_F(WalletTest, HardWalletSaturatesAndNeverPaysAnInfinitePrice)
{
    gems.Earn(INT_MAX - 1, CurrencyEarnSource::Hack);
    EXPECT_FALSE(AbsoluteCurrency(wallets, Number::Infinity, CurrencyType::Hard, MapId::Invalid).Spend());
    // INT_MAX - 1 + 5 does not fit in an int; both the balance and the lifetime total must stop at
    // INT_MAX instead of wrapping to a negative number.
    gems.Earn(5, CurrencyEarnSource::Hack);
    EXPECT_EQ(gems.Current(), INT_MAX);
    EXPECT_EQ(gems.TotalEarned(), INT_MAX);
}

TEST_F(WalletTest, SoftWalletComparesThreeDigitsAndNeverGoesBelowZero)
{
    ISoftCurrencyWalletModel& wallet = wallets.GetActiveSoftCurrencyWallet();
    // Takes away the starting 150, so that the balance and the total below come from the one
    // earning.
    wallet.ResetWallet();
    wallet.Earn(Number(1234.5), CurrencyEarnSource::Workstation);
    Listen(wallet);

    // To three digits the balance is 1.23K and the price 1.24K, so it is refused. The later price
    // of 1234.9 also reads 1.23K and is accepted although it is 0.4 too high; the balance then
    // ends at zero, not at -0.4.
    EXPECT_FALSE(wallet.Spend(Number(1240)));
    EXPECT_FALSE(wallet.Spend(Number(-1)));
    EXPECT_TRUE(wallet.Spend(Number::Zero));
    EXPECT_DOUBLE_EQ(Money(), 1234.5);
    EXPECT_TRUE(wallet.Spend(Number(1234.9)));
    EXPECT_EQ(wallet.Current(), Number::Zero);
    EXPECT_DOUBLE_EQ(Plain(wallet.TotalEarned()), 1234.5);
    wallet.Earn(Number::Zero, CurrencyEarnSource::Workstation);
    // Two payments succeed but one spend is heard, as paying zero is silent. Earning zero is
    // announced here, unlike in the hard wallet.
    EXPECT_EQ(Heard(), "fail fail change spend change earn ");
}

TEST_F(WalletTest, ACityGetsItsStartingMoneyOnceEvenAfterItWasSpentAndSaved)
{
    EXPECT_EQ(Money(MapId::Map2), 150);
    wallets.OnGameContextChange(MapId::Map2);
    wallets.GetActiveSoftCurrencyWallet().Spend(Number(150));
    EXPECT_EQ(Money(MapId::Map2), 0);

    auto saved = FromJson<PlayerData>(ToJson(player));
    WalletsManager reloaded(saved);
    // The emptied wallet is in the save, so it loads as zero and gets no second 150. A city that
    // was not touched before saving still starts with its 150.
    EXPECT_EQ(reloaded.GetSoftCurrencyWallet(MapId::Map2).Current(), Number::Zero);
    EXPECT_EQ(reloaded.GetSoftCurrencyWallet(MapId::Map0).Current(), Number(150));
}

TEST_F(WalletTest, DamagedBalancesAreRepairedAtLoadAndSoundOnesKept)
{
    // Each entry is a different case: a negative hard balance beside a sound total, NaN in both
    // fields, a negative soft balance with no total, and a valid balance far beyond the range of a
    // double.
    auto saved = FromJson<PlayerData>(R"({"hardCurrency":{"totalEarned":40,"current":-7},"softCurrencyWallets":{
        "0":{"totalEarned":"NaN","current":"NaN"},"1":{"current":"-5E+3"},"2":{"current":"2E+900"}}})");
    WalletsManager loaded(saved);

    EXPECT_EQ(ToJson(saved.HardCurrency), R"({"totalEarned":40})");
    for (const MapId city : {MapId::Map0, MapId::Map1})
    {
        ISoftCurrencyWalletModel& wallet = loaded.GetSoftCurrencyWallet(city);
        // NaN plus 3 would still be NaN, so reaching exactly 3 shows that the repair set both
        // numbers to zero.
        wallet.Earn(Number(3), CurrencyEarnSource::Workstation);
        EXPECT_EQ(Plain(wallet.Current()), 3);
        EXPECT_EQ(Plain(wallet.TotalEarned()), 3);
    }
    // The second argument counts powers of a thousand: 2 times 1000 to the 300th is 2E+900, so the
    // huge balance came through unchanged.
    EXPECT_EQ(loaded.GetSoftCurrencyWallet(MapId::Map2).Current(), Number(2, 300));
}

TEST_F(WalletTest, AnEarningThatIsNegativeOrNotANumberLeavesTheBalanceAlone)
{
    wallets.GetActiveSoftCurrencyWallet().Earn(Number::Parse("NaN"), CurrencyEarnSource::Workstation);
    wallets.GetActiveSoftCurrencyWallet().Earn(Number(-200), CurrencyEarnSource::Workstation);
    EXPECT_EQ(Money(), 150);
}

TEST_F(WalletTest, AHardWalletNeitherEarnsNorSpendsANegativeAmountAndNeverGoesBelowZero)
{
    gems.Earn(10, CurrencyEarnSource::Shop);
    Listen(gems);
    gems.Earn(-25, CurrencyEarnSource::Hack);
    gems.EarnSilent(-25, CurrencyEarnSource::Hack);
    // Subtracting -20 would add 20 gems, so a negative price has to be refused, not just compared
    // with the balance.
    EXPECT_FALSE(gems.Spend(-20));
    EXPECT_FALSE(gems.SpendSilent(-20));
    EXPECT_FALSE(gems.CanSpend(-20));
    EXPECT_EQ(gems.Current(), 10);
    EXPECT_EQ(gems.TotalEarned(), 10);
    // One fail each for Spend and SpendSilent. CanSpend only asks, and the negative earnings are
    // ignored without an event.
    EXPECT_EQ(Heard(), "fail fail ");

    EXPECT_TRUE(gems.Spend(10));
    EXPECT_FALSE(gems.Spend(1));
    // INT_MIN has no positive counterpart in an int, so it also covers arithmetic that would
    // overflow on negating the price.
    EXPECT_FALSE(gems.Spend(INT_MIN));
    EXPECT_EQ(gems.Current(), 0);
}

TEST_F(WalletTest, ASoftWalletRefusesEveryAmountThatIsNotFinite)
{
    ISoftCurrencyWalletModel& wallet = wallets.GetActiveSoftCurrencyWallet();
    const Number earned = wallet.TotalEarned();
    const Number notFinite[] = {Number::Parse("NaN"), Number::Infinity, Number::NegativeInfinity,
                                -Number::Parse("NaN")};
    // NaN compares false with everything, so a plain "less than balance" check can let it through.
    // One accepted NaN would spoil the balance for good, hence each call is tried with each value
    // and the balance checked after every round.
    for (const Number amount : notFinite)
    {
        EXPECT_FALSE(wallet.CanSpend(amount)) << amount.ToFullPrecisionString();
        EXPECT_FALSE(wallet.Spend(amount)) << amount.ToFullPrecisionString();
        EXPECT_FALSE(wallet.SpendSilent(amount)) << amount.ToFullPrecisionString();
        wallet.Earn(amount, CurrencyEarnSource::Workstation);
        wallet.EarnSilent(amount, CurrencyEarnSource::Workstation);
        EXPECT_EQ(Money(), 150) << amount.ToFullPrecisionString();
        EXPECT_EQ(wallet.TotalEarned(), earned) << amount.ToFullPrecisionString();
    }
}

TEST_F(WalletTest, RelativeAmountsAreSecondsOfProductionPaidInTheProducingCity)
{
    // 60 seconds at 2 a second is 120, paid to Map0, where the production belongs, and not to the
    // Map3 named in the currency. The hard amount is not scaled and stays 25.
    Currency{60, CurrencyType::Soft, MapId::Map3}.AsAbsolute(production).Earn(CurrencyEarnSource::Quests);
    Currency{25, CurrencyType::Hard, MapId::Invalid}.AsAbsolute(production).Earn(CurrencyEarnSource::Quests);
    EXPECT_EQ(Money(), 150 + 120);
    EXPECT_EQ(gems.Current(), 25);
    EXPECT_FALSE(player.SoftCurrencyWallets.contains(3));
    // A type without a wallet cannot be paid.
    EXPECT_FALSE(AbsoluteCurrency(wallets, Number::One, static_cast<CurrencyType>(7), MapId::Map0).Spend());
}

TEST_F(WalletTest, AnAmountAsksAndPaysTheWalletOfItsTypeAndCity)
{
    const AbsoluteCurrency coins(wallets, Number(100), CurrencyType::Soft, MapId::Map2);
    const AbsoluteCurrency stones(wallets, Number(3), CurrencyType::Hard, MapId::Map2);
    const AbsoluteCurrency unknown(wallets, Number(1), static_cast<CurrencyType>(7), MapId::Map0);
    Listen(gems);

    EXPECT_FALSE(player.SoftCurrencyWallets.contains(2));
    // Building the amount left the save alone; this question is what creates the Map2 wallet with
    // its 150, which covers the price of 100.
    EXPECT_TRUE(coins.CanSpend());
    EXPECT_EQ(Money(MapId::Map2), 150);
    EXPECT_FALSE(stones.CanSpend());
    stones.EarnSilent(CurrencyEarnSource::Shop);
    coins.EarnSilent(CurrencyEarnSource::Shop);
    // Earning an unknown type changes nothing and does not throw.
    unknown.EarnSilent(CurrencyEarnSource::Shop);
    EXPECT_TRUE(stones.CanSpend());
    EXPECT_FALSE(unknown.CanSpend());
    EXPECT_EQ(Heard(), "change earn-silent ");
    EXPECT_EQ(gems.Current(), 3);
    EXPECT_EQ(Money(MapId::Map2), 250);
    EXPECT_EQ(Money(MapId::Map0), 150);

    // The soft icon carries the number of the city, while the hard one ignores the city it was
    // given.
    EXPECT_EQ(coins.UIInfo().EmojiIcon.Name(), "inline/Soft2");
    EXPECT_EQ(stones.UIInfo().EmojiIcon.Name(), "inline/Hard");
    EXPECT_EQ((Currency{5, CurrencyType::Soft, MapId::Map4}.UIInfo().EmojiIcon.Name()), "inline/Soft4");
}

TEST_F(WalletTest, AmountsHaveTheirTextForms)
{
    const AbsoluteCurrency hard(wallets, Number(1500), CurrencyType::Hard, MapId::Map3);
    EXPECT_EQ(hard.ToEmojiString(), "<sprite name=Hard> 1 500");
    EXPECT_EQ(CurrencyInfo::FromAbsoluteCurrency(hard).ToEmojiString(), "<sprite name=Hard> 1.5K");

    const CurrencyInfo soft{Number(0.5), CurrencyType::Soft, MapId::Map3};
    EXPECT_EQ(soft.ToFormattedString(), "0.00");
    EXPECT_EQ(soft.ToEmojiString(), "<sprite name=Soft3> 0.5");
    EXPECT_EQ(soft.TimerEmojiName(), "Soft3Timer");
}

TEST_F(WalletTest, ProductionIsKeptUntilASourceOrABoostChanges)
{
    FixedProduction first(10), second(20), gate(5);
    IIncomeGenerationSettings settings{IncomeGenerationSettings{0.7f}};
    CurrencyGenerationInfo city(MapId::Map1, wallets, {&first, &second}, gate, income, settings);
    std::vector<int> announced;
    listening +=
        city.OnProductionChanged.Subscribe([&](Number total) { announced.push_back(std::lround(Plain(total))); });
    // The factor applies to the venues but not to the gate: (10 + 20) * 0.7 = 21, and with the
    // gate's 5 it is 26.
    EXPECT_NEAR(Plain(city.GetAttractionsProductionPerSecond()), 21, 1e-5);
    EXPECT_NEAR(Plain(city.GetTotalProductionPerSecond()), 26, 1e-5);
    EXPECT_NEAR(Plain(city.GetTotalProductionPerSecondNoBoost()), 26, 1e-5);

    settings.Replace(IncomeGenerationSettings{1});
    // New settings alone do not cause a recount, so the old total stands although the factor is
    // now 1.
    EXPECT_NEAR(Plain(city.GetTotalProductionPerSecond()), 26, 1e-5);
    first.PerSecond = 15;
    // This triggers the recount: 15 + 20 + 5 = 40, with the new factor in effect.
    first.OnProductionChanged.Raise();
    second.Boost = 2;
    // The doubled venue raises no event itself; the boost change does, even for another city, and
    // the total becomes 15 + 40 + 5 = 60. Without boosts it stays 40.
    income.ActivateLocalBoost("elsewhere", 2, 60, MapId::Map4);
    EXPECT_EQ(Plain(city.GetTotalProductionPerSecondNoBoost()), 40);

    // After this the city no longer listens, so clearing the boosts adds no third announcement.
    city.Dispose();
    income.ClearAllBoosts();
    EXPECT_THAT(announced, testing::ElementsAre(40, 60));
}

TEST_F(WalletTest, InventoryCountsCatalogItems)
{
    ICatalogSettings settings{
        FromJson<CatalogSettings>(R"({"catalog":[{"id":"card_a"},{"id":"hat"},{"id":"card_b"}]})")};
    const CatalogModel catalog(settings);
    InventoryModel inventory(player.Inventory);
    for (const CatalogItemData& card : catalog.GetByPrefix("card_"))
        inventory.AddItem(card, 2);
    inventory.AddItem(catalog.GetItem("card_b"), 1);
    inventory.AddItem(catalog.GetItem("hat"), 0);
    // Taking 3 of 2 removes the entry instead of leaving -1, and removing an unknown item is
    // ignored. Adding 0 hats, by contrast, leaves an entry with count 0, which still counts as
    // having the item.
    inventory.RemoveItem("card_a", 3);
    inventory.RemoveItem("unknown", 1);

    EXPECT_EQ(ToJson(player.Inventory), R"({"items":{"card_b":3,"hat":0}})");
    EXPECT_THAT(inventory.GetAllItemsWithPrefix("card_"), testing::ElementsAre("card_b"));
    EXPECT_TRUE(inventory.HasItem("hat"));
    EXPECT_THROW(catalog.GetItem("unknown"), KeyNotFoundError);
}
}
}
