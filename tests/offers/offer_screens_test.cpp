/*
 * Builds the daily calendar popup and the welcome back popup in the interface's popup container
 * and checks what they show. The fixture itself serves as the reward fulfilment and grants
 * nothing, since the tests look at cells and text alone.
 */
#include "economy/rewards/reward_fulfillment.h"
#include "offers/daily/daily_reward_popup.h"
#include "offers/welcomeback/idle_reward_ui_view.h"
#include "support/interface_test.h"

namespace Fennowick
{
namespace
{

class OfferScreens : public InterfaceTest, public IGenericRewardFulfillment
{
protected:
    void GrantReward(const GenericRewardSettings&) override {}
    void GrantTellingPaid(const GenericRewardSettings&, RewardsPaid&) override {}
    bool TakeBack(const GenericRewardSettings&) override { return true; }
    void TakeBackPaid(CurrencyType, Number, MapId) override {}
    void TakeBackPaid(const PaidCards&) override {}
    void TakeBackPaid(const PaidBoost&) override {}
};

TEST_F(OfferScreens, TheCalendarRemakesACellThatGainedRewardsAndHidesDaysThatAreGone)
{
    DailyRewardPopupUIView& popup = DailyRewardPopupUIViewFactory::Create(*Hud().PopupsContainer);
    DailyRewardEntryData saved;
    // Syncs the popup with one entry for each count, holding that many copies of one reward, and
    // returns the prize counts of the cells that the search finds.
    const auto show = [&](std::initializer_list<size_t> rewardCounts) {
        GenericRewardSettings gems;
        gems.CurrencyReward = {CurrencyType::Hard, Number(5)};
        std::vector<DailyRewardEntryModel> entries;
        for (const size_t count : rewardCounts)
            entries.push_back(DailyRewardEntryModelFactory(*this).Create(0, saved, {std::vector(count, gems)}));
        popup.SyncCells(entries);

        std::vector<size_t> shown;
        for (const DailyRewardItemUI* cell : popup.GetNode().GetComponentsInChildren<DailyRewardItemUI>())
            shown.push_back(cell->PrizeCount());
        return shown;
    };

    EXPECT_EQ(show({1, 1, 2}), (std::vector<size_t>{1, 1, 2}));
    // The first cell grows from one prize to three and the third day disappears; the next call
    // brings it back and adds a fourth.
    EXPECT_EQ(show({3, 1}), (std::vector<size_t>{3, 1}));
    EXPECT_EQ(show({3, 1, 2, 4}), (std::vector<size_t>{3, 1, 2, 4}));
}

TEST_F(OfferScreens, TheWelcomeBackPopupReportsANegativeRewardAndShowsIt)
{
    ExpectLogError("Negative IdleReward View. RewardDecimal: -5");
    IdleRewardUIView& popup = IdleRewardUIViewFactory::Create(*Hud().PopupsContainer);
    popup.Setup({Number(-5)}, TimeSpan::FromHours(1), 2, 10, 3, 0);
    // The reward of -5 is doubled for the advertisement, hence -10.
    EXPECT_NE(TextOf("WithAd/Amount").find("-10"), std::string::npos);
}

}
}
