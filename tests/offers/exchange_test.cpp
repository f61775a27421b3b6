/*
 * Plays out the currency exchange offers and the shop's trades second by second and checks when
 * they appear, what they cost and what they report. The fixture hands the same settings object to
 * both offer variants, so replacing its value reaches offers that already exist. Tests step time,
 * spend or build in between, and then read the offer's state or the dismissal counter. The last
 * test leaves the offers out and taps a shop trade directly.
 */
#include "offers/exchange/currency_exchange_offer_models.h"
#include "offers/offers_test.h"
#include "offers/shop/currency_exchange_management_model.h"

namespace Fennowick::OfferTests
{
namespace
{

constexpr CurrencyExchangeData HourForTen{7, CurrencyType::Hard, 10, CurrencyType::Soft, 3600};

class FixedCenter final : public IManagementCenterWrapper
{
public:
    explicit FixedCenter(IManagementCenterModel& center) : center(center) {}
    IManagementCenterModel* Current() const override { return &center; }

private:
    IManagementCenterModel& center;
};

class ExchangeOffer : public OffersTest
{
protected:
    Owned<CurrencyExchangeOfferModel> MakeOffer()
    {
        // The tutorial goes in twice because one object answers both for the steps' states and for
        // their settings.
        return MakeOwned<CurrencyExchangeOfferModel>(settings, save.Wallets, TimeProvider::Instance(), *this, tutorial,
                                                     tutorial, *center, *counters, *save.Runner);
    }

    Owned<CurrencyExchangeCyclicOfferModel> MakeCyclicOffer()
    {
        auto offer =
            MakeOwned<CurrencyExchangeCyclicOfferModel>(settings, *this, tutorial, tutorial, *save.Runner, *counters);
        offer->Initialize();
        return offer;
    }

    // Soft spending must rest for 5 seconds before the offer shows, and a refusal keeps it away
    // for 10.
    static SoftCurrencyOfferSettings Usual() { return {{2, 2, 2, 2}, 5, 10, {HourForTen}, 0}; }

    ICurrencyExchangeOfferSettings settings{Usual()};
    Owned<FixedCenter> center = MakeOwned<FixedCenter>(*city->Center);
};

TEST_F(ExchangeOffer, WaitsForALullInSoftSpendingAndRestsAfterARefusal)
{
    const auto offer = MakeOffer();
    StepSeconds(4);
    city->Wallet.SpendSilent(Number(1));
    StepSeconds(4);
    EXPECT_FALSE(offer->AllActive());
    // Gems are spent 8 seconds in, 4 after the soft spending. At 10.5 seconds the soft lull is
    // 6.5, past the 5 needed, while a lull restarted by gems would be just 2.5.
    Gems().Earn(1, CurrencyEarnSource::Hack);
    Gems().Spend(1);
    StepSeconds(2.5);
    EXPECT_TRUE(offer->AllActive());

    offer->DeclineOffer();
    StepSeconds(9);
    EXPECT_FALSE(offer->AllActive());
    StepSeconds(2.5);
    EXPECT_TRUE(offer->AllActive());
    EXPECT_EQ(counters->SoftCurrencyOffersDismissed(), 1);
}

TEST_F(ExchangeOffer, NeedsTheShopLessonOrElseASecondVenue)
{
    tutorial.Complete = false;
    const auto offer = MakeOffer();
    StepSeconds(7);
    tutorial.Skipped = true;
    StepSeconds(2);
    EXPECT_FALSE(offer->AllActive());
    // The skipped lesson counts only together with a second venue. The 7 seconds that follow
    // outlast the lull of 5 even if building restarts it.
    Build(WorkstationId::Workstation2);
    StepSeconds(7);
    EXPECT_TRUE(offer->AllActive());
}

TEST_F(ExchangeOffer, OnlyTheChosenVariantShowsAndNeitherDoesWithoutTrades)
{
    for (const int variant : {0, 1})
    {
        SoftCurrencyOfferSettings changed = Usual();
        changed.Variant = variant;
        changed.ExchangeSettings.clear();
        settings.Replace(changed);
        const auto offer = MakeOffer();
        const auto cyclic = MakeCyclicOffer();
        const int& appearances = Count(cyclic->OnOfferAvailable);
        StepSeconds(8);
        EXPECT_FALSE(offer->AllActive() || appearances > 0);

        changed.ExchangeSettings = {HourForTen};
        settings.Replace(changed);
        StepSeconds(5);
        EXPECT_EQ(offer->AllActive(), variant == 0);
        EXPECT_EQ(appearances > 0, variant == 1);
    }
}

TEST_F(ExchangeOffer, ARefusedPriceDeclinesTheCyclicVariant)
{
    SoftCurrencyOfferSettings changed = Usual();
    changed.Variant = 1;
    settings.Replace(changed);
    const auto cyclic = MakeCyclicOffer();
    // An empty wallet cannot pay the 10 gems, so accepting ends as a refusal and the soft money
    // stays at 150.
    Gems().ResetWallet();
    ASSERT_TRUE(StepUntil([&] { return cyclic->Visible(); }));
    cyclic->AcceptOffer();
    EXPECT_FALSE(cyclic->Visible());
    EXPECT_EQ(Money(), 150);
    EXPECT_EQ(counters->SoftCurrencyOffersDismissed(), 1);
}

using ShopTrades = OffersTest;

TEST_F(ShopTrades, ArePricedAtTheTapAndIgnoredOnceTheyHaveLeftTheSettings)
{
    ICurrencyExchangeSettings settings{CurrencyExchangeSettings{{HourForTen}}};
    const auto shop = MakeOwned<CurrencyExchangeManagementModel>(settings, *this);
    std::vector<double> payouts;
    listening += shop->OnExchangeClick.Subscribe([&](const AbsoluteCurrency&, const AbsoluteCurrency& payout) {
        payouts.push_back(static_cast<double>(payout.Value));
    });

    // Building after the shop was made changes production, so a payout priced too early would
    // miss. The second tap must add no payout, which the single expected element also proves.
    Build(WorkstationId::Workstation2);
    shop->PromptExchangeCurrency(HourForTen.Id);
    settings.Replace({});
    shop->PromptExchangeCurrency(HourForTen.Id);
    EXPECT_THAT(payouts, testing::ElementsAre(testing::DoubleNear(Production() * 3600, 0.5)));
}

}
}
