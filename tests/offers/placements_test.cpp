/*
 * Runs the city boost, the investor's prize and the production campaign, along with the saved
 * counts of uses and items. The settings are small numbers, so elapsed times and payouts can be
 * worked out by hand. Advertisements stay open until a test ends them, which separates the request
 * from the payment. The investor's random draws come from dice with a set roll.
 */
#include "economy/balance/balance_data.h"
#include "economy/boosts/timed_boost_handler.h"
#include "economy/catalog/catalog_settings.h"
#include "economy/catalog/inventory_model.h"
#include "offers/campaign/production_multiplier_model.h"
#include "offers/cityboost/city_boost_model.h"
#include "offers/investor/investor_rewards_model.h"
#include "offers/offers_test.h"

namespace Fennowick::OfferTests
{
namespace
{

class CityBoostOffer : public OffersTest, public IGuestRate
{
protected:
    float GuestRatePerMinute() const override { return 30; }

    void Change(const std::function<void(CityBoostSettings&)>& edit)
    {
        CityBoostSettings changed = *settings.Value();
        edit(changed);
        settings.Replace(changed);
    }

    // Starts after 5 s, stays for 3, and returns after 7 or, if taken, 11. One use is free.
    ICityBoostSettings settings{CityBoostSettings{{{5, 3, 7, 11}, 1}, 2, 120, 2, 50, 20}};
    Owned<LocalTimedBoostHandler> rounds = MakeOwned<LocalTimedBoostHandler>(save.Boosts.RoundTimeBoost(), MapId::Map0);
    Owned<CityBoostModel> offer =
        MakeOwned<CityBoostModel>(uses, *counters, ads, settings, *save.Runner, *rounds, *this);
};

TEST(SavedCounts, StopAtTheLimitOfAnIntInsteadOfOverflowing)
{
    constexpr int Most = std::numeric_limits<int>::max();
    AdPlacementsData uses;
    uses.RewardedCount[AdSource::CityBoost] = Most;
    uses.IncreaseRewardedCount(AdSource::CityBoost, 1);
    EXPECT_EQ(uses.GetRewardedCount(AdSource::CityBoost), Most);

    InventoryData owned;
    // Room for one more: adding 6 would pass the limit by 5 and must stop at it.
    owned.Items["card"] = Most - 1;
    InventoryModel inventory{owned};
    CatalogItemData card;
    card.Id = "card";
    inventory.AddItem(card, 6);
    EXPECT_EQ(inventory.GetItemCount("card"), Most);
}

TEST_F(CityBoostOffer, CyclesUntouchedAndTakesNewTimesOnlyForWaitsThatHaveNotBegun)
{
    offer->Initialize();
    // The starting wait of 5 seconds is already running and keeps its length, while the stay has
    // not begun and becomes 10. The offer is thus there from 5 to 15 and again from 22, so the
    // checks at 4.5, 5.5, 14.5, 15.5, 21.5 and 22.5 sit just beside the changes.
    Change([](CityBoostSettings& changed) { changed.StartingCooldown = 60, changed.AutoDismiss = 10; });
    for (const auto& [seconds, visible] :
         {std::pair{4.5, false}, {1, true}, {9, true}, {1, false}, {6, false}, {1, true}})
    {
        StepSeconds(seconds);
        EXPECT_EQ(offer->Visible(), visible) << "at " << Time::GameTime();
    }
    // Running out untouched is not a dismissal.
    EXPECT_EQ(counters->TotalAdsDismissed(), 0);
}

TEST_F(CityBoostOffer, StaysOnceLookedAtAndCountsItsUseBeforeAnnouncingIt)
{
    offer->Initialize();
    StepSeconds(6);
    offer->Interact();
    StepSeconds(12);
    EXPECT_TRUE(offer->Visible());

    std::vector<std::string> heard;
    listening += offer->OnOfferEnd.Subscribe([&] { heard.push_back("end"); });
    listening +=
        offer->OnCooldownStart.Subscribe([&](float seconds) { heard.push_back(fmt::format("wait {}", seconds)); });
    // The count is read inside the handler, so "use 1" shows that it was raised before the
    // announcement. The wait is 11 and not 7 because the offer was taken.
    listening += offer->OnRewardGranted.Subscribe([&] { heard.push_back(fmt::format("use {}", offer->UseCount())); });
    offer->AcceptOffer();
    EXPECT_THAT(heard, testing::ElementsAre("end", "wait 11", "use 1"));
}

TEST_F(CityBoostOffer, PaysForAnAdvertisementOnlyAtItsEndAndOnlyWhileTheCityStands)
{
    offer->AcceptOffer();
    // The first use was free and gave 120 seconds; this one asks for the advertisement and adds
    // nothing until it ends.
    offer->AcceptOffer();
    EXPECT_THAT(ads.Placements, testing::ElementsAre("CityBoost"));
    EXPECT_NEAR(offer->DurationLeft().TotalSeconds(), 120, 0.1);
    ads.Finish();
    EXPECT_NEAR(offer->DurationLeft().TotalSeconds(), 240, 0.1);

    offer->AcceptOffer();
    // The callback outlives the offer. Ending the advertisement now must not count as a use, so
    // the uses stay at 2.
    offer.Reset();
    StepFrames();
    ads.Finish();
    EXPECT_EQ(uses.GetRewardedCount(AdSource::CityBoost), 2);
}

TEST_F(CityBoostOffer, RoundsItsBusesUpAndSendsNoneWithoutAnInterval)
{
    // These agree with 50 / 20 = 2.5 rounded up to 3 buses, and with 30 guests a minute over 20
    // seconds, which is 10.
    EXPECT_EQ(offer->TransportCount(), 3);
    EXPECT_EQ(offer->GuestsPerTransport(), 10);
    Change([](CityBoostSettings& changed) { changed.TransportInterval = 0; });
    EXPECT_EQ(offer->TransportCount(), 0);

    // However long the interval and however many times the rate, a bus brings no more than a city may hold.
    Change([](CityBoostSettings& changed) {
        changed.TransportInterval = 1e30f;
        // 1e30 times 3e38 overflows a float to infinity, and the result must still end at the
        // limit.
        changed.SpawnMultiplier = 3e38f;
    });
    EXPECT_EQ(offer->GuestsPerTransport(), MapGuestSettingsData::MostGuests);
}

/// Always draws the lower bound.
class LowDice final : public IRandomProvider
{
public:
    float Roll = 0;

    float Value() override { return Roll; }
    int Range(int a, int) override { return a; }
    float Range(float a, float) override { return a; }
};

using InvestorPrize = OffersTest;

TEST_F(InvestorPrize, IsGemsAtTheChanceAndOtherwiseWholeSecondsThatGrowWithEachVenue)
{
    const InvestorRewardsSettings settings{{}, 0.25f, 2, 5, 99, 200, 1.5f, 2, 0};
    LowDice dice;
    const auto draw = [&](float roll) {
        dice.Roll = roll;
        return InvestorRewardsPrizeFactory::Create(settings, CurrencyGenerationInfo(), city->Map->MapEntities(), dice)
            .Currency;
    };

    // A roll equal to the chance still wins gems, and the low dice take 2 from the range of 2 to
    // 5.
    EXPECT_EQ(draw(0.25f).Type, CurrencyType::Hard);
    EXPECT_EQ(draw(0.25f).IntValue(), 2);
    EXPECT_NEAR(static_cast<double>(draw(0.26f).Value) / Production(), 99, 0.01);
    Build(WorkstationId::Workstation2);
    Build(WorkstationId::Workstation3);
    // Two more venues multiply the 99 seconds by 1.5 twice: 222.75, which cut to whole seconds is
    // 222.
    EXPECT_NEAR(static_cast<double>(draw(0.26f).Value) / Production(), 222, 0.01);
}

class CampaignReports final : public IAnalyticsManager
{
public:
    std::vector<int> AdsToComplete;

    void ProductionMultiply(int count) override { AdsToComplete.push_back(count); }
    bool CanSendEvents() const override { return true; }
    void SendSafeEvent(const std::function<void()>&) override {}
    void LogException(const Platform::ExceptionReport&, const std::optional<std::string>&) override {}

private:
    void SendEvent(const std::string&, Value) override {}
};

using CampaignOffer = OffersTest;

TEST_F(CampaignOffer, FillsUpToItsCapAndCountsEveryPaidUse)
{
    IProductionMultiplierSettings settings{ProductionMultiplierSettings{100, 250, 2, 5, true}};
    CampaignReports reports;
    const auto campaign =
        MakeOwned<ProductionMultiplierModel>(settings, save.Boosts.IncomeBoost(), reports, uses, ads, save.Wallets);
    Gems().ResetWallet();
    // Without gems nothing starts, and the four uses and reports counted below show that this
    // attempt added to neither.
    campaign->AcceptOfferUsingCurrency();
    EXPECT_FALSE(campaign->IsBoostActive());

    Gems().Earn(25, CurrencyEarnSource::Hack);
    // A use adds 100 seconds up to 250, and one at the cap is still paid for. Four of them take 20
    // of the 25 gems, leaving 5 for the last use.
    for (const double left : {100, 200, 250, 250})
    {
        campaign->AcceptOfferUsingCurrency();
        EXPECT_NEAR(campaign->BoostTimeLeft().TotalSeconds(), left, 0.01);
    }
    EXPECT_EQ(campaign->UseCount(), 4);
    EXPECT_THAT(reports.AdsToComplete, testing::ElementsAre(1, 0, 0, 0));

    // Settings of zero divide nothing, and the price stays the one that the city opened with.
    settings.Replace({0, 0, 2, 999, true});
    campaign->AcceptOfferUsingCurrency();
    EXPECT_EQ(Gems().Current(), 0);
    EXPECT_EQ(reports.AdsToComplete.back(), 0);
    EXPECT_EQ(campaign->BoostRatio(), 0);
}

}
}
