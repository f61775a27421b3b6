/*
 * Checks the buying of venues and cities through the management center. Each test fills the
 * wallet, asks for a purchase and looks at the money left, the signals raised and what is offered
 * next. Purchases that cannot be paid for and prompts that come too early are ignored without a
 * word, whereas requests that break a rule of the map throw.
 */
#include "support/city_test.h"

using namespace Fennowick;
using testing::ElementsAre;
using enum WorkstationId;

namespace
{

class ManagementCenterTest : public CityTest
{
protected:
    ManagementCenterModel& Center() const { return *city->Center; }
};

TEST_F(ManagementCenterTest, BuildsWhatTheWalletCanPayFor)
{
    const int& built = Count(Center().OnEntityBuilt);
    std::vector<bool> affordable;
    listening += Center().OnUnlockableEntityAvailable.Subscribe([&](bool can) { affordable.push_back(can); });

    // The opening 150 does not cover the price of 1000, so nothing is built and no event is sent.
    Center().BuildEntity(Workstation2);
    EXPECT_EQ(built, 0);
    EXPECT_TRUE(save.Analytics.Sent.empty());

    Give(900);
    Center().BuildEntity(Workstation2);
    EXPECT_EQ(built, 1);
    // 150 + 900 - 1000 = 50.
    EXPECT_NEAR(Money(), 50, 1e-6);
    EXPECT_EQ(Center().NextEntityToUnlock()->Id(), Workstation3);
    // The gift makes Workstation2 affordable, which gives true. Once it is built, the 50 left do
    // not pay for Workstation3, which gives false.
    EXPECT_THAT(affordable, ElementsAre(true, false));
    EXPECT_THAT(save.Analytics.Sent, ElementsAre("StadiumBuilt Workstation2"));
    EXPECT_THROW_SAYING(Center().BuildEntity(Entrance), "This entity is not available on this map. Entity: Entrance");
}

TEST_F(ManagementCenterTest, AVenueOfALaterCityStaysLocked)
{
    GameBalanceData balance = SmallBalance();
    // Entry 1 is Workstation2. Bound to a later city it drops out of the five available venues,
    // and the next one to unlock skips to Workstation3.
    balance.Maps[0].WorkstationBalances[1].MinimumPrestige = MapId::Map1;
    save.BalanceSettings.Replace(balance);
    Open(MapId::Map0);

    EXPECT_EQ(city->Map->AvailableAttractions().size(), 4u);
    EXPECT_EQ(Center().NextEntityToUnlock()->Id(), Workstation3);
    EXPECT_THROW_SAYING(Center().BuildEntity(Workstation2), "Attraction is not unlocked.");
}

TEST_F(ManagementCenterTest, TheNextCityIsSoldOnceEnoughVenuesStand)
{
    const int& prompts = Count(Center().OnNewMapUnlockPrompt);
    const int& offers = Count(Center().OnNewMapAvailable);
    Give(200'000);
    // There is money enough here but too few venues, so the prompt stays silent, while confirming
    // or changing to the city throws.
    Center().PromptUnlockNewMap(MapId::Map1);
    EXPECT_EQ(prompts, 0);
    EXPECT_THROW_SAYING(Center().ConfirmUnlockNewMap(MapId::Map1), "Map not available for unlocking. MapId: Map1");
    EXPECT_THROW_SAYING(Center().ChangeMap(MapId::Map1), "Map Map1 not unlocked yet.");

    Center().BuildEntity(Workstation2);
    Center().BuildEntity(Workstation3);
    EXPECT_EQ(offers, 1);
    EXPECT_FALSE(Center().IsUnlocked(MapId::Map2));
    Center().PromptUnlockNewMap(MapId::Map1);
    EXPECT_EQ(prompts, 1);
    Center().ConfirmUnlockNewMap(MapId::Map1);
    // The two venues cost 3000 together and the city 50,000, which leaves 147,150.
    EXPECT_NEAR(Money(), 200'150 - 3000 - 50'000, 1e-6);

    Open(MapId::Map1);
    // The count runs over the cities: three venues in the first and one in the new city.
    EXPECT_EQ(Center().TotalAttractionsBuilt(), 4);
    EXPECT_EQ(Center().GetAttractionsBuilt(MapId::Map1), 1);
    EXPECT_TRUE(Center().IsAvailable(MapId::Map1));
    EXPECT_FALSE(Center().CanUnlockNewMap(MapId::Map1));
    EXPECT_FALSE(Center().CanUnlockNewMap(MapId::Map0));
    // The questions asked above must not leave a wallet behind under a number that belongs to no
    // city.
    EXPECT_FALSE(save.Player.SoftCurrencyWallets.contains(-1));

    Open(MapId::Map2);
    // With this much in the wallet, a lack of money cannot be the reason that no city is offered.
    Give(1e9);
    EXPECT_FALSE(Center().NewMapAvailable());
}

}
